/*
 * Fires one traced shot after a delay and plays it out over the following physics steps. The first
 * lit step does the only trace and queues the flings; the later ones only change the line's width
 * and carry the muzzle object towards the tip. `time` both marks that first step and counts the
 * steps shown. A muzzle object without a parent is one that has left the gun, and the ending and
 * destroying code uses this to tell whether it must deal with it.
 */
#include "weapons/beams/sniperLaser.h"

#include <string>

#include "body/BodySettings.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "weapons/WeaponSettings.h"

namespace weapons::beams {

namespace {
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
const std::string kFireLaser(WeaponSettings::CallFireLaser);
const std::string kApplySniperPush(WeaponSettings::CallApplySniperPush);
const std::string kGroundTag(body::BodySettings::GroundTag);
}  // namespace

sniperLaser::sniperLaser() {
    beam.form = BeamTrace::Form::Sniper;
    beam.freezeOnFrontalClash = false;
    beam.recoil = BeamTrace::Recoil::OwnerStickDown;
    beam.tipTags = false;
}

void sniperLaser::onPunchCharge() {
    if (fired || dropped()) return;
    fired = true;
    showAimIndicator();
    Invoke(kFireLaser, FireDelay, [this] { fireLaser(); });
    Invoke(kRemoveWeap, DropDelay, [this] { removeWeap(); });
}

void sniperLaser::showAimIndicator() {
    if (eng::GameObject* indic = indicShot.get()) indic->SetActive(true);
}

void sniperLaser::fireLaser() {
    if (dropped()) return;
    lightBeam(SoundVolume);
    if (eng::GameObject* indic = indicShot.get()) indic->SetActive(false);
}

eng::Vec2 sniperLaser::beamDirection() const {
    return shotPoint ? -shotPoint->transform().up() : -transform().up();
}

void sniperLaser::FixedUpdate() {
    if (!laserOn) return;
    eng::GameObject* shot = shotPoint.get();
    // Detached so that the gun's later movement does not carry the flying shot along.
    if (shot) shot->transform().SetParent(nullptr);
    const eng::Vec2 origin = muzzle();
    eng::render::LineRenderer* line = laserLine.get();
    if (time == 0) {
        prepareTrace(rb.get(), rc.get());
        // The trace only adds to this count, so it has to start from zero.
        beam.flings = 0;
        traceLaser(beam, origin, beamDirection(), BeamLength, 0);
        // Each hit of the shot starts its own fling; every one acts on the last hit.
        pushDir = beam.pushDir;
        for (int k = 0; k < beam.flings; ++k) Invoke(kApplySniperPush, PushDelay, [this] { applySniperPush(); });
    }
    if (eng::RigidBody2D* own = rb.get()) own->setAngularDrag(BeamAngularDamping);
    // Eleven shown steps move `i` on by 11 x 0.08 = 0.88 along the curve.
    i += LifeStep;
    if (line) line->setWidth(line->endWidth(), forceGraf.Evaluate(i) * WidthShare);
    if (shot)
        if (eng::GameObject* tip = explosion.get()) {
            const eng::Vec2 at = shot->transform().position();
            // A fifth of the remaining way each step: from 10 units off, 8 are left, then 6.4, so
            // the shot slows as it nears the tip.
            shot->transform().setPosition(at + (tip->transform().position() - at) * ShotFlight);
        }
    // `time` becomes 11 on the eleventh step, the first value above 10.
    if (++time > ShownSteps) endLine();
}

void sniperLaser::endLine() {
    laserOn = false;
    if (eng::render::LineRenderer* line = laserLine.get()) line->setEnabled(false);
    hideTip();
    // The shot has reached the end of the line and goes with it.
    if (eng::GameObject* shot = shotPoint.get(); shot && !shot->transform().parent()) shot->SetActive(false);
}

void sniperLaser::applySniperPush() {
    // Done before the body is checked, so the tip takes this tag even when nothing is left to
    // fling.
    if (eng::GameObject* tip = explosion.get()) tip->setTag(kGroundTag);
    eng::RigidBody2D* body = beam.rbColl.get();
    if (!body || body->gameObject().isDestroying()) return;
    // Sets the velocity instead of adding to it, so several queued calls leave the body no faster
    // than one.
    body->setVelocity(pushDir * pushforceMax);
}

void sniperLaser::removeWeap() { dropFromHand(); }

void sniperLaser::OnDisable() {
    WEAPON_CLASS::OnDisable();
    if (laserOn) endLine();
    // Also covers a gun whose line had already ended or was never lit.
    hideTip();
}

void sniperLaser::OnDestroy() {
    destroyTip();
    // A detached muzzle object is outside the gun's hierarchy, so it is destroyed separately.
    if (eng::GameObject* shot = shotPoint.get(); shot && !shot->transform().parent()) eng::Destroy(shot);
}

}  // namespace weapons::beams
