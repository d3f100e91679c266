#pragma once
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Rect.h"

namespace eng::ui {

class RectTransform;

// A scroll view: a content rectangle moved inside a viewport by dragging, by the scroll wheel or
// from code. The normalised position is 0 at the content's left (bottom) edge and 1 at its
// right (top) edge along each enabled axis. Elastic movement lets the content be pulled past
// its edges and springs it back; clamped movement stops it at them. Motion runs in unscaled
// time, so it works while the game is paused.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<GameObject> content;
    // The visible window (this object when not set); give it a RectMask2D to clip the content.
    Ref<GameObject> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 1.f;
    // Fires with the normalised position whenever the content moves.
    Event<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 n);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float n);
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float n);
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform* viewRect() const;
    RectTransform* contentRect() const;
    // Content and view bounds in the viewport's space (content at least as large as the view).
    bool bounds(Rect& view, Rect& contentBounds) const;
    Vec2 calculateOffset(Vec2 delta) const;
    float normalizedOn(int axis) const;
    void setNormalizedOn(int axis, float n);
    // Moves the content so its anchored position is `pos` (viewport units for the delta).
    void setContentAnchored(Vec2 pos);
    Vec2 viewToContentParent(Vec2 v) const;
    void notifyIfMoved();

    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStartLocal_{};
    Vec2 contentStart_{};
    Vec2 prevContentPos_{};
    Vec2 lastNotified_{-1.f, -1.f};
};

}  // namespace eng::ui
