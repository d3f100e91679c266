#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace content {

// The maps' ambient life, drawn in code: particle clouds in the sky, grass tufts, a flock of
// birds or gulls and a boat on the water.
struct AmbientLife {
    enum class FlockLook { Bird, Gull };

    // `count` clouds that start and drift between `lo` and `hi` (world units).
    static void clouds(eng::Transform& parent, int count, eng::Vec2 lo, eng::Vec2 hi, const eng::Color& tint);
    // One tuft standing on `foot`, `height` units tall.
    static eng::GameObject* grassTuft(eng::Transform& parent, eng::Vec2 foot, float height);
    // A strip of park from `fromX` to `toX` on the ground at `y`: a turf band with tufts along it.
    static void parkStrip(eng::Transform& parent, float fromX, float toX, float y);
    // A flock of `count` round `centre`, cruising at `cruise` units a second.
    static void flock(eng::Transform& parent, eng::Vec2 centre, int count, float cruise, FlockLook look);
    // A boat floating on water whose rest line is at `waterY`, its middle at `x`.
    static eng::GameObject* boat(eng::Transform& parent, float x, float waterY);
};

}  // namespace content
