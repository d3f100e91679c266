#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace eng {

void CircleCollider2D::setRadius(float r) {
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}

void CircleCollider2D::buildShapes(std::vector<ColliderShape>& out) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = offset();
    s.radius = std::fabs(radius_);
    out.push_back(std::move(s));
}

}  // namespace eng
