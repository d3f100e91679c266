#pragma once
#include <memory>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "weapons/reach/TetheredWeapon.h"

namespace eng {
class AudioClip;
class Collider2D;
class HingeJoint2D;
namespace render {
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace weapons {

// The grappling claw: fired on the punch, it flies out along the hand on a line, pulled back
// toward the hand in flight. What it touches it latches on with a hinge of its own: a latched
// fighter or object is swung and reeled toward the owner, latched ground reels the owner to it.
// Scenery without a body of its own (most map ground) is latched with a hinge to the world.
// Once the owner has come close it lets go; it is gone at the latest 3.25 s after the shot.
// A claw that latched before it was thrown (a shot at point blank) is not thrown after all, and
// a latched claw already within letting-go reach of its owner's chest pulls no further toward
// it: both drove the shooter and its victim together across the map.
class Clamp : public TetheredWeapon {
public:
    static constexpr float HandSideOffset = -0.4f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float NeutralDelay = 0.5f;
    static constexpr float ExpireDelay = 3.25f;
    static constexpr float LaunchDelay = 0.02f;
    static constexpr float LightenDelay = 0.5f;
    // The shot: the claw's speed, the owner's recoil against it, the claw's mass in flight and
    // once latched.
    static constexpr float LaunchSpeed = 25.f;
    static constexpr float RecoilFactor = 2.f;
    // The recoil's speed is held to this: at twice the claw's speed (50) the shot alone threw a
    // fighter twenty units through the air.
    static constexpr float RecoilSpeedMax = 25.f;
    static constexpr float FlightMass = 300.f;
    static constexpr float LatchedMass = 30.f;
    // The line's pull on the claw in flight.
    static constexpr float LinePull = 100.f;
    // The latch hinge.
    static constexpr float LatchAnchorY = -0.93f;
    static constexpr float LatchLimit = 5.f;
    static constexpr float LatchSparks = 6.2f;
    // Latched: turn share, reel factors and speed limits.
    static constexpr float TurnShare = 0.5f;
    static constexpr float OwnerTurnShare = 0.01f;
    static constexpr float BodyReel = 0.08f;
    static constexpr float GroundReel = 0.1f;
    static constexpr float BodySpeedSq = 5000.f;
    static constexpr float BodyBrake = 1.05f;
    static constexpr float GroundSpeedSq = 3000.f;
    static constexpr float GroundSpeedScale = 10000.f;
    static constexpr float ClawSpeedSq = 1300.f;
    static constexpr float ClawBrake = 1.4f;
    static constexpr float TowardChest = 10000.f;
    static constexpr float StuckBoost = 20000.f;
    // Let go once the chest is this close (squared) after this many latched steps.
    static constexpr float CloseSq = 15.f;
    static constexpr int MinLatchedSteps = 50;
    static constexpr float WeaponPull = -400.f;

    eng::Ref<eng::Collider2D> cl;
    eng::Ref<eng::render::SpriteRenderer> sp;
    eng::Vec2 dirTurbo{};
    eng::Ref<eng::HingeJoint2D> hjColl;
    bool connect = false;
    float dist = 0.f;
    // The latched body; none when the claw holds on to static scenery (a hinge to the world).
    eng::Ref<eng::RigidBody2D> grabRb;
    int timeGrab = 0;
    std::shared_ptr<const eng::AudioClip> shootSFX;
    std::shared_ptr<const eng::AudioClip> connectSFX;
    float forceOnSelf = -100.f;
    bool grabTerrain = false;

    // The angle of `r` to the claw's down axis, signed by the turn from it.
    static float signedAngle(eng::Vec2 r, eng::Vec2 up);

    void activateWeap(eng::RigidBody2D* hand, core::ROBOTCONT_CLASS* owner, bool firstHand) override;
    void removeWeap() override;
    // The punch handler: fires once.
    void onPunchThrow();
    void prepareLaunch();
    // Timed steps.
    void launchFromHand();
    void neutralAfterThrow();
    void lightenClaw();
    void expireWeapon();

    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    void latchedStep();
    void play(const std::shared_ptr<const eng::AudioClip>& clip) const;
};

}  // namespace weapons
