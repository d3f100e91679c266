#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace eng {

void BoxCollider2D::setSize(Vec2 s) {
    if (s == size_) return;
    size_ = s;
    shapeChanged();
}

void BoxCollider2D::buildShapes(std::vector<ColliderShape>& out) const {
    float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
    Vec2 o = offset();
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    s.points = {o + Vec2{-hx, -hy}, o + Vec2{hx, -hy}, o + Vec2{hx, hy}, o + Vec2{-hx, hy}};
    out.push_back(std::move(s));
}

}  // namespace eng
