/*
 * Describes the box as four local corners around the offset, for fixtures in buildShapes and for
 * bounds in visitOutline. Both must produce the same corners, or the bounds would not match the
 * fixtures.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace eng {

void BoxCollider2D::setSize(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    shapeChanged();
}

void BoxCollider2D::buildShapes(ShapeList& out) const {
    // The absolute value keeps the corners counter-clockwise for a negative size.
    float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    Vec2 o = offset();
    ColliderShape& s = out.add(ColliderShape::Kind::Polygon);
    for (Vec2 corner : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}}) s.points.push_back(o + corner);
}

void BoxCollider2D::visitOutline(const OutlineSink& sink) const {
    const float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    const Vec2 o = offset();
    for (Vec2 corner : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}}) sink.corner(sink.context, o + corner);
}

}  // namespace eng
