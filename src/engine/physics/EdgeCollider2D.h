#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

// A polyline of two-sided segments (an edge, or a chain of them; closed when loop is set).
class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    bool loop() const { return loop_; }
    void setLoop(bool on);

protected:
    void buildShapes(ShapeList& out) const override;

private:
    std::vector<Vec2> points_{{-0.5f, 0.f}, {0.5f, 0.f}};
    bool loop_ = false;
};

}  // namespace eng
