#pragma once
#include <cstdint>

#include "engine/physics/PhysicsQueries.h"
#include "weapons/WEAPON_CLASS.h"

namespace eng {
class GameObject;
}

namespace weapons {

// The teleporter. The punch flashes, and a fifth of a second later fires a pod that carries its
// owner away: the owner's body is hidden (nothing can hit it) and travels with the pod, which
// the owner steers with the stick and which bounces off what it meets. A second and a half
// later the owner is back where the pod is, moving as the pod moved, and the weapon is spent.
class teleporter : public WEAPON_CLASS {
public:
    static constexpr float HandSideOffset = -0.6f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float LaunchDelay = 0.2f;
    static constexpr float RideTime = 1.5f;
    // The pod leaves at half the pelvis's speed plus this much of the stick's power.
    static constexpr float PelvisShare = 0.5f;
    static constexpr float StickShare = 2.f;
    static constexpr float MinSpeed = 1e-5f;
    // Its look-ahead runs this many times its velocity's direction; a hit sends it off the
    // surface at BounceSpeed.
    static constexpr float LookAhead = 2.f;
    static constexpr float BounceSpeed = 15.f;

    // What the pod's look-ahead meets.
    uint32_t layerCol = 0;
    // The flash, an object of its own from the start.
    eng::Ref<eng::GameObject> shotPoint;
    eng::Ref<eng::render::SpriteRenderer> sp;
    // The pod's body, an object of its own once the teleporter is taken.
    eng::Ref<eng::RigidBody2D> telep;
    // Steering force.
    float speedTelep = 30.f;
    // The punch handler has run.
    bool fired = false;

    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void removeWeap() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void onPunchTeleport();
    void launchPod();
    eng::RaycastHit2D traceLaser(eng::Vec2 origin, eng::Vec2 dir) const;

private:
    // Moves the hidden owner so its pelvis is where the pod is.
    void carryOwner();
    void flashAt(eng::Vec2 at);
    bool riding_ = false;
};

}  // namespace weapons
