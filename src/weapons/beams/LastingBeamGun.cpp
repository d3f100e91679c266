/*
 * Lights a gun's beam and enters it in the record, sets up each step's trace, and takes the beam
 * out again on drop, on disable or on destroy, so the closing calls can run more than once for the
 * same beam.
 */
#include "weapons/beams/LastingBeamGun.h"

#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"

namespace weapons::beams {

void LastingBeamGun::lightRecordedBeam(float volume) {
    lightBeam(volume);
    // A gun without an owner still opens its record, with null in place of the owner's object.
    core::ROBOTCONT_CLASS* o = rc.get();
    openRecord(this, o ? &o->gameObject() : nullptr, rb.get());
}

bool LastingBeamGun::beginStep(eng::Vec2& origin) {
    if (!laserOn || !laser) return false;
    origin = muzzle();
    restartAt(origin);
    prepareTrace(rb.get(), rc.get());
    beam.laser = laser.get();
    return true;
}

void LastingBeamGun::removeWeap() {
    if (dropped()) return;
    switchOff();
    closeRecord();
    dropFromHand();
}

void LastingBeamGun::OnDisable() {
    WEAPON_CLASS::OnDisable();
    // However it went (dropped, its object switched off), nothing of the beam stays behind.
    switchOff();
    closeRecord();
}

void LastingBeamGun::OnDestroy() {
    closeRecord();
    destroyTip();
}

}  // namespace weapons::beams
