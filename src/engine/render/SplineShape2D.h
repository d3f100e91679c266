#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/render/Mesh.h"

namespace eng {
class PolygonCollider2D;
}

namespace eng::render {

class LineRenderer;
class MeshRenderer;

// A closed loop of control points in its object's space, drawn filled (the loop cut into
// triangles, concave outlines allowed) with a line along its edge. With `colliderFollows` the
// object's polygon collider takes the outline too. Every change of a point rebuilds the fill,
// the edge and the collider. The fill, edge and collider are components of the same object,
// added on the first rebuild when they are missing.
class SplineShape2D : public Component {
public:
    // A loop needs this many points; fewer draw and collide as nothing.
    static constexpr int MinPoints = 3;

    int pointCount() const { return static_cast<int>(points_.size()); }
    const std::vector<Vec2>& points() const { return points_; }
    Vec2 getPosition(int index) const;
    // Out-of-range indices are logged and change nothing.
    void setPosition(int index, Vec2 p);
    // Inserts before `index` (pointCount() appends).
    void insertPointAt(int index, Vec2 p);
    // Refused (and logged) when the loop would keep fewer than MinPoints points.
    void removePointAt(int index);
    void setPoints(std::vector<Vec2> points);

    bool colliderFollows() const { return colliderFollows_; }
    void setColliderFollows(bool on);
    Color fillColor() const { return fillColor_; }
    void setFillColor(const Color& c);
    Color edgeColor() const { return edgeColor_; }
    void setEdgeColor(const Color& c);
    float edgeWidth() const { return edgeWidth_; }
    void setEdgeWidth(float w);
    // Sorting order of the fill; the edge draws one above it.
    void setSortingOrder(int order);

    // The fill's triangles (in the object's space).
    const Mesh& mesh() const { return *mesh_; }
    MeshRenderer* fill() const { return fill_; }
    LineRenderer* edge() const { return edge_; }
    PolygonCollider2D* collider() const { return collider_; }

    void Awake() override;

private:
    void rebuild();
    bool inRange(int index, const char* what) const;

    std::vector<Vec2> points_;
    bool colliderFollows_ = true;
    Color fillColor_ = Color::white();
    Color edgeColor_ = Color::black();
    float edgeWidth_ = 0.1f;
    int sortingOrder_ = 0;
    MeshPtr mesh_ = std::make_shared<Mesh>();
    MeshRenderer* fill_ = nullptr;
    LineRenderer* edge_ = nullptr;
    PolygonCollider2D* collider_ = nullptr;
};

}  // namespace eng::render
