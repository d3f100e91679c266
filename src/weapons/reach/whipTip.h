#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {
class DistanceJoint2D;
class GameObject;
class RigidBody2D;
}  // namespace eng
namespace body {
class hitEffector;
}

namespace weapons {

class Whip;

// The whip's tip, on its last link. A striking tip (`hasHitEffect`) knocks back the fighters it
// meets off the buildings' layer. A latching tip hangs on a distance joint to the fighter or
// building piece it meets, pulls it toward the handle, lets the owner steer it with the stick,
// and tears after its first 0.5 s when the victim is flung more than a unit in one step, leaves
// the tip's reach or goes out, dropping the whole whip. The victim's own constraints are kept
// while it hangs (its rotation is frozen) and given back when it is let go.
class whipTip : public eng::Component {
public:
    static constexpr float LatchGrace = 0.5f;
    // Farther than this (squared) from the tip the victim is pulled toward the handle.
    static constexpr float PullDistanceSq = 5.f;
    static constexpr float PullFactor = 2.f;
    // Slower than this (squared) the owner's stick steers the victim.
    static constexpr float SteerSpeedSq = 600.f;
    static constexpr float SteerFactor = 20.f;
    // The tear test: the step's move and the distance from one unit behind the tip (squared).
    static constexpr float TearStepSq = 1.f;
    static constexpr float TearReachSq = 30.f;
    static constexpr float HitSize = 15.f;

    eng::Ref<eng::RigidBody2D> rb;
    // The tip's velocity at the last physics step.
    eng::Vec2 vel{};
    eng::Ref<Whip> whip;
    eng::Ref<eng::RigidBody2D> partConnect;
    // The latched collider's object (its transform is the latch's).
    eng::Ref<eng::GameObject> transformConnect;
    bool perma = false;
    bool hasHitEffect = false;
    eng::Ref<body::hitEffector> hitEffect;
    float pushForce = 0.f;
    eng::Vec2 oldPos{};
    bool connected = false;
    eng::Ref<eng::DistanceJoint2D> grabConnect;

    // Lets the latched body go: the joint off and the body's own constraints back.
    void removeConnectWhip();
    // Timed: the latch may tear from now on.
    void endLatchGrace() { perma = false; }

    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnDestroy() override;

private:
    void latch(eng::RigidBody2D* body, const eng::Collision2D& collision);
    void strike(const eng::Collision2D& collision);
    void tear();
    // What the victim's constraints were before the latch froze its rotation.
    eng::Constraints2D ownConstraints_ = eng::Constraints2D::None;
};

}  // namespace weapons
