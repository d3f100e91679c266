#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsQueries.h"

namespace eng {
class Collider2D;
class GameObject;
class RigidBody2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace world {

// A knock-about prop: a small map object that is no physics body of its own. It moves itself
// from a velocity and a spin it keeps, looks for ground with a short cast ten times a second, and
// reacts with `pushed` when a fighter, a weapon, a dropped item or any fast body enters its
// trigger area. The per-step motion is the component's enabled flag: switched off, the probe,
// the timers and the trigger go on.
class CITY_CLASS : public eng::Component {
public:
    // The probe: first within FirstProbeMax seconds, then every ProbePeriod.
    static constexpr float ProbePeriod = 0.1f;
    static constexpr float FirstProbeMax = 0.1f;
    // Bodies with no tag push only above this squared speed.
    static constexpr float PusherSpeedSq = 5.f;
    static constexpr int DroppedLayer = 7;
    // A push throws up at most this fast; at or under SoftPush it only slides the prop.
    static constexpr float MaxThrowUp = 10.f;
    static constexpr float SoftPush = 2.f;
    // A hard push's spin: the pusher's spin with this much noise either way, clamped to MaxSpin
    // and, when the pusher was fast vertically (above SpinKickSpeed), at least MinSpin.
    static constexpr float SpinNoise = 15.f;
    static constexpr float MaxSpin = 50.f;
    static constexpr float MinSpin = 10.f;
    static constexpr float SpinKickSpeed = 3.f;
    // Every push shortens the probe to this.
    static constexpr float PushedDist = 0.01f;
    // Own gravity: this much off the vertical speed a step.
    static constexpr float Fall = 0.3f;

    // Own velocity (world units per second) and spin (degrees per physics step).
    eng::Vec2 vel{};
    float angVel = 0.f;
    eng::Ref<eng::render::SpriteRenderer> sp;
    // What the ground probe takes for ground, and how far it reaches.
    uint32_t layerCheck = 0;
    float dist = 0.1f;

    // Reacts to a push by a body with this velocity and spin (degrees per second).
    virtual void pushed(eng::Vec2 velocity, float angularVelocity) = 0;

    // The body behind a collider that may push a prop: it carries the fighter or striking tag,
    // lies on the dropped layer, or moves fast enough. Null otherwise, and for a collider with
    // no body.
    static eng::RigidBody2D* pusher(const eng::Collider2D* other);
    // The ground cast against layerCheck (triggers are no ground; a start inside a collider hits it).
    eng::RaycastHit2D traceLaser(eng::Vec2 origin, eng::Vec2 direction, float distance) const;

protected:
    // The first hard-push part of `pushed`: the throw up and, past a soft push, the spin.
    // Returns whether the push was hard.
    bool throwUp(eng::Vec2 velocity, float angularVelocity);
    // The repeating probe (first after a random wait).
    void startProbe();
    virtual void probeGround() = 0;
    // Moves by vel over one physics step and turns by angVel about its own axis.
    void move();
    // The effect object takes the prop's place and the prop is gone for good (nothing without one).
    void explode(eng::GameObject* effect);
};

}  // namespace world
