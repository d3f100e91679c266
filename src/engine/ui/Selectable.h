#pragma once
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng::ui {

class Graphic;
class RectTransform;

// A control that can be pressed, hovered and selected (button, slider, toggle ...). It shows its
// state through a transition of its target graphic's colour or of its drawn scale, and gamepad
// or keyboard navigation moves the selection from it to the nearest selectable in the direction
// (or to an explicit neighbour).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None, ColorTint, Scale };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
    struct ColorBlock {
        Color normalColor = Color::white();
        Color highlightedColor = Color::FromBytes(245, 245, 245);
        Color pressedColor = Color::FromBytes(200, 200, 200);
        Color selectedColor = Color::FromBytes(245, 245, 245);
        Color disabledColor = Color::FromBytes(200, 200, 200, 128);
        float colorMultiplier = 1.f;
        float fadeDuration = 0.1f;
    };
    struct ScaleBlock {
        float normalScale = 1.f;
        float highlightedScale = 1.05f;
        float pressedScale = 0.92f;
        float selectedScale = 1.1f;
        float disabledScale = 1.f;
        float duration = 0.1f;
    };
    struct Navigation {
        enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
        Mode mode = Mode::Automatic;
        Ref<Selectable> selectOnUp, selectOnDown, selectOnLeft, selectOnRight;
    };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    ScaleBlock scales;
    Navigation navigation;
    // The graphic the colour transition tints (this object's first graphic when not set).
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Its own flag and every canvas group above.
    bool IsInteractable() const;
    // Makes this the event system's selected control.
    virtual void Select();
    SelectionState currentSelectionState() const;
    // The scale the drawing applies around the pivot (the scale transition).
    float visualScale() const { return scale_; }
    RectTransform* rectTransform() const;

    // The nearest selectable whose centre lies in the direction, or null.
    Selectable* FindSelectable(Vec2 dir) const;
    virtual Selectable* FindSelectableOnLeft() const;
    virtual Selectable* FindSelectableOnRight() const;
    virtual Selectable* FindSelectableOnUp() const;
    virtual Selectable* FindSelectableOnDown() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;
    void OnMove(AxisEventData& e) override;

protected:
    // Shows a state; `instant` skips the fade.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void evaluateAndTransition(bool instant = false);
    void navigate(MoveDirection dir);
    bool isPointerDown() const { return pointerDown_; }

private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    float scale_ = 1.f;
    float scaleFrom_ = 1.f;
    float scaleTo_ = 1.f;
    float scaleTime_ = 0.f;
    float scaleDuration_ = 0.f;
};

}  // namespace eng::ui
