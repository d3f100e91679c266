/*
 * Counts down a ball's energy in the hand, throws it, then flies it by the owner's stick while
 * springs pull it back. The throw is made in two timed steps, and each of them gives up if the
 * ball has been dropped in between. Once `Launch` is set, `time` rises with every physics step and
 * with every counted hit, so hitting shortens the flight; at its limit the ball is removed.
 * Removal sets off the blast, fire or ice that belongs to `WeapType`, using the blast object made
 * ready in `Start`.
 */
#include "weapons/reach/metalball.h"

#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/SoundManager.h"
#include "core/particleManager.h"
#include "core/soundReceip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/LooseObject.h"
#include "weapons/WeaponSettings.h"
#include "weapons/thrown/ElementSpread.h"

namespace weapons {

namespace {
constexpr double kTinyLengths = 1e-15;
constexpr float kDegrees = 57.29577951308232f;
std::string call(std::string_view name) { return std::string(name); }

// The unsigned angle between two vectors in degrees; 0 when either is about zero.
float angleBetween(eng::Vec2 a, eng::Vec2 b) {
    // Worked in double, with a single root for both lengths: (3, 0) and (0, 4) give sqrt(9 * 16) =
    // 12, a cosine of 0 and so 90 degrees.
    const double lengths = std::sqrt(static_cast<double>(a.sqrMagnitude()) * static_cast<double>(b.sqrMagnitude()));
    if (lengths < kTinyLengths) return 0.f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    const double c = std::clamp((static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(c)) * kDegrees;
}
}  // namespace

metalball::metalball() { WeapType = core::WeaponId::metalBall; }

void metalball::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset);
    drawOverHand(sp.get());
}

void metalball::Start() {
    InvokeRepeating(call(WeaponSettings::CallSpendEnergy), EnergyPeriod, EnergyPeriod, [this] { spendEnergy(); });
    // The ice ball gets no blast object, because its removal only spreads ice.
    if (WeapType != core::WeaponId::metalBallIce && explosionPrefab && !explosion) {
        if (eng::GameObject* ex = looseCopy(explosionPrefab)) explosion = ex;
    }
    // A Mega ball with handling above the limit starts with changed mass and handling; the timer
    // later restores the handling, not the mass.
    if (WeapType == core::WeaponId::metalBallMega && maniement > MegaHandlingLimit) {
        if (eng::RigidBody2D* body = rb.get()) body->setMass(body->mass() * MegaStartMassFactor);
        maniement = MegaStartHandling;
        Invoke(call(WeaponSettings::CallRestoreHandling), RestoreHandlingDelay, [this] { restoreHandling(); });
    }
    energyLevel = StartEnergy;
}

void metalball::spendEnergy() {
    --energyLevel;
    // The level has to fall below zero, so a level of 3 lasts four ticks: 2, 1, 0, -1. Cancelling
    // the repeat then keeps the launch from being queued again.
    if (energyLevel >= 0) return;
    CancelInvoke(call(WeaponSettings::CallSpendEnergy));
    Invoke(call(WeaponSettings::CallPrepareLaunch), LaunchDelay, [this] { prepareLaunch(); });
}

void metalball::prepareLaunch() {
    if (dropped()) return;
    // Set before the hinge lets go, so steering forces and the flight count already run during the
    // delay before the throw.
    Launch = true;
    eng::RigidBody2D* body = rb.get();
    const eng::Vec2 s = ownerStick();
    // The throw goes against the ball's up axis, hence the 90 degrees: stick right (1, 0) turns
    // the ball to 90, its up points left and it flies right. A stick at rest keeps the angle it
    // has.
    if (body && s != eng::Vec2{}) body->setRotation(std::atan2(s.y, s.x) * kDegrees + 90.f);
    if (eng::Collider2D* c = cl.get()) c->setEnabled(true);
    Invoke(call(WeaponSettings::CallLaunchFromHand), LaunchDelay, [this] { launchFromHand(); });
    // Holds the angle just set until `launchFromHand` reads the up axis from it.
    if (body) body->setFreezeRotation(true);
}

void metalball::launchFromHand() {
    if (dropped()) return;
    dirTurbo = transform().up();
    // The hinge must let go before the speed is set, or it would hold the ball back at the hand.
    releaseHinge();
    if (eng::RigidBody2D* body = rb.get()) {
        body->setVelocity(dirTurbo * -ThrowSpeed);
        body->setMass(WeapType == core::WeaponId::metalBallMega ? MegaThrownMass : ThrownMass);
    }
}

void metalball::restoreHandling() { maniement = MegaHandling; }

void metalball::invisible() {
    hitsIgnored = true;
    Invoke(call(WeaponSettings::CallEndInvisible), IgnoreHitsTime, [this] { endInvisible(); });
}

void metalball::endInvisible() { hitsIgnored = false; }

void metalball::expireWeapon() {
    // Clears the pending timers too, so no launch step or energy tick follows the removal.
    CancelInvoke();
    Launch = false;
    removeWeap();
}

void metalball::showWarning() {
    // Called at each step of the warning phase; the check switches the indicator on only when it
    // is off.
    if (eng::GameObject* indicator = spIndic.get(); indicator && !indicator->activeSelf()) indicator->SetActive(true);
}

eng::Vec2 metalball::ownerStick() const {
    core::ROBOTCONT_CLASS* owner = rc.get();
    return owner ? owner->getDirection() : eng::Vec2{};
}

void metalball::FixedUpdate() {
    if (Launch) launchedStep();
    // `launchedStep` has already counted this step, so the ball expires in the same step that
    // reaches the limit.
    if (time >= ExpireSteps) expireWeapon();
    else if (time > WarningAfter) showWarning();
}

void metalball::launchedStep() {
    // Counted before the checks below, so a ball whose hand is gone still expires.
    ++time;
    eng::RigidBody2D* body = rb.get();
    eng::RigidBody2D* h = hand.get();
    if (!body || !h) return;
    const eng::Vec2 handAt = h->position();
    const eng::Vec2 target = handAt + h->transform().up() * dist;
    const eng::Vec2 s = ownerStick();
    const eng::Vec2 v = body->velocity();
    // A ball flying too far off the stick's direction is braked and gets an extra push, on top of
    // the regular one below. A stick at rest gives an angle of 0.
    if (angleBetween(v, s) > TurnAngle) {
        body->AddForce(v * -Brake);
        body->AddForce(s * (TurnShare * maniement));
    }
    body->AddForce(s * maniement);
    const eng::Vec2 at = body->position();
    // Together the two springs pull toward the midpoint of hand and target, at twice the strength
    // of one. With the hand at (0, 0), the target at (0, 4) and the ball at (6, 2), the offsets
    // (6, -2) and (6, 2) add up to (12, 0), a pull straight toward (0, 2).
    body->AddForce((at - target) * -attractForce);
    body->AddForce((at - handAt) * -attractForce);
    // Squared speed against a squared limit; no root is needed.
    vel = v.sqrMagnitude();
    if (vel > SpeedLimitSq) body->setVelocity(v * SpeedDamping);
}

void metalball::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (hitsIgnored) return;
    const eng::GameObject* other = collision.gameObject;
    if (!other) return;
    const float d = collision.relativeVelocity.sqrMagnitude();
    // The collider's own object may carry another tag than the body it belongs to, so it is asked
    // first.
    const std::string& colliderTag = collision.collider ? collision.collider->gameObject().tag() : other->tag();
    // Buildings count only when struck hard enough; `d` is a squared speed, and so is its
    // threshold.
    const bool hit = colliderTag == body::BodySettings::FighterPartTag || colliderTag == body::BodySettings::DamageTag ||
                     other->tag() == body::BodySettings::FlareTag ||
                     (other->layer() == core::PhysicsLayers::Building && d > BuildingHitSq);
    core::particleManager* fx = core::particleManager::instance.get();
    const bool hasPoint = collision.contactCount() > 0;
    const eng::Vec2 point = hasPoint ? collision.GetContact(0).point : transform().position();
    // Anything else, such as ground, costs no flight time and at most throws sparks.
    if (!hit) {
        if (body::BodySettings::isGroundTag(other->tag()) && fx && hasPoint) fx->hitpsActivateAtPos(point.x, point.y, d / GroundSparkDivisor);
        return;
    }
    body::hitEffector* effect = hitEffect.get();
    // While the effect is inactive a contact does nothing further, so it costs no time either.
    if (!effect || !effect->active) return;
    // Tested before `HitCost` is added: the hit that carries `time` past the warning pays the
    // plain cost, and later ones pay both.
    if (time > WarningAfter) time += LateHitCost;
    time += HitCost;
    // Kept for the single fire or ice patch that this hit may set off below.
    elementPos = other->transform().position();
    core::ROBOTCONT_CLASS* owner = rc.get();
    const int ownerLayer = owner ? owner->gameObject().layer() : gameObject().layer();
    effect->fire(point, transform().rotation(), HitForce, ownerLayer, HitSize);
    if (fx) fx->hitpsActivateAtPos(point.x, point.y, d / HitSparkDivisor);
    // Loudness grows with the squared speed: `d` at half of `SoundScale` plays at half of
    // `MaxVolume`, and from `SoundScale` on it stays at the full value.
    if (punchSound) play(punchSound->pick(), eng::Mathf::Clamp(d / SoundScale * MaxVolume, 0.f, MaxVolume));
    if (eng::Random::Range(0, ElementChance) == 0) {
        if (WeapType == core::WeaponId::metalBallIce) iceExplose(true);
        else if (WeapType == core::WeaponId::metalBallFire) fireExplose(true);
    }
}

void metalball::removeWeap() {
    if (!beginDrop()) return;
    if (heldByHand()) grabAb->removeGrab();
    if (eng::RigidBody2D* own = rb.get()) own->gameObject().setLayer(core::PhysicsLayers::DroppedWeapon);
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    hideLine();
    setEnabled(false);
    gameObject().SetActive(false);
    // Passing false spreads the whole set of patches rather than one. Fire adds its patches to a
    // blast, while ice comes without one.
    switch (WeapType) {
        case core::WeaponId::metalBall: explose(BlastScale); break;
        case core::WeaponId::metalBallFire:
            explose(FireBlastScale);
            fireExplose(false);
            break;
        case core::WeaponId::metalBallIce: iceExplose(false); break;
        case core::WeaponId::metalBallMega: explose(MegaBlastScale); break;
        default: break;
    }
    play(exploseSFX, 1.f);
}

void metalball::explose(float scale) {
    eng::GameObject* ex = explosion.get();
    if (!ex) return;
    // Scale and place are set while the object is still to be switched on, so the blast starts
    // where the ball ended.
    ex->transform().setLocalScale({scale, scale});
    ex->transform().setPosition(transform().position());
    ex->SetActive(true);
}

void metalball::fireExplose(bool single) {
    // The minimum keeps a single patch within the list: an empty list yields none.
    const size_t count = single ? std::min<size_t>(1, elementalExplosion.size()) : elementalExplosion.size();
    // All patches of a full spread start at this one point, moved from the ball by the stick: (1,
    // 0) puts them one unit to the right.
    const eng::Vec2 at = transform().position() + ownerStick();
    for (size_t i = 0; i < count; ++i) {
        eng::GameObject* go = ElementSpread::takeFire(firePrefab);
        elementalExplosion[i] = go;
        if (!go) continue;
        go->transform().setLocalScale({FireScale, FireScale});
        // A single patch goes where the ball's last hit stood.
        go->transform().setPosition(single ? elementPos : at);
        go->SetActive(true);
    }
}

void metalball::iceExplose(bool single) {
    const size_t count = single ? std::min<size_t>(1, elementalExplosion.size()) : elementalExplosion.size();
    for (size_t i = 0; i < count; ++i) {
        eng::GameObject* go = ElementSpread::takeIce(IcePrefab);
        elementalExplosion[i] = go;
        if (!go) continue;
        ElementSpread::shapeIce(*go, ElementSpread::IceScaleMin, ElementSpread::IceScaleMax);
        // A full spread scatters the ice at random within `IceRadius` of the ball, unlike fire,
        // which shares one point.
        const eng::Vec2 around = transform().position() + IceRadius * eng::Random::insideUnitCircle();
        go->transform().setPosition(single ? elementPos : around);
        go->SetActive(true);
    }
}

void metalball::play(const std::shared_ptr<const eng::AudioClip>& clip, float volume) const {
    core::SoundManager::playOnce(clip, volume);
}

void metalball::OnDestroy() {
    // The blast object is destroyed here only if it has no parent; one with a parent is left to
    // that parent.
    if (eng::GameObject* ex = explosion.get(); ex && !ex->transform().parent()) eng::Destroy(ex);
    if (body::hitEffector* effect = hitEffect.get()) eng::Destroy(&effect->gameObject());
}

}  // namespace weapons
