#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "weapons/melee/meleeWeapon.h"

namespace eng {
class BoxCollider2D;
namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render
}  // namespace eng
namespace body {
class hitEffector;
}

namespace weapons {

// The light saber: a hilt with a glowing blade, hung on the hand's hinge within (-45, 45) degrees.
// The stick swings the blade while the fighter's chest braces against it. A blade that meets a
// hand, a weapon or a beam-struck thing locks for two steps and stops swinging for three, and
// throws back such things (nothing else). It drops 6.5 s after it was taken, leaving the bare
// hilt; a saber still held 15 s after it was taken is gone.
class lightSaber : public meleeWeapon {
public:
    static constexpr float HandSideOffset = -0.85f;
    static constexpr float WeaponSideOffset = 4.f;
    static constexpr float LimitMin = 45.f;
    static constexpr float LimitMax = -45.f;
    static constexpr float DropDelay = 6.5f;
    static constexpr float DestroyDelay = 15.f;
    static constexpr float TrailPeriod = 0.5f;
    // The trail shows while the blade turns faster than this (degrees per second).
    static constexpr float TrailSpin = 40.f;
    static constexpr float TrailRate = 30.f;
    // A clash locks the blade for this many steps.
    static constexpr int ClashSteps = 2;
    static constexpr float PushSize = 20.f;
    // The bare hilt left after the drop.
    static constexpr float HiltWidth = 0.44f;
    static constexpr float HiltHeight = 2.0924f;
    static constexpr float HiltOffsetY = 3.335743f;
    static constexpr float HiltGrey = 0.6f;
    static constexpr int HandLossChildren = 0;

    // The hilt's picture first, then the two blade pictures.
    std::vector<eng::Ref<eng::render::SpriteRenderer>> sp;
    // The blade's box.
    eng::Ref<eng::BoxCollider2D> bc;
    // Steps of a clash lock left; below 0 the blade swings.
    int stuckTime = 0;
    eng::Ref<body::hitEffector> hitEffect;
    // The blade's trail.
    eng::Ref<eng::render::ParticleSystem> ps;
    float pushForce = 0.f;
    // The swing's force.
    float forceHandle = 0.f;

    lightSaber() : meleeWeapon(HandLossChildren) {}

    void activateWeap(eng::RigidBody2D* hand, core::ROBOTCONT_CLASS* owner, bool firstHand) override;
    void removeWeap() override;
    // Timed: a saber still held is destroyed.
    void destroyWeapon();
    // Timed: the trail shows only while the blade turns fast.
    void updateTrail();

    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnDestroy() override;
};

}  // namespace weapons
