#pragma once
#include "engine/object/Registries.h"
#include "weapons/GunBase.h"

namespace weapons {

// The flame thrower: the first punch starts a short stream of three fire patches, shot from the
// muzzle a fifth of a second apart (the match's idle patches first, new ones from `fire` when
// none is idle); it drops two seconds after the third. Later punches do nothing.
class flameThrower : public GunBase {
public:
    static constexpr float HandSideOffset = -0.6f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float FirstPatch = 0.02f;
    static constexpr float PatchPeriod = 0.2f;
    static constexpr int Patches = 3;
    // A shot patch starts this small.
    static constexpr float PatchScale = 0.2f;
    static constexpr float ShotVolume = 0.3f;
    static constexpr float DropDelay = 2.f;

    // The fire-patch template.
    eng::TemplateRegistry::Builder fire;
    bool started = false;

    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void onPunchFire();
    void fireBullet();
    void updateAimSide() override {}
    void setAimSide(bool) override {}

private:
    eng::GameObject* takePatch();
};

}  // namespace weapons
