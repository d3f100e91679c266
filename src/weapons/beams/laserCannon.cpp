/*
 * Lights the beam at once on the first punch, retraces it each physics step while it is lit, and
 * leaves the drop to a timer.
 */
#include "weapons/beams/laserCannon.h"

#include <string>

#include "engine/render/ParticleSystem.h"
#include "weapons/WeaponSettings.h"

namespace weapons::beams {

namespace {
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
}

void laserCannon::onPunchCharge() {
    if (fired || dropped()) return;
    fired = true;
    fireLaser();
    Invoke(kRemoveWeap, DropDelay, [this] { removeWeap(); });
}

void laserCannon::fireLaser() { lightRecordedBeam(SoundVolume); }

void laserCannon::FixedUpdate() {
    eng::Vec2 origin;
    if (!beginStep(origin)) return;
    beam.tipParticles = psExp.get();
    beam.plainPush = pushforceMax;
    beam.pushforce = pushforce;
    traceLaser(beam, origin, beamDirection(), BeamLength, 0);
    // Evaluated after the trace, so each trace pushes with the value the step before left, and the
    // first with the initial `pushforce`.
    pushforce = forceGraf.Evaluate(i) * pushforceMax;
    ageBeam(rb.get(), LifeStep, WidthShare);
}

}  // namespace weapons::beams
