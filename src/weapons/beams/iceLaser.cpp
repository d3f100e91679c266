/*
 * Sets the shared trace up for ice and runs one shot on two timers started by the first punch, one
 * lighting the beam and one dropping the gun, while the physics step retraces and ages the beam.
 */
#include "weapons/beams/iceLaser.h"

#include <string>

#include "engine/object/GameObject.h"
#include "weapons/WeaponSettings.h"

namespace weapons::beams {

namespace {
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
const std::string kFireLaser(WeaponSettings::CallFireLaser);
}  // namespace

iceLaser::iceLaser() {
    beam.form = BeamTrace::Form::Ice;
    beam.recoil = BeamTrace::Recoil::OwnerAlways;
    beam.tipTags = false;
    // The trace keeps a pointer to the member, so a builder assigned after construction is still
    // found.
    beam.iceBloc = &iceBloc;
}

void iceLaser::onPunchCharge() {
    if (fired || dropped()) return;
    fired = true;
    showChargeGlow();
    Invoke(kFireLaser, FireDelay, [this] { fireLaser(); });
    // Counted from the punch, not from the shot: 2.15 - 0.15 leaves 2 s of beam.
    Invoke(kRemoveWeap, DropDelay, [this] { removeWeap(); });
}

void iceLaser::showChargeGlow() {
    if (eng::GameObject* glow = shotPoint.get()) glow->SetActive(true);
}

void iceLaser::fireLaser() {
    if (dropped()) return;
    lightRecordedBeam(SoundVolume);
}

void iceLaser::FixedUpdate() {
    eng::Vec2 origin;
    if (!beginStep(origin)) return;
    beam.freezeforce = freezeforce;
    beam.emitterUp = transform().up();
    traceLaser(beam, origin, beamDirection(), BeamLength, 0);
    ageBeam(rb.get(), LifeStep, WidthShare);
}

}  // namespace weapons::beams
