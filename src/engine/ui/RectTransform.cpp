/*
 * Computes a rectangle from anchors, pivot, size delta and the parent's rectangle, and keeps the
 * anchored position in step with the transform's local position. The two describe the same place,
 * and writtenLocal_ remembers the local position at the last sync, so a difference means the
 * object was moved directly. Reads adopt such a move first. Layout setters go through
 * changeLayout, which syncs, changes the values and then places this object and its subtree again.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"

namespace eng::ui {

RectTransform::RectTransform(GameObject& owner) : Transform(owner) {}

RectTransform* RectTransform::Of(GameObject& go) { return dynamic_cast<RectTransform*>(&go.transform()); }
RectTransform* RectTransform::Of(GameObject* go) { return go ? Of(*go) : nullptr; }

RectTransform* RectTransform::parentRect() const {
    return parent() ? dynamic_cast<RectTransform*>(parent()) : nullptr;
}

// Under no parent, or a plain Transform, the zero rectangle makes anchors add nothing: the size is
// then sizeDelta alone.
Rect RectTransform::parentRectOrZero() const {
    if (RectTransform* p = parentRect()) return p->rect();
    return {};
}

// The point in the parent's space that the anchored position is measured from. In a parent 200
// wide with pivot 0.5, both anchors at 1 give x = 100.
Vec2 RectTransform::anchorReference() const {
    Rect p = parentRectOrZero();
    Vec2 lo = p.PointAt(anchorMin_);
    Vec2 hi = p.PointAt(anchorMax_);
    return lo + Vec2::Scale(pivot_, hi - lo);
}

// Relative to the pivot, which is the local origin. Anchors 0 and 1 in a parent 200 wide with a
// size delta of -20 give width 180, and pivot 0.5 puts x at -90. Nothing is cached: each call
// walks up the parents.
Rect RectTransform::rect() const {
    Vec2 ps = parentRectOrZero().size();
    Vec2 s = Vec2::Scale(anchorMax_ - anchorMin_, ps) + sizeDelta_;
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::syncFromLocal() const {
    Vec2 lp = localPosition();
    if (lp == writtenLocal_) return;
    anchored_ = lp - anchorReference();
    writtenLocal_ = lp;
}

void RectTransform::applyAnchored() {
    Vec2 lp = anchorReference() + anchored_;
    writtenLocal_ = lp;
    if (lp != localPosition()) {
        // setLocalPosition can come back through onTransformChanged, and the flag makes that call
        // return at once.
        applying_ = true;
        setLocalPosition(lp);
        applying_ = false;
    }
}

// Stops at a child that is a plain Transform; rectangles below it see a zero parent and do not
// depend on this one.
void RectTransform::syncSubtree() const {
    for (Transform* c : children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) {
            rc->syncFromLocal();
            rc->syncSubtree();
        }
}

void RectTransform::relayoutSubtree() {
    for (Transform* c : children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) {
            rc->applyAnchored();
            rc->relayoutSubtree();
        }
}

template <class F>
void RectTransform::changeLayout(F&& mutate) {
    // Children keep their anchored positions: read them under the old rectangle, then place
    // them again under the new one.
    syncFromLocal();
    // Must come before the change. Say a child anchored to the right edge was moved directly to
    // local 30 in a parent 100 wide with pivot 0.5: its anchored position is 30 - 50 = -20, and at
    // width 200 it goes to 80. Read afterwards, it would be -70 and the child would stay at 30.
    syncSubtree();
    mutate();
    applyAnchored();
    relayoutSubtree();
}

void RectTransform::onTransformChanged() {
    // Moves under the same parent need no work here, as syncFromLocal picks them up at the next
    // read.
    if (applying_ || parent() == knownParent_) return;
    knownParent_ = parent();
    // Re-parented. A kept local position (no world pose kept) keeps the anchored layout; a
    // changed one (world pose kept) becomes the new anchored position.
    if (localPosition() == writtenLocal_) {
        applyAnchored();
    } else {
        syncFromLocal();
    }
    // The new parent can change this rectangle's size, so the children are placed again.
    relayoutSubtree();
}

Vec2 RectTransform::anchoredPosition() const {
    syncFromLocal();
    return anchored_;
}

void RectTransform::setAnchoredPosition(Vec2 v) {
    syncFromLocal();
    anchored_ = v;
    // The size is unchanged, so the children keep their local positions and need no new layout.
    applyAnchored();
}

void RectTransform::setAnchorMin(Vec2 v) {
    changeLayout([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(Vec2 v) {
    changeLayout([&] { anchorMax_ = v; });
}
void RectTransform::setAnchors(Vec2 mn, Vec2 mx) {
    changeLayout([&] {
        anchorMin_ = mn;
        anchorMax_ = mx;
    });
}
void RectTransform::setPivot(Vec2 v) {
    changeLayout([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(Vec2 v) {
    changeLayout([&] { sizeDelta_ = v; });
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Vec2::Scale(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vec2::Scale(sizeDelta_, Vec2::one() - pivot_);
}

// Moves the lower-left corner and leaves offsetMax as it was: from that example, a change of 10
// gives size delta 90 and anchored position 5, and 5 + 45 is still 50.
void RectTransform::setOffsetMin(Vec2 v) {
    Vec2 change = v - offsetMin();
    changeLayout([&] {
        sizeDelta_ -= change;
        anchored_ += Vec2::Scale(change, Vec2::one() - pivot_);
    });
}

// The mirror case: a change of 10 at pivot 0.5 gives size delta 110 and anchored position 5, so
// offsetMin stays at 5 - 55 = -50.
void RectTransform::setOffsetMax(Vec2 v) {
    Vec2 change = v - offsetMax();
    changeLayout([&] {
        sizeDelta_ += change;
        anchored_ += Vec2::Scale(change, pivot_);
    });
}

// Solves rect's size formula for the size delta on one axis: 150 wide in a parent of 200 with
// anchors 0 and 1 needs -50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vec2 ps = parentRectOrZero().size();
    changeLayout([&] {
        if (axis == Axis::Horizontal)
            sizeDelta_.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
        else
            sizeDelta_.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    });
}

void RectTransform::stretchToParent() {
    changeLayout([&] {
        anchorMin_ = {0.f, 0.f};
        anchorMax_ = {1.f, 1.f};
        sizeDelta_ = {0.f, 0.f};
        anchored_ = {0.f, 0.f};
    });
}

void RectTransform::setAnchorsAndPivot(Vec2 anchor, Vec2 pivot) {
    // Read before the anchors meet: from then on the parent adds nothing to the size, so the size
    // delta must hold all of it. The anchored position is kept, so the object may move to sit at
    // that offset from the new anchor.
    Vec2 s = size();
    changeLayout([&] {
        anchorMin_ = anchor;
        anchorMax_ = anchor;
        pivot_ = pivot;
        sizeDelta_ = s;
    });
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
    Rect r = rect();
    return {TransformPoint({r.x, r.y}), TransformPoint({r.x, r.yMax()}), TransformPoint({r.xMax(), r.yMax()}),
            TransformPoint({r.xMax(), r.y})};
}

// The upright box around the corners, larger than the rectangle itself when it is turned.
Rect RectTransform::worldRect() const {
    auto c = GetWorldCorners();
    Vec2 mn = c[0], mx = c[0];
    for (const Vec2& p : c) {
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    return Rect::MinMax(mn, mx);
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
    const Affine2& m = worldMatrix();
    // A transform squashed to nothing, such as a zero scale, has no inverse; local is then left
    // untouched.
    if (std::fabs(m.determinant()) < 1e-12f) return false;
    local = m.inverse().apply(screen);
    return true;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    Vec2 local;
    // Tested in local space, so a turned or scaled rectangle is matched exactly and not by its
    // bounding box.
    return ScreenPointToLocalPoint(screen, local) && rect().Contains(local);
}

}  // namespace eng::ui
