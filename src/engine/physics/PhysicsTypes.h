#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"

namespace eng {

// Every layer (0..31) set.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

enum class BodyType2D { Dynamic, Kinematic, Static };

// Force: applied over the next step (N). Impulse: an instant change of momentum (N·s).
enum class ForceMode2D { Force, Impulse };

// Axes a body may not move or turn along; any combination, set and cleared at run time.
enum class Constraints2D : uint32_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
constexpr Constraints2D operator|(Constraints2D a, Constraints2D b) {
    return static_cast<Constraints2D>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr Constraints2D operator&(Constraints2D a, Constraints2D b) {
    return static_cast<Constraints2D>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr Constraints2D operator~(Constraints2D a) {
    return static_cast<Constraints2D>(~static_cast<uint32_t>(a) & 7u);
}
constexpr bool hasFlag(Constraints2D set, Constraints2D flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) == static_cast<uint32_t>(flag) &&
           static_cast<uint32_t>(flag) != 0;
}

// What happens to a joint component once its joint has broken (the joint is always taken
// out of the simulation and OnJointBreak2D is called first).
enum class JointBreakAction2D {
    Disable,  // the component disables itself; enabling it again rebuilds the joint
    Destroy,  // the component is destroyed
    Keep,     // the component stays enabled but broken until re-enabled or given a new body
};

// An axis-aligned box in world units.
struct Bounds2D {
    Vec2 min{};
    Vec2 max{};
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
    Vec2 extents() const { return (max - min) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Intersects(const Bounds2D& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    void Encapsulate(const Bounds2D& o) {
        min = {min.x < o.min.x ? min.x : o.min.x, min.y < o.min.y ? min.y : o.min.y};
        max = {max.x > o.max.x ? max.x : o.max.x, max.y > o.max.y ? max.y : o.max.y};
    }
};

}  // namespace eng
