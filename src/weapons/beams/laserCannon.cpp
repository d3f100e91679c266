#include "weapons/beams/laserCannon.h"

#include "core/ROBOTCONT_CLASS.h"
#include "core/laserData.h"
#include "core/laserManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/beams/BeamAttach.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace weapons::beams {

namespace {
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
}

void laserCannon::Start() {
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    ThrownWeapon::loadClipFor(*this, laserSFXAddress, laserSFX);
}

void laserCannon::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    BeamAttach::faceHand(transform(), rb.get(), handBody);
    attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchCharge(); });
    drawOverHand(sp.get());
    BeamAttach::passOwnSide(layerLaser, explosion.get(), owner);
}

void laserCannon::onPunchCharge() {
    if (fired || dropped()) return;
    fired = true;
    fireLaser();
    Invoke(kRemoveWeap, DropDelay, [this] { removeWeap(); });
}

void laserCannon::fireLaser() {
    laserOn = true;
    if (eng::render::LineRenderer* line = laserLine.get()) line->gameObject().SetActive(true);
    ThrownWeapon::playOnce(laserSFX, SoundVolume);
    core::ROBOTCONT_CLASS* o = rc.get();
    laser = core::laserManager::open(this, o ? &o->gameObject() : nullptr, rb.get());
}

eng::Vec2 laserCannon::beamDirection() const { return -transform().up(); }

void laserCannon::FixedUpdate() {
    if (!laserOn || !laser) return;
    const eng::Vec2 origin = shotPoint ? shotPoint->transform().position() : transform().position();
    // Refilled in place: the record keeps its room from step to step.
    laser->points.clear();
    laser->points.push_back(origin);
    beam.layerLaser = layerLaser;
    beam.layerLaserMirror = layerLaserMirror;
    beam.laser = laser.get();
    beam.line = laserLine.get();
    beam.tip = explosion.get();
    beam.tipParticles = psExp.get();
    beam.body = rb.get();
    beam.owner = rc.get();
    beam.recoil = BeamTrace::Recoil::OwnerStickDown;
    beam.plainPush = pushforceMax;
    beam.pushforce = pushforce;
    beam.knockback = knockback;
    beam.tipTags = true;
    traceLaser(beam, origin, beamDirection(), BeamLength, 0);
    if (eng::RigidBody2D* own = rb.get()) own->setAngularDrag(BeamAngularDamping);
    pushforce = forceGraf.Evaluate(i) * pushforceMax;
    i += LifeStep;
    // The same width at both ends: the multiplier over the line's flat curve (no new curve).
    if (eng::render::LineRenderer* line = laserLine.get()) line->setWidthMultiplier(forceGraf.Evaluate(i) * WidthShare);
}

void laserCannon::unregister() {
    core::laserManager::close(laser);
}

void laserCannon::removeWeap() {
    if (dropped()) return;
    laserOn = false;
    if (eng::GameObject* tip = explosion.get()) tip->SetActive(false);
    unregister();
    dropFromHand();
}

void laserCannon::OnDisable() {
    WEAPON_CLASS::OnDisable();
    // However it went (dropped, its object switched off), nothing of the beam stays behind.
    laserOn = false;
    if (eng::GameObject* tip = explosion.get()) tip->SetActive(false);
    unregister();
}

void laserCannon::OnDestroy() {
    unregister();
    if (eng::GameObject* tip = explosion.get()) eng::Destroy(tip);
}

}  // namespace weapons::beams
