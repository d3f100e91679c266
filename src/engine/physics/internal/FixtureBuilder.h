#pragma once
// Inside the physics wrapper only: turns a collider's local shapes into Box2D fixtures.
#include <box2d/box2d.h>

#include <vector>

#include "engine/math/Affine2.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/internal/Natives.h"

namespace eng::physics {

struct FixtureSettings {
    float density = 1.f;
    float friction = 0.4f;
    float restitution = 0.f;
    bool sensor = false;
    uintptr_t userData = 0;
};

class FixtureBuilder {
public:
    // A matrix that squashes a shape to nothing (a zero scale axis).
    static bool degenerate(const Affine2& m);
    // Creates the fixtures on body; pieces too small for Box2D are left out. Returns false
    // when nothing usable was left.
    static bool build(b2Body& body, const ShapeList& shapes, const Affine2& m, const FixtureSettings& s,
                      detail::FixtureList& out);
    // A valid convex hull for Box2D (welded, collinear points dropped), or fewer than 3 points.
    static std::vector<b2Vec2> hull(const std::vector<b2Vec2>& pts);
    // The same into `out` (room for b2_maxPolygonVertices points), using `work` (room for 3 n
    // points) for the welded points and the chain: returns how many points the hull has, 0 when
    // it is no valid polygon.
    static size_t hullInto(const b2Vec2* pts, size_t n, b2Vec2* work, b2Vec2* out);
};

}  // namespace eng::physics
