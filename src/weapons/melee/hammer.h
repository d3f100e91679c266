#pragma once
#include <memory>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "weapons/melee/meleeWeapon.h"

namespace eng::render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng::render
namespace core {
struct soundReceip;
}
namespace body {
class hitEffector;
}

namespace weapons {

// The hammer: a heavy head on a handle, hung on the hand's hinge within (-5, 5) degrees and
// steered by the stick, which swings it round the hand. Whatever it strikes but the ground is
// thrown back by its own knock-back, harder the faster it came; it sparks as it spins. It drops
// 5 s after it was taken and is gone 15 s after.
class hammer : public meleeWeapon {
public:
    static constexpr float HandSideOffset = -0.47f;
    static constexpr float WeaponSideOffset = 4.f;
    static constexpr float LimitMin = 5.f;
    static constexpr float LimitMax = -5.f;
    static constexpr float Mass = 20.f;
    static constexpr float DropDelay = 5.f;
    static constexpr float DestroyDelay = 15.f;
    // Spin look: above this angular speed (degrees per second) the picture faces the spin.
    static constexpr float SpinFacing = 4.f;
    // Spin sparks above this angular speed, their lifetime and speed scaled by it.
    static constexpr float SparkSpin = 100.f;
    static constexpr float SparkScale = 0.01f;
    static constexpr float MaxSparkLifetime = 0.5f;
    static constexpr float MaxSparkSpeed = 5.f;
    // Steering: beyond this stick angle (degrees) a sideways force of the angle times SteerForce.
    static constexpr float SteerDeadZone = 1.f;
    static constexpr float SteerForce = 40.f;
    // A hit adds the body's speed squared over this to the push and its size.
    static constexpr float SpeedBonusDivisor = 10000.f;
    static constexpr float SoundScale = 1000.f;
    static constexpr float MaxVolume = 0.5f;
    static constexpr float SparkDivisor = 200.f;
    static constexpr float GroundSparkDivisor = 250.f;
    static constexpr int HandLossChildren = 0;

    eng::Ref<eng::render::SpriteRenderer> sp;
    // The impact sound's level.
    float colforce = 0.f;
    eng::Ref<body::hitEffector> hitEffect;
    std::shared_ptr<const core::soundReceip> punchSound;
    // The spin sparks (their object turns with the spin).
    eng::Ref<eng::render::ParticleSystem> ps;
    eng::Vec2 vel{};
    float pushForce = 0.f;
    float size = 0.f;

    hammer() : meleeWeapon(HandLossChildren) {}

    void activateWeap(eng::RigidBody2D* hand, core::ROBOTCONT_CLASS* owner, bool firstHand) override;
    void removeWeap() override;
    // Timed: the hammer's object is destroyed.
    void destroyWeapon();

    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnDestroy() override;

private:
    void playHit() const;
};

}  // namespace weapons
