#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Vec2.h"

namespace eng {

class Collider2D;
class Joint2D;

// One fixture in world space, for a debug drawing.
struct DebugShape {
    enum class Kind { Polygon, Circle, Segment };
    Kind kind = Kind::Polygon;
    std::vector<Vec2> points;  // polygon corners or the segment's two ends
    Vec2 center{};
    float radius = 0.f;
    float angle = 0.f;  // the body's rotation (degrees), to draw a circle's spoke
    const Collider2D* collider = nullptr;
    int layer = 0;
    bool isTrigger = false;
    bool isStatic = false;  // static scenery or a static body
    bool isKinematic = false;
    bool isAwake = false;
};

// One joint: its own anchor and its connected anchor in world space.
struct DebugJoint {
    const Joint2D* joint = nullptr;
    Vec2 anchor{};
    Vec2 connectedAnchor{};
    Vec2 bodyPosition{};
    Vec2 connectedPosition{};
};

// A contact point of this step.
struct DebugContact {
    Vec2 point{};
    Vec2 normal{};
    bool isTrigger = false;
};

// What a debug drawing needs of the simulation, read-only.
struct PhysicsDebugView {
    std::function<void(const std::function<void(const DebugShape&)>&)> forEachShape;
    std::function<void(const std::function<void(const DebugJoint&)>&)> forEachJoint;
    std::function<void(const std::function<void(const DebugContact&)>&)> forEachContact;
};

}  // namespace eng
