/*
 * Describes a circle in local space, for fixtures and for bounds; both use the absolute radius, so
 * -0.5 acts as 0.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace eng {

void CircleCollider2D::setRadius(float r) {
    // An unchanged radius causes no fixture rebuild.
    if (r == radius_) return;
    radius_ = r;
    shapeChanged();
}

void CircleCollider2D::buildShapes(ShapeList& out) const {
    ColliderShape& s = out.add(ColliderShape::Kind::Circle);
    s.center = offset();
    s.radius = std::fabs(radius_);
}

void CircleCollider2D::visitOutline(const OutlineSink& sink) const { sink.round(sink.context, offset(), std::fabs(radius_)); }

}  // namespace eng
