/*
 * Turns a physics view into fills, lines and points on a DebugDraw. The view holds one visitor
 * each for shapes, joints and contacts; an unset visitor skips its kind, and each set one calls
 * back here once per item. Colour follows from the flags of a shape alone, so nothing is kept
 * between calls.
 */
#include "engine/render/PhysicsDebugDraw.h"

#include <cmath>

#include "engine/physics/PhysicsDebugView.h"
#include "engine/render/DebugDraw.h"

namespace eng::render {

namespace {
constexpr Color kAwake{0.95f, 0.55f, 0.6f, 1.f};
constexpr Color kAsleep{0.6f, 0.6f, 0.6f, 1.f};
constexpr Color kKinematic{0.5f, 0.6f, 0.95f, 1.f};
constexpr Color kStatic{0.5f, 0.9f, 0.5f, 1.f};
constexpr Color kJoint{0.5f, 0.8f, 0.8f, 1.f};
constexpr Color kContact{1.f, 0.2f, 0.2f, 1.f};
constexpr float kTriggerAlpha = 0.45f;
constexpr float kNormalLength = 0.3f;

Color shapeColor(const DebugShape& s) {
    // The tests run in order of rank: a static body gets the static colour whatever its awake flag
    // says, and awake or asleep matters only for what is neither static nor kinematic.
    Color c = s.isStatic ? kStatic : s.isKinematic ? kKinematic : s.isAwake ? kAwake : kAsleep;
    return s.isTrigger ? c.withAlpha(kTriggerAlpha) : c;
}
}  // namespace

void DrawPhysicsDebug(const PhysicsDebugView& view, DebugDraw& out) {
    if (view.forEachShape) {
        view.forEachShape([&](const DebugShape& s) {
            Color c = shapeColor(s);
            switch (s.kind) {
                case DebugShape::Kind::Polygon:
                    // The fill has a quarter of the outline's alpha: 0.25 for a solid shape, 0.45
                    // * 0.25 = 0.1125 for a trigger.
                    out.solidPolygon(s.points, c.withAlpha(c.a * 0.25f));
                    out.polyline(s.points, c, true);
                    break;
                case DebugShape::Kind::Circle: {
                    out.solidCircle(s.center, s.radius, c.withAlpha(c.a * 0.25f));
                    out.circle(s.center, s.radius, c);
                    // Degrees to radians: 90 becomes about 1.571, so the spoke points along +y.
                    float a = s.angle * 0.017453292519943295f;
                    out.line(s.center, s.center + Vec2{std::cos(a), std::sin(a)} * s.radius, c);
                    break;
                }
                case DebugShape::Kind::Segment:
                    out.polyline(s.points, c, false);
                    break;
            }
        });
    }
    if (view.forEachJoint) {
        view.forEachJoint([&](const DebugJoint& j) {
            out.line(j.bodyPosition, j.anchor, kJoint);
            out.line(j.anchor, j.connectedAnchor, kJoint);
            out.line(j.connectedAnchor, j.connectedPosition, kJoint);
            out.point(j.anchor, 4.f, kJoint);
        });
    }
    if (view.forEachContact) {
        view.forEachContact([&](const DebugContact& c) {
            out.point(c.point, 5.f, kContact);
            out.line(c.point, c.point + c.normal * kNormalLength, kContact);
        });
    }
}

}  // namespace eng::render
