/*
 * Keeps one number inside a range and turns pointer drags and navigation moves into changes of it.
 * Input and code setters end in set(), which clamps, stores, redraws and then notifies, so a
 * listener already sees the new value and the moved handle. The fill and handle are placed purely
 * through their anchors, as fractions of their parents. A press decides handleOffset_, which the
 * drags that follow subtract.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace eng::ui {

float Slider::clampValue(float v) const {
    // NaN and both infinities become the minimum, so even plus infinity gives min_ and not max_.
    if (!std::isfinite(v)) v = min_;
    // The lower bound wins when the range is inverted.
    v = std::max(min_, std::min(v, max_));
    // With a range of 0 to 10, 2.6 is stored as 3.
    if (whole_) v = std::round(v);
    return v;
}

void Slider::set(float v, bool notify) {
    float nv = clampValue(v);
    // An unchanged result neither redraws nor notifies, so callers that altered the range or
    // direction must call updateVisuals() themselves.
    if (nv == value_) return;
    value_ = nv;
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

void Slider::setMinValue(float v) {
    // Raising the minimum from 0 to 2 moves a value of 1 to 2 and notifies. A value of 5 stays,
    // but its fraction of the range changes, hence the separate redraw.
    min_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setMaxValue(float v) {
    max_ = v;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
    whole_ = on;
    set(value_, true);
    updateVisuals();
}

void Slider::setDirection(Direction d) {
    direction_ = d;
    updateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as being at the start.
    if (std::fabs(max_ - min_) < 1e-12f) return 0.f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

// In a range of 10 to 30, 0.25 gives 15.
void Slider::setNormalizedValue(float n) { setValue(min_ + (max_ - min_) * std::clamp(n, 0.f, 1.f)); }

void Slider::OnEnable() {
    // The stored value is clamped again without telling listeners.
    Selectable::OnEnable();
    set(value_, false);
    updateVisuals();
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    int axis = horizontal() ? 0 : 1;
    if (RectTransform* fill = RectTransform::Of(fillRect.get())) {
        Vec2 mn{0.f, 0.f}, mx{1.f, 1.f};
        // At 0.25 along x the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed.
        if (reversed()) {
            (axis == 0 ? mn.x : mn.y) = 1.f - n;
        } else {
            (axis == 0 ? mx.x : mx.y) = n;
        }
        fill->setAnchors(mn, mx);
    }
    if (RectTransform* handle = RectTransform::Of(handleRect.get())) {
        Vec2 mn{0.f, 0.f}, mx{1.f, 1.f};
        float p = reversed() ? 1.f - n : n;
        (axis == 0 ? mn.x : mn.y) = p;
        (axis == 0 ? mx.x : mx.y) = p;
        // Both anchors meet at p along the axis and span the parent across it.
        handle->setAnchors(mn, mx);
    }
}

void Slider::updateDrag(const PointerEventData& e) {
    // The area the handle (or else the fill) moves in; the slider itself without either.
    RectTransform* area = nullptr;
    if (RectTransform* h = RectTransform::Of(handleRect.get())) area = h->parentRect();
    if (!area)
        if (RectTransform* f = RectTransform::Of(fillRect.get())) area = f->parentRect();
    if (!area) area = rectTransform();
    if (!area) return;
    Vec2 local;
    if (!area->ScreenPointToLocalPoint(e.position, local)) return;
    // Puts the handle's centre, not the pointer, at the value when the handle was grabbed off
    // centre.
    local -= handleOffset_;
    Rect r = area->rect();
    // With r.x at -90 and a width of 180, a local x of 0 gives 0.5. An area without extent gives
    // 0.
    float n = horizontal() ? (r.width > 0.f ? (local.x - r.x) / r.width : 0.f)
                           : (r.height > 0.f ? (local.y - r.y) / r.height : 0.f);
    n = std::clamp(n, 0.f, 1.f);
    setNormalizedValue(reversed() ? 1.f - n : n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // Cleared first so an offset from an earlier grab can't shift this press.
    handleOffset_ = {};
    // Grabbing the handle keeps its offset to the pointer; elsewhere the value jumps there.
    if (RectTransform* h = RectTransform::Of(handleRect.get()); h && h->ContainsScreenPoint(e.position)) {
        Vec2 centre = h->TransformPoint(h->rect().center());
        // Both points are taken in the handle's parent, the space updateDrag() works in. A pointer
        // at 12 over a centre at 10 stores 2, so dragging to 52 places the centre at 50.
        Vec2 a, b;
        if (RectTransform* area = h->parentRect();
            area && area->ScreenPointToLocalPoint(e.position, a) && area->ScreenPointToLocalPoint(centre, b))
            handleOffset_ = a - b;
        return;
    }
    updateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    updateDrag(e);
}

void Slider::OnMove(AxisEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) {
        Selectable::OnMove(e);
        return;
    }
    float step = stepSize();
    bool h = horizontal();
    switch (e.moveDir) {
    case MoveDirection::Left:
        // Moves along the axis change the value unless navigation is explicit. Left on a reversed
        // slider raises it: 0.5 in a range of 0 to 1 becomes 0.6.
        if (h && navigation.mode != Navigation::Mode::Explicit) setValue(value_ + (reversed() ? step : -step));
        else Selectable::OnMove(e);
        break;
    case MoveDirection::Right:
        if (h && navigation.mode != Navigation::Mode::Explicit) setValue(value_ + (reversed() ? -step : step));
        else Selectable::OnMove(e);
        break;
    case MoveDirection::Up:
        if (!h && navigation.mode != Navigation::Mode::Explicit) setValue(value_ + (reversed() ? -step : step));
        else Selectable::OnMove(e);
        break;
    case MoveDirection::Down:
        if (!h && navigation.mode != Navigation::Mode::Explicit) setValue(value_ + (reversed() ? step : -step));
        else Selectable::OnMove(e);
        break;
    case MoveDirection::None:
        break;
    }
}

Selectable* Slider::FindSelectableOnLeft() const {
    // Under automatic navigation the slider's own axis has no neighbour, as those moves change the
    // value. The other axis still finds one.
    if (horizontal() && navigation.mode == Navigation::Mode::Automatic) return nullptr;
    return Selectable::FindSelectableOnLeft();
}
Selectable* Slider::FindSelectableOnRight() const {
    if (horizontal() && navigation.mode == Navigation::Mode::Automatic) return nullptr;
    return Selectable::FindSelectableOnRight();
}
Selectable* Slider::FindSelectableOnUp() const {
    if (!horizontal() && navigation.mode == Navigation::Mode::Automatic) return nullptr;
    return Selectable::FindSelectableOnUp();
}
Selectable* Slider::FindSelectableOnDown() const {
    if (!horizontal() && navigation.mode == Navigation::Mode::Automatic) return nullptr;
    return Selectable::FindSelectableOnDown();
}

}  // namespace eng::ui
