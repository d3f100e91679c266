#pragma once
#include "engine/object/Ref.h"
#include "weapons/beams/LastingBeamGun.h"

namespace eng::render {
class ParticleSystem;
}

namespace weapons::beams {

// The laser cannon: the first punch lights a 2-second beam out of its barrel (along the cannon's
// down) that shoves what it hits, reflects off striking weapons, burning tips and ice, and stops
// where it meets another fighter's beam. The beam's width and push follow `forceGraf` over its
// life; the cannon drops when the beam is over. With the stick held down the owner is pushed
// back along the beam.
class laserCannon : public LastingBeamGun {
public:
    static constexpr float DropDelay = 2.15f;
    static constexpr float LifeStep = 0.015f;
    static constexpr float WidthShare = 0.7f;
    static constexpr float SoundVolume = 0.05f;

    eng::Ref<eng::render::ParticleSystem> psExp;
    float pushforce = 0.f;
    float pushforceMax = 0.f;

    void onPunchCharge() override;
    void fireLaser();
    void FixedUpdate() override;
};

}  // namespace weapons::beams
