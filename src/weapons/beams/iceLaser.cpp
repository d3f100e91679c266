#include "weapons/beams/iceLaser.h"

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
const std::string kFireLaser(WeaponSettings::CallFireLaser);
}  // namespace

void iceLaser::Start() {
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    ThrownWeapon::loadClipFor(*this, laserSFXAddress, laserSFX);
}

void iceLaser::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    BeamAttach::faceHand(transform(), rb.get(), handBody);
    attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchCharge(); });
    drawOverHand(sp.get());
    BeamAttach::passOwnSide(layerLaser, explosion.get(), owner);
}

void iceLaser::onPunchCharge() {
    if (fired || dropped()) return;
    fired = true;
    showChargeGlow();
    Invoke(kFireLaser, FireDelay, [this] { fireLaser(); });
    Invoke(kRemoveWeap, DropDelay, [this] { removeWeap(); });
}

void iceLaser::showChargeGlow() {
    if (eng::GameObject* glow = shotPoint.get()) glow->SetActive(true);
}

void iceLaser::fireLaser() {
    if (dropped()) return;
    laserOn = true;
    if (eng::render::LineRenderer* line = laserLine.get()) line->gameObject().SetActive(true);
    ThrownWeapon::playOnce(laserSFX, SoundVolume);
    core::ROBOTCONT_CLASS* o = rc.get();
    laser = core::laserManager::open(this, o ? &o->gameObject() : nullptr, rb.get());
}

eng::Vec2 iceLaser::beamDirection() const { return -transform().up(); }

void iceLaser::FixedUpdate() {
    if (!laserOn || !laser) return;
    const eng::Vec2 origin = shotPoint ? shotPoint->transform().position() : transform().position();
    // Refilled in place: the record keeps its room from step to step.
    laser->points.clear();
    laser->points.push_back(origin);
    beam.form = BeamTrace::Form::Ice;
    beam.layerLaser = layerLaser;
    beam.layerLaserMirror = layerLaserMirror;
    beam.laser = laser.get();
    beam.line = laserLine.get();
    beam.tip = explosion.get();
    beam.tipParticles = nullptr;
    beam.body = rb.get();
    beam.owner = rc.get();
    beam.recoil = BeamTrace::Recoil::OwnerAlways;
    beam.knockback = knockback;
    beam.tipTags = false;
    beam.freezeforce = freezeforce;
    beam.emitterUp = transform().up();
    beam.iceBloc = &iceBloc;
    traceLaser(beam, origin, beamDirection(), BeamLength, 0);
    if (eng::RigidBody2D* own = rb.get()) own->setAngularDrag(BeamAngularDamping);
    i += LifeStep;
    if (eng::render::LineRenderer* line = laserLine.get()) line->setWidthMultiplier(forceGraf.Evaluate(i) * WidthShare);
}

void iceLaser::unregister() {
    core::laserManager::close(laser);
}

void iceLaser::removeWeap() {
    if (dropped()) return;
    laserOn = false;
    if (eng::GameObject* tip = explosion.get()) tip->SetActive(false);
    unregister();
    dropFromHand();
}

void iceLaser::OnDisable() {
    WEAPON_CLASS::OnDisable();
    laserOn = false;
    if (eng::GameObject* tip = explosion.get()) tip->SetActive(false);
    unregister();
}

void iceLaser::OnDestroy() {
    unregister();
    if (eng::GameObject* tip = explosion.get()) eng::Destroy(tip);
}

}  // namespace weapons::beams
