#pragma once
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"
#include "weapons/beams/LastingBeamGun.h"

namespace eng::render {
class ParticleSystem;
}

namespace weapons::beams {

// The ice beam: the first punch lights the charge glow at the muzzle, and 0.15 s later a
// 2-second beam leaves the barrel (along the gun's down). Whatever it touches is slowed; ice
// blocks it meets grow while small and are pushed back, and on anything else it now and then
// seeds a new block (more often on fighters). It never reflects, stops at another fighter's
// beam, and its owner is always pushed back along it (fully with the stick held down, half
// otherwise). The gun drops 2.15 s after the punch. Its muzzle (`shotPoint`) is also the charge
// glow, off until the punch.
class iceLaser : public LastingBeamGun {
public:
    static constexpr float FireDelay = 0.15f;
    static constexpr float DropDelay = 2.15f;
    static constexpr float LifeStep = 0.015f;
    static constexpr float WidthShare = 0.7f;
    static constexpr float SoundVolume = 0.05f;

    eng::Ref<eng::render::ParticleSystem> psExp;
    // The share of speed and spin what the beam touches keeps each step.
    float freezeforce = 0.9f;
    // The ice block made when the match's pool has none idle.
    eng::TemplateRegistry::Builder iceBloc;

    iceLaser();
    void onPunchCharge() override;
    void showChargeGlow();
    void fireLaser();
    void FixedUpdate() override;
};

}  // namespace weapons::beams
