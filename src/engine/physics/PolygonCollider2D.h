#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace eng {

// One or more outlines (paths), each a simple polygon of any winding; concave outlines are
// split into convex pieces of at most 8 points. Points can change at run time.
class PolygonCollider2D final : public Collider2D {
public:
    PolygonCollider2D();

    int pathCount() const { return static_cast<int>(paths_.size()); }
    void setPathCount(int n);
    const std::vector<Vec2>& GetPath(int i) const;
    void SetPath(int i, std::vector<Vec2> points);
    // The first path.
    const std::vector<Vec2>& points() const { return GetPath(0); }
    void setPoints(std::vector<Vec2> points) { SetPath(0, std::move(points)); }
    // Replaces the outline with a regular polygon, handy for tests and simple props.
    void CreatePrimitive(int sides, Vec2 scale = {1.f, 1.f}, Vec2 offset = {});
    // The number of convex pieces the outlines were split into.
    int pieceCount() const;

protected:
    void buildShapes(ShapeList& out) const override;
    void visitOutline(const OutlineSink& sink) const override;

private:
    void decompose() const;

    std::vector<std::vector<Vec2>> paths_;
    mutable std::vector<std::vector<Vec2>> pieces_;
    mutable bool piecesDirty_ = true;
};

}  // namespace eng
