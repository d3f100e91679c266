/*
 * Runs the blower mine from arming to burning out. Arming starts the lifetime countdown, the
 * launch switches the blower on, and each physics step carries the active blower along. The first
 * collision sets `connected` and pins the mine; later ones are ignored. The blower is a separate
 * object once loosed at start, so switching off and destroying must handle it explicitly.
 */
#include "weapons/thrown/flowMine.h"

#include "body/BodySettings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/LooseObject.h"
#include "weapons/thrown/ThrownSettings.h"

namespace weapons {

namespace {
const std::string kDetonate(ThrownSettings::CallDetonate);
const std::string kAfterThrow(ThrownSettings::CallAfterThrow);
const std::string kUnlock(ThrownSettings::CallUnlockRotation);
}  // namespace

flowMine::flowMine() {
    WeapType = core::WeaponId::flow;
    handSideOffset = HandSideOffset;
    weaponSideOffset = WeaponSideOffset;
    throwing.speed = ThrowSpeed;
    throwing.gravityScale = FlightGravity;
    throwing.mass = ThrownMass;
    throwing.neutralDelay = NeutralDelay;
}

void flowMine::Start() {
    ThrownWeapon::Start();
    if (eng::GameObject* s = souffle.get()) setLoose(*s);
}

// Goes by the collider because removeWeap clears `GigaDrill` during the launch; the collider stays
// on, so the gate stays shut. Without a collider no punch gets through.
bool flowMine::throwGate() const {
    const eng::Collider2D* c = cl.get();
    return c && !c->enabled();
}

void flowMine::prepareLaunch() {
    ThrownWeapon::prepareLaunch();
    Invoke(kDetonate, Lifetime, [this] { detonate(); });
}

void flowMine::launchFromHand() {
    ThrownWeapon::launchFromHand();
    if (eng::RigidBody2D* body = rb.get()) body->setMass(ThrownMass);
    // Placed before it is switched on, so it does not start pushing from a stale position.
    placeSouffle();
    if (eng::GameObject* s = souffle.get()) s->SetActive(true);
    Invoke(kAfterThrow, AfterThrowDelay, [this] { afterThrow(); });
}

void flowMine::removeWeap() {
    if (!beginDrop()) return;
    releaseHand();
    GigaDrill = false;
    // The launch has already set the velocity along the old minus up axis, so this half turn
    // points the up axis, and the blower with it, along the flight.
    if (eng::RigidBody2D* body = rb.get()) body->setRotation(body->rotation() + DropTurn);
}

void flowMine::FixedUpdate() {
    if (eng::GameObject* s = souffle.get(); s && s->activeSelf()) placeSouffle();
}

void flowMine::placeSouffle() {
    eng::GameObject* s = souffle.get();
    if (!s) return;
    const eng::Vec2 at = transform().position() + SouffleDistance * transform().up();
    // A blower with a body is moved through that body, so physics and transform agree.
    if (auto* body = s->GetComponent<eng::RigidBody2D>()) body->SetTransform(at, transform().rotation());
    else s->transform().setPositionAndRotation(at, transform().rotation());
}

void flowMine::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (connected) return;
    connected = true;
    if (eng::HingeJoint2D* hinge = hjConnect.get()) {
        hinge->setConnectedBody(collision.rigidbody);
        hinge->setEnabled(true);
    }
    touchedObject = collision.gameObject;
    normalDir = stickNormal(collision);
    if (eng::RigidBody2D* body = rb.get()) {
        const bool onFighter = collision.gameObject && collision.gameObject->tag() == body::BodySettings::FighterPartTag;
        if (!onFighter) body->setRotation(standingAngle(normalDir));
        body->setVelocity({});
        body->setAngularVelocity(0.f);
        body->setFreezeRotation(true);
    }
    Invoke(kUnlock, UnlockDelay, [this] { unlockRotation(); });
    // Placed after the turn, so it blows along the new up axis. Switching it on also covers a
    // touch between arming and launch, when the collider is on but the blower is not.
    placeSouffle();
    if (eng::GameObject* s = souffle.get()) s->SetActive(true);
}

void flowMine::unlockRotation() {
    // Lifts the rotation freeze from the collision; the hinge stays enabled, so the mine can now
    // swing about it.
    if (eng::RigidBody2D* body = rb.get()) body->setConstraints(eng::Constraints2D::None);
}

void flowMine::detonate() {
    gameObject().SetActive(false);
    if (eng::GameObject* s = souffle.get()) s->SetActive(false);
}

void flowMine::OnDestroy() {
    // A blower still parented goes with its parent; a loose one would outlive the mine.
    if (eng::GameObject* s = souffle.get(); s && !s->transform().parent()) eng::Destroy(s);
}

}  // namespace weapons
