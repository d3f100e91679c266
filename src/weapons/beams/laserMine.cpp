#include "weapons/beams/laserMine.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"

namespace weapons::beams {

namespace {
const std::string kStartMineLaser(WeaponSettings::CallStartMineLaser);
const std::string kHideWeapon(WeaponSettings::CallHideWeapon);
}  // namespace

laserMine::laserMine() {
    beam.freezeOnFrontalClash = false;
    beam.recoil = BeamTrace::Recoil::OwnBody;
    beam.tipTags = false;
    WeapType = core::WeaponId::lasermine;
    handSideOffset = HandSideOffset;
    weaponSideOffset = WeaponSideOffset;
    throwing.speed = ThrowSpeed;
    throwing.gravityScale = FlightGravity;
    throwing.neutralDelay = NeutralDelay;
}

void laserMine::Start() {
    ThrownWeapon::Start();
    loadClip(laserSFXAddress, laserSFX);
}

void laserMine::prepareLaunch() {
    fired = true;
    ThrownWeapon::prepareLaunch();
}

void laserMine::removeWeap() {
    // The throw lets go of the hand and the mine flies on; a mine lost from the hand before it
    // was thrown goes as a held weapon goes.
    if (!fired) {
        dropFromHand();
        return;
    }
    if (!beginDrop()) return;
    releaseHand();
}

void laserMine::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // Only a thrown mine sticks: a touch while it is still held (before its collider is off, or
    // in the moment between arming and launch) does not light it in the hand.
    if (connected || !fired || !dropped()) return;
    connected = true;
    Invoke(kStartMineLaser, BeamDelay, [this] { startMineLaser(); });
    if (eng::render::SpriteRenderer* indicator = spIndic.get()) indicator->setColor(StuckColour);
    touchedObject = collision.gameObject;
    normalDir = stickNormal(collision);
    if (eng::RigidBody2D* body = rb.get()) {
        body->setRotation(standingAngle(normalDir));
        body->setVelocity({});
        body->setAngularVelocity(0.f);
        body->setGravityScale(StuckGravity);
        body->setConstraints(eng::Constraints2D::FreezeRotation);
        body->setMass(StuckMass);
    }
    // Pinned to the touched body, or to its place in the world when it has none (the ground); a
    // body already on its way out (a block broken away) is not held.
    eng::RigidBody2D* other = collision.rigidbody;
    if (other && other->gameObject().isDestroying()) return;
    if (eng::HingeJoint2D* hinge = hjConnect.get()) {
        hinge->setConnectedBody(other);
        hinge->setEnabled(true);
    }
}

void laserMine::startMineLaser() {
    if (!isActiveAndEnabled()) return;
    laserOn = true;
    playOnce(laserSFX, SoundVolume);
    if (eng::RigidBody2D* body = rb.get()) body->setConstraints(eng::Constraints2D::None);
    // Its own beam: it clashes with its thrower's beams too.
    openRecord(this, &gameObject(), rb.get());
}

void laserMine::FixedUpdate() {
    if (!laserOn || !laser) return;
    const eng::Vec2 up = transform().up();
    const eng::Vec2 origin = transform().position() + up * BeamStart;
    restartAt(origin);
    prepareTrace(rb.get(), nullptr);
    beam.laser = laser.get();
    beam.plainPush = pushforce;
    beam.pushforce = pushforce;
    traceLaser(beam, origin, up, BeamLength, 0);
    pushforce = forceGraf.Evaluate(i) * pushforceMax;
    ageBeam(rb.get(), LifeStep, WidthShare);
    if (i >= 1.f) stopBeam();
}

void laserMine::stopBeam() {
    laserOn = false;
    setEnabled(false);
    if (eng::render::LineRenderer* line = laserLine.get()) line->gameObject().SetActive(false);
    hideTip();
    Invoke(kHideWeapon, HideDelay, [this] { hideWeapon(); });
    closeRecord();
}

void laserMine::hideWeapon() { gameObject().SetActive(false); }

void laserMine::OnDisable() {
    ThrownWeapon::OnDisable();
    // Switched off or hidden however it went: its beam leaves the registry.
    switchOff();
    closeRecord();
}

void laserMine::OnDestroy() {
    closeRecord();
    destroyTip();
}

}  // namespace weapons::beams
