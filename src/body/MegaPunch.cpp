/*
 * Turns the hand's collisions into pushes, effects and released holds. The contact handler sorts
 * each collision by layer and tag: a fighter is pushed at once, while a ground touch by the second
 * hand only sets groundMove and dirJump, which the next FixedUpdate spends as impulses. The
 * handler measures the blow by the hand part's vel and uses the collision's relative velocity for
 * particle strength and for breaking a hold.
 */
#include "body/MegaPunch.h"

#include "body/BodySettings.h"
#include "body/HandServices.h"
#include "body/partRobot.h"
#include "core/GAME_STATE.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "core/particleManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"

namespace body {

namespace {

void particlesAt(eng::Vec2 p, float strength) {
    if (core::particleManager* effects = core::particleManager::instance.get()) effects->hitpsActivateAtPos(p.x, p.y, strength);
}

bool breakGrab() {
    core::GAME_STATE* state = core::GAME_STATE::instance.get();
    return state && state->BREAK_GRAB;
}

}  // namespace

// Both tests are strict and the speed is squared: with the default 90 the hand must move faster
// than about 9.5 units per second.
bool MegaPunch::cleanBlow(eng::Vec2 handDown, eng::Vec2 velocity, float minRot, float minMagn) {
    return eng::Mathf::Angle(handDown, velocity) < minRot && velocity.sqrMagnitude() > minMagn;
}

// With ratio 1, speed 5 (25 squared, below 26) passes on 0.2, adding 1 unit; speed 6 (36) passes
// on 0.1, adding 0.6.
float MegaPunch::punchShare(eng::Vec2 velocity, float ratio) {
    return ratio * (velocity.sqrMagnitude() < SlowPunchSq ? PunchShareSlow : PunchShareFast);
}

// Changes velocity directly, so heavy and light bodies gain the same speed; missing bodies are
// skipped.
void MegaPunch::pushFighter(core::ROBOTCONT_CLASS& f, eng::Vec2 add) {
    eng::RigidBody2D* bodies[] = {f.getCorps(),  f.getVentre(),  f.getBassin(),  f.getLeg1(),
                                  f.getLeg2(),   f.getFoot1(),   f.getFoot2(),   f.getEpaule1(),
                                  f.getEpaule2(), f.getMain1(), f.getMain2()};
    for (eng::RigidBody2D* b : bodies)
        if (b) b->setVelocity(b->velocity() + add);
}

void MegaPunch::Start() {
    if (core::ROBOTCONT_CLASS* fighter = rc.get()) handBody = main1 ? fighter->getMain1() : fighter->getMain2();
}

// The grab type is the held object's layer, so a held object that is not on a fighter layer stays
// in the hand.
void MegaPunch::releaseHeldFighter() {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    grabAbility* grab = fighter ? fighter->getGrab(main1 ? 0 : 1) : nullptr;
    if (core::PhysicsLayers::isFighterLayer(HandServices::grabType(grab))) HandServices::removeGrab(grab);
}

// Uses pos as the place of the effect, so callers must set it first.
void MegaPunch::fire(float magnitude, float size) {
    HandServices::fireEffector(hitEffect.get(), pos, transform().rotation(), magnitude, gameObject().layer(), size);
}

void MegaPunch::OnCollisionEnter2D(const eng::Collision2D& collision) {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!fighter || !collision.gameObject) return;
    const int layer = collision.gameObject->layer();
    const bool hasPoint = collision.contactCount() > 0;
    const eng::Vec2 point = hasPoint ? collision.GetContact(0).point : eng::Vec2{};
    const partRobot* part = pr.get();
    // Without a part the striking velocity is zero, so no velocity is passed on and no ground dust
    // appears.
    const eng::Vec2 v = part ? part->vel : eng::Vec2{};
    const float relativeSq = collision.relativeVelocity.sqrMagnitude();

    if (core::PhysicsLayers::isFighterLayer(layer)) {
        // The search starts at the parent, so a collider without one counts as no fighter and
        // clears rc_hit.
        eng::Transform* parent = collision.gameObject->transform().parent();
        core::ROBOTCONT_CLASS* hit = parent ? parent->gameObject().GetComponentInParent<core::ROBOTCONT_CLASS>() : nullptr;
        rc_hit = hit;
        if (hit) {
            eng::RigidBody2D* hand = handBody.get();
            const eng::Vec2 down = hand ? hand->up() * -1.f : eng::Vec2{};
            bool release = false;
            if (cleanBlow(down, v, minRotColl, minMagnColl)) {
                pushFighter(*hit, v * (CleanShare * ratioPunchForce));
                pos = point;
                fire(force, CleanSize);
                particlesAt(pos, relativeSq / ParticleDivisor);
                release = true;
            } else {
                // A blow that is not clean still breaks the hold above about 7.1 striking and 17.3
                // relative speed, if the effector is idle and the match setting allows it.
                release = v.sqrMagnitude() > BreakGrabSpeedSq && !HandServices::effectorShowing(hitEffect.get()) &&
                          relativeSq > BreakGrabRelativeSq && breakGrab();
            }
            if (release) releaseHeldFighter();
            // Runs in addition to the clean blow. At ratio 1, a clean punch at speed 10 adds 2
            // units above and 1 here, 3 in all.
            if (main1 && fighter->isPunching()) {
                pos = point;
                const bool onHand = collision.rigidbody &&
                                    (collision.rigidbody == hit->getMain1() || collision.rigidbody == hit->getMain2());
                if (onHand) fire(HandBlockShare * force, HandBlockSize);
                else fire(force, PunchSize);
                pushFighter(*hit, v * punchShare(v, ratioPunchForce));
            }
        }
    } else if (!main1 && fighter->getMain2Mobility() && BodySettings::isGroundTag(collision.gameObject->tag()) && hasPoint) {
        // Further contacts before the next physics step only replace the normal, so they still
        // give one kick.
        groundMove = true;
        dirJump = collision.GetContact(0).normal;
    }
    if (BodySettings::isGroundTag(collision.gameObject->tag()) && v.sqrMagnitude() > GroundDustSpeedSq && hasPoint)
        particlesAt(point, relativeSq / ParticleDivisor);
}

void MegaPunch::FixedUpdate() {
    if (!groundMove) return;
    // Cleared before the fighter check, so a contact is used up even when no kick follows.
    groundMove = false;
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!fighter) return;
    const eng::Vec2 d = fighter->getDirection();
    auto kick = [](eng::RigidBody2D* b, eng::Vec2 impulse) {
        if (b) b->AddForce(impulse, eng::ForceMode2D::Impulse);
    };
    // The pelvis is pushed against the stick and the belly and chest along it: a full stick gives
    // -150 + 450 + 150 = 450 in total, plus 600 along the normal.
    kick(fighter->getBassin(), d * KickPelvis);
    kick(fighter->getVentre(), d * KickBelly);
    kick(fighter->getCorps(), d * KickChest);
    kick(fighter->getBassin(), dirJump * KickNormal);
    kick(fighter->getVentre(), dirJump * KickNormal);
    kick(fighter->getCorps(), dirJump * KickNormal);
}

}  // namespace body
