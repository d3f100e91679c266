#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

namespace {
float rubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.f) return 0.f;
    return (1.f - 1.f / ((std::fabs(overStretch) * 0.55f / viewSize) + 1.f)) * viewSize * Mathf::Sign(overStretch);
}
float& axisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float axisOf(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = RectTransform::Of(viewport.get())) return v;
    return RectTransform::Of(gameObject());
}

RectTransform* ScrollRect::contentRect() const { return RectTransform::Of(content.get()); }

bool ScrollRect::bounds(Rect& view, Rect& cb) const {
    RectTransform* v = viewRect();
    RectTransform* c = contentRect();
    if (!v || !c) return false;
    view = v->rect();
    auto corners = c->GetWorldCorners();
    Vec2 mn = v->InverseTransformPoint(corners[0]), mx = mn;
    for (Vec2 p : corners) {
        p = v->InverseTransformPoint(p);
        mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
        mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
    }
    // Content smaller than the view grows around its pivot, so it rests against the right edge.
    Vec2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a) {
        float excess = axisOf(view.size(), a) - (axisOf(mx, a) - axisOf(mn, a));
        if (excess > 0.f) {
            axisOf(mn, a) -= excess * axisOf(pivot, a);
            axisOf(mx, a) += excess * (1.f - axisOf(pivot, a));
        }
    }
    cb = Rect::MinMax(mn, mx);
    return true;
}

Vec2 ScrollRect::calculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Rect view, cb;
    if (!bounds(view, cb)) return offset;
    for (int a = 0; a < 2; ++a) {
        if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
        float mn = axisOf(cb.min(), a) + axisOf(delta, a);
        float mx = axisOf(cb.max(), a) + axisOf(delta, a);
        float minOffset = axisOf(view.min(), a) - mn;
        float maxOffset = axisOf(view.max(), a) - mx;
        if (minOffset < -0.001f)
            axisOf(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            axisOf(offset, a) = maxOffset;
    }
    return offset;
}

Vec2 ScrollRect::viewToContentParent(Vec2 v) const {
    RectTransform* view = viewRect();
    RectTransform* c = contentRect();
    if (!view || !c) return v;
    Vec2 world = view->TransformVector(v);
    return c->parent() ? c->parent()->InverseTransformVector(world) : world;
}

void ScrollRect::setContentAnchored(Vec2 pos) {
    RectTransform* c = contentRect();
    if (!c) return;
    Vec2 cur = c->anchoredPosition();
    if (!horizontal) pos.x = cur.x;
    if (!vertical) pos.y = cur.y;
    if (pos != cur) c->setAnchoredPosition(pos);
}

float ScrollRect::normalizedOn(int axis) const {
    Rect view, cb;
    if (!bounds(view, cb)) return 0.f;
    float cs = axisOf(cb.size(), axis), vs = axisOf(view.size(), axis);
    float cmin = axisOf(cb.min(), axis), vmin = axisOf(view.min(), axis);
    if (cs <= vs + 1e-4f) return vmin > cmin + 1e-4f ? 1.f : 0.f;
    return (vmin - cmin) / (cs - vs);
}

void ScrollRect::setNormalizedOn(int axis, float n) {
    Rect view, cb;
    RectTransform* c = contentRect();
    if (!c || !bounds(view, cb)) return;
    float hidden = axisOf(cb.size(), axis) - axisOf(view.size(), axis);
    float wantMin = axisOf(view.min(), axis) - n * hidden;
    float shift = wantMin - axisOf(cb.min(), axis);
    if (std::fabs(shift) < 1e-5f) return;
    Vec2 d{};
    axisOf(d, axis) = shift;
    Vec2 pos = c->anchoredPosition() + viewToContentParent(d);
    c->setAnchoredPosition(pos);
    velocity_ = {};
    prevContentPos_ = c->anchoredPosition();
    notifyIfMoved();
}

Vec2 ScrollRect::normalizedPosition() const { return {normalizedOn(0), normalizedOn(1)}; }
void ScrollRect::setNormalizedPosition(Vec2 n) {
    setNormalizedOn(0, n.x);
    setNormalizedOn(1, n.y);
}
float ScrollRect::horizontalNormalizedPosition() const { return normalizedOn(0); }
void ScrollRect::setHorizontalNormalizedPosition(float n) { setNormalizedOn(0, n); }
float ScrollRect::verticalNormalizedPosition() const { return normalizedOn(1); }
void ScrollRect::setVerticalNormalizedPosition(float n) { setNormalizedOn(1, n); }

void ScrollRect::notifyIfMoved() {
    Vec2 n = normalizedPosition();
    if (n == lastNotified_) return;
    lastNotified_ = n;
    onValueChanged.invoke(n);
}

void ScrollRect::OnEnable() {
    if (RectTransform* c = contentRect()) prevContentPos_ = c->anchoredPosition();
    lastNotified_ = normalizedPosition();
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    RectTransform* c = contentRect();
    if (!v || !c || !isActiveAndEnabled()) return;
    // From where the press began, so the content stays under the finger through the threshold.
    if (!v->ScreenPointToLocalPoint(e.pressPosition, pointerStartLocal_)) return;
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    RectTransform* c = contentRect();
    if (!dragging_ || !v || !c || !isActiveAndEnabled()) return;
    Vec2 local;
    if (!v->ScreenPointToLocalPoint(e.position, local)) return;
    Vec2 pos = contentStart_ + viewToContentParent(local - pointerStartLocal_);
    Vec2 cur = c->anchoredPosition();
    // Offsets are measured in the viewport; content moves are in its parent (the same scale
    // for a content hung under its viewport).
    Vec2 offset = calculateOffset(pos - cur);
    if (movementType != MovementType::Unrestricted) pos += offset;
    if (movementType == MovementType::Elastic) {
        // Past an edge the content follows the pointer less and less.
        Rect view = v->rect();
        if (offset.x != 0.f) pos.x -= rubberDelta(offset.x, view.width);
        if (offset.y != 0.f) pos.y -= rubberDelta(offset.y, view.height);
    }
    setContentAnchored(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* c = contentRect();
    if (!c || !isActiveAndEnabled()) return;
    Vec2 d = e.scrollDelta;
    d.y = -d.y;  // wheel up shows what is above
    if (vertical && !horizontal) {
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0.f;
    } else if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0.f;
    }
    Vec2 pos = c->anchoredPosition() + d * scrollSensitivity;
    if (movementType == MovementType::Clamped) pos += calculateOffset(pos - c->anchoredPosition());
    setContentAnchored(pos);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = contentRect();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = calculateOffset({});
    if (!dragging_ && dt > 0.f && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 pos = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            float& v = axisOf(velocity_, a);
            if (movementType == MovementType::Elastic && axisOf(offset, a) != 0.f) {
                float speed = v;
                float smooth = elasticity;
                axisOf(pos, a) = Mathf::SmoothDamp(axisOf(pos, a), axisOf(pos, a) + axisOf(offset, a), speed, smooth,
                                                   Mathf::Infinity, dt);
                if (std::fabs(speed) < 1.f) speed = 0.f;
                v = speed;
            } else if (inertia) {
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.f) v = 0.f;
                axisOf(pos, a) += v * dt;
            } else {
                v = 0.f;
            }
        }
        if (movementType == MovementType::Clamped) pos += calculateOffset(pos - c->anchoredPosition());
        setContentAnchored(pos);
    }
    if (dragging_ && inertia && dt > 0.f) {
        Vec2 now = (c->anchoredPosition() - prevContentPos_) / dt;
        velocity_ = Vec2::Lerp(velocity_, now, dt * 10.f);
    }
    prevContentPos_ = c->anchoredPosition();
    notifyIfMoved();
}

}  // namespace eng::ui
