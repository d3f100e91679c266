#pragma once
#include <climits>
#include <limits>
#include <type_traits>
#include <vector>

#include "core/laserClashHandler.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
class RigidBody2D;
}  // namespace eng

namespace core {

// One live beam as the beam registry knows it. The beam's owner makes it (shared, so a pass
// that is running keeps it alive while the owner lets go), rewrites `points` as it traces, and
// reads the clash fields back, which are valid from one pass to the next.
struct laserData {
    // The owner told of clashes. Set it with setOwner so the registry stops calling an owner
    // component that is being destroyed.
    laserClashHandler* owner = nullptr;
    // The fighter the beam belongs to (empty: none); two beams of one fighter never clash.
    eng::Ref<eng::GameObject> characterOwner;
    // The body the beam comes from (for the owner; the registry does not read it).
    eng::Ref<eng::RigidBody2D> rb;
    // The traced polyline, first point at the emitter; segment k runs from point k to point k+1.
    std::vector<eng::Vec2> points;

    bool hasClash = false;
    bool isFrontalClash = false;
    float bestDistSqr = std::numeric_limits<float>::infinity();
    float bestSegmentT = std::numeric_limits<float>::infinity();
    eng::Vec2 clashStop{};
    eng::Vec2 clashFlare{};
    int clashSegIndex = INT_MAX;
    laserClashHandler* clashOther = nullptr;

    // An owner that is also a component: its liveness is followed.
    template <class T>
    void setOwner(T* handler) {
        owner = handler;
        if constexpr (std::is_base_of_v<eng::Component, T>) {
            ownerLink_ = eng::Ref<eng::Component>(handler);
        } else {
            ownerLink_.reset();
        }
    }
    // The owner, or null once an owner component is gone or being destroyed.
    laserClashHandler* liveOwner() const {
        if (!owner) return nullptr;
        if (ownerLink_.token()) {
            eng::Component* c = ownerLink_.get();
            if (!c || c->isDestroying()) return nullptr;
        }
        return owner;
    }
    // Takes part in a pass: a live owner and at least two points.
    bool isLive() const { return liveOwner() != nullptr && points.size() >= 2; }

    void resetClash() {
        hasClash = false;
        isFrontalClash = false;
        bestDistSqr = std::numeric_limits<float>::infinity();
        bestSegmentT = std::numeric_limits<float>::infinity();
        clashSegIndex = INT_MAX;
        clashOther = nullptr;
    }

private:
    eng::Ref<eng::Component> ownerLink_;
};

}  // namespace core
