/*
 * Takes a mine through throwing, sticking, triggering and going off. The first collision goes to
 * stick, which sets `connected` and remembers the object touched; a later one with a different
 * object sets `touchEnnemy` and schedules detonateByType, which picks the effect from the weapon
 * type. The explosion is prepared at start and waits until detonate places and activates it, while
 * fire and ice are spread from their templates at the moment they are needed.
 */
#include "weapons/thrown/mine.h"

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/LooseObject.h"
#include "weapons/thrown/ElementSpread.h"
#include "weapons/thrown/ThrownSettings.h"

namespace weapons {

namespace {
const std::string kStopSpin(ThrownSettings::CallStopSpin);
const std::string kDetonateByType(ThrownSettings::CallDetonateByType);
}  // namespace

mine::Charge mine::chargeOf(core::WeaponId type) {
    using core::WeaponId;
    switch (type) {
        case WeaponId::mine:
        case WeaponId::AG_Mine: return Charge::Blast;
        case WeaponId::mineFire:
        case WeaponId::AG_mineFire: return Charge::Fire;
        case WeaponId::mineIce:
        case WeaponId::AG_mineIce: return Charge::Ice;
        // Any other type has no charge, and detonateByType then leaves the mine as it is.
        default: return Charge::None;
    }
}

mine::mine() {
    WeapType = core::WeaponId::mine;
    handSideOffset = HandSideOffset;
    weaponSideOffset = WeaponSideOffset;
    throwing.speed = ThrowSpeed;
    throwing.scaleFactor = ThrowScale;
    throwing.neutralDelay = NeutralDelay;
}

void mine::Start() {
    ThrownWeapon::Start();
    const Charge charge = chargeOf(WeapType);
    // Ice needs no explosion object, as spreadIce never uses one. An explosion that is already set
    // is kept.
    if ((charge == Charge::Blast || charge == Charge::Fire) && explosionTemplate && !explosion) {
        explosion = looseCopy(explosionTemplate);
    }
    if (eng::render::SpriteRenderer* indicator = spIndic.get()) indicator->setColor(col);
}

void mine::launchFromHand() {
    // The gravity is the mine's own: an anti-gravity mine flies straight.
    throwing.gravityScale = gravity;
    ThrownWeapon::launchFromHand();
}

void mine::removeWeap() {
    if (!beginDrop()) return;
    releaseHand();
}

void mine::FixedUpdate() {
    eng::RigidBody2D* body = rb.get();
    // The limit is about 54.8 units per second, and the factor is what remains: a speed of 60
    // (squared 3600) drops to 18 in one step.
    if (body && body->velocity().sqrMagnitude() > MaxSpeedSq) body->setVelocity(body->velocity() * MaxSpeedKeep);
}

void mine::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!connected) {
        stick(collision);
        return;
    }
    // Further contacts with the object it is stuck to do not count, and once triggered it cannot
    // schedule a second detonation.
    if (touchEnnemy || collision.gameObject == touchedObject.get()) return;
    touchEnnemy = true;
    Invoke(kDetonateByType, TriggerDelay, [this] { detonateByType(); });
    setEnabled(false);
    if (eng::render::SpriteRenderer* indicator = spIndic.get()) indicator->setColor(SetOffColour);
}

void mine::stick(const eng::Collision2D& collision) {
    connected = true;
    if (eng::HingeJoint2D* hinge = hjConnect.get()) {
        // To the touched body, or to a fixed point of the world when it has none (the ground).
        hinge->setConnectedBody(collision.rigidbody);
        hinge->setEnabled(true);
    }
    touchedObject = collision.gameObject;
    normalDir = stickNormal(collision);
    if (eng::RigidBody2D* body = rb.get()) {
        // Nothing in this class lifts the freeze again, so the mine keeps the angle set next
        // instead of swinging on its hinge.
        body->setFreezeRotation(true);
        body->setRotation(standingAngle(normalDir));
        body->setVelocity({});
    }
    Invoke(kStopSpin, StopSpinDelay, [this] { stopSpin(); });
}

void mine::stopSpin() {
    if (eng::RigidBody2D* body = rb.get()) body->setAngularVelocity(0.f);
}

void mine::detonateByType() {
    switch (chargeOf(WeapType)) {
        case Charge::Blast: detonate(ExplosionScale); break;
        case Charge::Fire:
            detonate(FireExplosionScale);
            // The mine is already inactive here, but its position can still be read. The sound has
            // been played by detonate, so spreadFire plays none.
            spreadFire();
            break;
        case Charge::Ice: spreadIce(); break;
        case Charge::None: break;
    }
}

void mine::detonate(float scale) {
    exploded = true;
    if (eng::GameObject* ex = explosion.get()) {
        // Unparented first, so that the local scale below is also its world scale and switching
        // the mine off does not switch the explosion off with it.
        ex->transform().SetParent(nullptr);
        ex->transform().setPosition(transform().position());
        ex->transform().setLocalScale({scale, scale});
        ex->SetActive(true);
    }
    gameObject().SetActive(false);
    playOnce(explodeSFX, ExplodeVolume);
}

void mine::spreadFire() {
    ElementSpread::fire(elementalExplosion, fireTemplate, transform().position(), FireScale, FireRadius);
}

void mine::spreadIce() {
    ElementSpread::ice(elementalExplosion, iceTemplate, transform().position(), IceRadius);
    // Ice does not pass through detonate, so it has to switch the mine off and play the sound
    // itself.
    gameObject().SetActive(false);
    playOnce(explodeSFX, ExplodeVolume);
}

void mine::OnDestroy() {
    // An explosion without a parent is not destroyed along with the mine, whether it went off or
    // not.
    if (eng::GameObject* ex = explosion.get(); ex && !ex->transform().parent()) eng::Destroy(ex);
}

}  // namespace weapons
