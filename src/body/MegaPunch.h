#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}
namespace core {
class ROBOTCONT_CLASS;
}

namespace body {

class hitEffector;
class partRobot;

// On each hand: a blow of the hand against another fighter adds a share of the striking body's
// velocity to every body of the fighter hit, fires the hand's knock-back effector and hit
// particles, and makes the hand drop a fighter it holds. A free second hand that touches the
// ground kicks the fighter off it at the next physics step.
class MegaPunch : public eng::Component {
public:
    // A clean blow's share of the striking velocity, and that of a punching first hand (slow and
    // fast).
    static constexpr float CleanShare = 0.2f;
    static constexpr float PunchShareSlow = 0.2f;
    static constexpr float PunchShareFast = 0.1f;
    static constexpr float SlowPunchSq = 26.f;
    // Effector sizes, and the force share against a hand.
    static constexpr float CleanSize = 10.f;
    static constexpr float PunchSize = 16.f;
    static constexpr float HandBlockSize = 50.f;
    static constexpr float HandBlockShare = 0.4f;
    // A hold breaks on a fast collision: striking speed squared and relative speed squared.
    static constexpr float BreakGrabSpeedSq = 50.f;
    static constexpr float BreakGrabRelativeSq = 300.f;
    // A ground contact this fast (speed squared) shows hit particles.
    static constexpr float GroundDustSpeedSq = 200.f;
    static constexpr float ParticleDivisor = 100.f;
    // The ground kick: impulses per unit of stick on pelvis, belly and chest, then along the
    // contact normal.
    static constexpr float KickPelvis = -150.f;
    static constexpr float KickBelly = 450.f;
    static constexpr float KickChest = 150.f;
    static constexpr float KickNormal = 200.f;

    eng::Ref<core::ROBOTCONT_CLASS> rc;
    bool main1 = false;
    eng::Ref<partRobot> pr;
    eng::Ref<eng::RigidBody2D> handBody;
    eng::Ref<hitEffector> hitEffect;
    float force = 5000.f;
    eng::Vec2 pos{};
    eng::Ref<core::ROBOTCONT_CLASS> rc_hit;
    bool groundMove = false;
    eng::Vec2 dirJump{};
    float minMagnColl = 90.f;
    float minRotColl = 40.f;
    float ratioPunchForce = 1.f;

    // A clean blow: within minRotColl degrees of the hand's down axis and faster than
    // minMagnColl (speed squared).
    static bool cleanBlow(eng::Vec2 handDown, eng::Vec2 velocity, float minRotColl, float minMagnColl);
    // The share of a punching first hand for a striking velocity.
    static float punchShare(eng::Vec2 velocity, float ratioPunchForce);
    // Adds k × v to the eleven bodies of a fighter, once per accessor.
    static void pushFighter(core::ROBOTCONT_CLASS& fighter, eng::Vec2 add);

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    void releaseHeldFighter();
    void fire(float magnitude, float size);
};

}  // namespace body
