#pragma once
#include <array>

#include "engine/math/Vec2.h"
#include "engine/object/Transform.h"
#include "engine/ui/Rect.h"

namespace eng {
class GameObject;
}

namespace eng::ui {

// A Transform laid out as a rectangle inside its parent's rectangle.
//
// The anchors (normalised points of the parent's rectangle, 0,0 bottom-left and 1,1 top-right)
// give a reference region; the rectangle's size is the region's size plus sizeDelta, and its
// pivot sits at anchoredPosition from the region's point under the pivot. The anchored position
// is kept when the parent's rectangle changes, so a child anchored to a corner stays in that
// corner and a stretched child follows the parent's size. Positions written through the plain
// Transform interface (localPosition, position) are taken over as a new anchored position.
// Under an overlay canvas world coordinates are screen pixels, origin bottom-left, y up.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    explicit RectTransform(GameObject& owner);

    // The RectTransform of an object or transform, or null when it has a plain Transform.
    static RectTransform* Of(GameObject& go);
    static RectTransform* Of(GameObject* go);
    static RectTransform* Of(Transform& t) { return dynamic_cast<RectTransform*>(&t); }

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    Vec2 anchoredPosition() const;
    void setAnchorMin(Vec2 v);
    void setAnchorMax(Vec2 v);
    void setAnchors(Vec2 mn, Vec2 mx);
    void setPivot(Vec2 v);
    void setSizeDelta(Vec2 v);
    void setAnchoredPosition(Vec2 v);
    // Edges relative to the anchors: lower-left and upper-right corner offsets.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors on all four edges of the parent with no offsets: fills the parent.
    void stretchToParent();
    // Sets anchors and pivot together, keeping the rectangle's size.
    void setAnchorsAndPivot(Vec2 anchor, Vec2 pivot);

    // The rectangle in this transform's own space (the pivot at the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the world corners (the on-screen box under an overlay canvas).
    Rect worldRect() const;
    // Whether a screen point falls inside the rectangle.
    bool ContainsScreenPoint(Vec2 screen) const;
    // A screen point in the rectangle's local space; false when the transform cannot be
    // inverted (a zero scale), leaving `local` untouched.
    bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;
    // The parent's RectTransform, or null.
    RectTransform* parentRect() const;

protected:
    void onTransformChanged() override;

private:
    Rect parentRectOrZero() const;
    Vec2 anchorReference() const;
    void syncFromLocal() const;
    void applyAnchored();
    void syncSubtree() const;
    void relayoutSubtree();
    template <class F>
    void changeLayout(F&& mutate);

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100.f, 100.f};
    // The anchored position, and the local position it was last turned into; a different local
    // position means someone moved the transform directly.
    mutable Vec2 anchored_{};
    mutable Vec2 writtenLocal_{};
    Transform* knownParent_ = nullptr;
    bool applying_ = false;
};

}  // namespace eng::ui
