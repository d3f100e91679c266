/*
 * Turns a list of points into one segment shape shifted by the collider's offset; setters ask for
 * a rebuild through shapeChanged.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace eng {

EdgeCollider2D::EdgeCollider2D() = default;

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    shapeChanged();
}

void EdgeCollider2D::setLoop(bool on) {
    if (on == loop_) return;
    loop_ = on;
    shapeChanged();
}

void EdgeCollider2D::buildShapes(ShapeList& out) const {
    if (points_.size() < 2) return;
    ColliderShape& s = out.add(ColliderShape::Kind::Segments);
    // Closing needs three points: two with loop set stay an open segment.
    s.loop = loop_ && points_.size() >= 3;
    for (Vec2 p : points_) s.points.push_back(p + offset());
}

}  // namespace eng
