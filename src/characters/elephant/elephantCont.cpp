/*
 * Drives the elephant from a few shared values: dirMemo keeps the last stick direction, timeGround
 * counts down the grounded steps, and punching, dash and bodyFrozen carry a punch between its
 * timers. A punch sets up a trunk whip or a whole-body throw, FixedUpdate moves the bodies while
 * punching holds, endPunch stops that, and the later re-arm undoes the freeze and the head's
 * invincibility. The same physics step charges and holds the water jet. Facing runs on its own
 * repeating timer and keeps joints, tusk and hip angles on one side.
 */
#include "characters/elephant/elephantCont.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "body/abstractLife.h"
#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "characters/common/CreatureSettings.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

using CreatureSettings::call;

namespace {

bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

}  // namespace

elephantCont::elephantCont() {
    protocol.death = DeathForm::vitalPart;
    protocol.strikeTime = PunchTime;
    protocol.rearmTime = RearmTime;
    // No difficulty scaling.
    protocol.speedFactors({1.f, 1.f, 1.f});
}

core::ROBOTLIFE_CLASS* elephantCont::getRobotLife() { return rl.get(); }

void elephantCont::Awake() {
    if (eng::PolygonCollider2D* tusk = pcDef.get()) defPoint = tusk->points();
    // A short list leaves the missing bodies out of the contract (they answer none).
    if (Trunk.size() < TrunkSegments)
        eng::Log::Error(typeName(), ": the trunk has ", Trunk.size(), " segments, ", TrunkSegments, " are needed");
    for (const auto* legs : {&rbLegFront, &rbLegBack})
        if (legs->size() < LegPairBodies)
            eng::Log::Error(typeName(), ": a leg pair has ", legs->size(), " bodies, ", LegPairBodies, " are needed");
}

// ---- Start -----------------------------------------------------------------------------------------

void elephantCont::scheduleCreatureSteps() {
    timeGround = StartGroundTime;
    if (eng::RigidBody2D* belly = rbVentre.get()) {
        const float x = belly->position().x;
        // Left of x = 0 the elephant faces right, and right of it faces left, so it looks toward
        // the middle. At exactly 0 it takes the right-facing pose and dirMemo keeps its value.
        poseForSide(x <= 0.f);
        if (x < 0.f) {
            setFacing(true);
            dirMemo = {1.f, 0.f};
        } else if (x > 0.f) {
            setFacing(false);
            dirMemo = {-1.f, 0.f};
        }
    }
    // The hips are measured from the rotations poseForSide has just set, so this must follow it.
    // setFacing(true) returns early on a fresh elephant, whose side is already right, and would
    // leave the hips unadjusted.
    rebaseHips();
    scheduleChargeReady();
    InvokeRepeating(CreatureSettings::CallFaceSide, FacePeriod, FacePeriod, [this] { faceSide(); });
}

void elephantCont::scheduleChargeReady() {
    Invoke(CreatureSettings::CallChargeReady, eng::Random::Range(ChargeDelayMin, ChargeDelayMax),
           [this] { chargeReady(); });
}

void elephantCont::releaseBodies() {
    if (body::abstractLife* life = rl.get())
        for (eng::RigidBody2D* rb : life->getAllRb())
            if (rb) rb->setConstraints(eng::Constraints2D::None);
}

// ---- Facing ----------------------------------------------------------------------------------------

void elephantCont::faceSide() {
    if (!readyToFight) return;
    eng::RigidBody2D* h = rbHead.get();
    if (!h) return;
    // Lying at -90 degrees the head's up axis is (1, 0), which reads as right; at 90 it is (-1,
    // 0), left. An exactly vertical head keeps the present side.
    const float x = h->up().x;
    if (x > 0.f) setFacing(true);
    else if (x < 0.f) setFacing(false);
}

void elephantCont::mirrorTusk(bool mirror) {
    eng::PolygonCollider2D* tusk = pcDef.get();
    if (!tusk) return;
    // Starting from the stored outline, not the current one, makes repeated calls harmless: (1, 2)
    // mirrors to (1, -2) each time and never flips back.
    std::vector<eng::Vec2> points = defPoint;
    if (mirror)
        for (eng::Vec2& p : points) p.y = -p.y;
    tusk->setPoints(std::move(points));
}

void elephantCont::setFacing(bool right) {
    if (right == facingRight) return;
    facingRight = right;
    const float s = right ? 1.f : -1.f;
    if (eng::render::SpriteRenderer* eye = spEye.get()) faceEye(*eye, EyeRight, right);
    if (eng::HingeJoint2D* neck = hjNeck.get()) {
        const eng::Vec2 a = neck->connectedAnchor();
        neck->setConnectedAnchor({NeckAnchorRightX * s, a.y});
    }
    if (eng::FixedJoint2D* weld = hjDefence.get()) weld->setAnchor({TuskAnchorRight.x, TuskAnchorRight.y * s});
    if (eng::render::SpriteRenderer* tusk = spDefence.get()) tusk->setFlipY(!right);
    mirrorTusk(!right);
    rebaseHips();
}

void elephantCont::poseForSide(bool right) {
    eng::RigidBody2D* belly = rbVentre.get();
    if (!belly) return;
    const float cx = belly->position().x;
    eng::RigidBody2D* lying[3] = {rbVentre.get(), rbBassin.get(), rbHead.get()};
    // Left-facing example with the belly at x = 4: a body at x = 3 moves to 5, and a leg at 350
    // degrees is first read as -10, then mirrored to 10. The tusk starts from 0 and ends at 180.
    // The belly itself stays in place, so cx holds for the whole loop.
    for (eng::RigidBody2D* rb : gameObject().GetComponentsInChildren<eng::RigidBody2D>(true)) {
        const eng::Vec2 p = rb->position();
        float r = rb->rotation();
        if (std::find(std::begin(lying), std::end(lying), rb) != std::end(lying)) r = -LyingAngle;
        else if (rb == rbDefence.get()) r = 0.f;
        else if (r > 180.f) r -= 360.f;
        if (right) rb->SetTransform(p, r);
        else rb->SetTransform({2.f * cx - p.x, p.y}, rb == rbDefence.get() ? 180.f - r : -r);
    }
}

void elephantCont::rebaseHips() {
    const float centre = facingRight ? -LyingAngle : LyingAngle;
    for (const auto& ref : hjHips) {
        eng::HingeJoint2D* hip = ref.get();
        eng::RigidBody2D* own = hip ? hip->attachedRigidbody() : nullptr;
        eng::RigidBody2D* to = hip ? hip->connectedBody() : nullptr;
        if (!own || !to) continue;
        // Facing right, the centre is -90. A raw angle of 280 gives (280 + 90) / 360 = 1.03,
        // rounded to one turn, so the reference becomes 360 and the thigh reads as -80, close to
        // its hanging angle.
        const float raw = to->rotation() - own->rotation();
        const float turns = 360.f * std::round((raw - centre) / 360.f);
        if (hip->referenceAngle() != turns) hip->setReferenceAngle(turns);
    }
}

// ---- Jet and indicator -----------------------------------------------------------------------------

eng::GameObject* elephantCont::jet() const {
    const body::abstractLife* life = rl.get();
    if (!life || life->footPropulse.empty()) return nullptr;
    eng::AreaEffector2D* area = life->footPropulse.front().get();
    return area ? &area->gameObject() : nullptr;
}

bool elephantCont::jetActive() const {
    const eng::GameObject* j = jet();
    return j && j->activeSelf();
}

void elephantCont::setJet(bool on) {
    if (eng::GameObject* j = jet(); j && j->activeSelf() != on) j->SetActive(on);
}

bool elephantCont::indicatorShown() const {
    const body::abstractLife* life = rl.get();
    const eng::render::ParticleSystem* ps = life ? life->psIndic.get() : nullptr;
    return ps && ps->gameObject().activeSelf();
}

void elephantCont::setIndicator(bool on) {
    body::abstractLife* life = rl.get();
    eng::render::ParticleSystem* ps = life ? life->psIndic.get() : nullptr;
    if (ps && ps->gameObject().activeSelf() != on) ps->gameObject().SetActive(on);
}

bool elephantCont::trunkIntact() const {
    const body::partRobot* trunk = prTrunk.get();
    if (!trunk) return false;
    // Until its blocks are cut the trunk is whole.
    return !trunk->initialised() || trunk->liveBlockCount() >= TrunkAlive;
}

void elephantCont::chargeReady() {
    const body::grabAbility* g = grab[0].get();
    // No new timer starts once the indicator shows; startTrunkStrike starts the next one when it
    // spends the charge.
    if (trunkIntact() && !(g && g->grabbed)) {
        setIndicator(true);
        return;
    }
    scheduleChargeReady();
}

// ---- Punch -----------------------------------------------------------------------------------------

void elephantCont::punch() {
    if (!isAlive() || !readyToFight || !canPunch) return;
    Invoke(CreatureSettings::CallEndStrike, PunchTime, [this] { endPunch(); });
    Invoke(CreatureSettings::CallRearmPunch, RearmTime, [this] { rearmPunch(); });
    canPunch = false;
    onPunch.invoke();
    // dash is cleared here and not at the re-arm, so it still tells rearmPunch and paintCue which
    // kind of punch they are finishing. startBodyStrike may set it again below.
    dash = false;
    punching = true;
    dirPunch = dirMemo * speedDash;
    if (trunkIntact()) startTrunkStrike();
    else startBodyStrike();
}

void elephantCont::startTrunkStrike() {
    if (eng::RigidBody2D* tip = trunkTip()) tip->setFreezeRotation(true);
    if (!indicatorShown()) return;
    setJet(true);
    // With the charge at zero, the release check in FixedUpdate does not cut off a jet fired by a
    // punch while the stick is up.
    waterCharge = 0.f;
    setIndicator(false);
    scheduleChargeReady();
}

void elephantCont::startBodyStrike() {
    // Only a grounded throw is a dash. Clearing timeGround spends the footing, so another dash
    // needs a new ground contact or a setGroundTime call.
    if (timeGround > 0) {
        dash = true;
        if (body::partRobot* h = prHead.get()) h->invincible = true;
        timeGround = 0;
    }
    eng::RigidBody2D* belly = rbVentre.get();
    // Replaces the stick direction set in punch: the throw follows the belly's up axis, and a
    // missing belly gives a zero push.
    dirPunch = (belly ? belly->up() : eng::Vec2{}) * speedDash2;
    freezeBody(true);
    setIndicator(false);
}

void elephantCont::freezeBody(bool frozen) {
    bodyFrozen = frozen;
    const eng::Constraints2D c = frozen ? eng::Constraints2D::FreezeRotation : eng::Constraints2D::None;
    for (eng::RigidBody2D* rb : {rbVentre.get(), rbBassin.get(), rbHead.get(), rbDefence.get()})
        if (rb) rb->setConstraints(c);
}

// Ends the velocity drive and frees the trunk tip's rotation, but leaves a frozen body and an
// invincible head as they are until rearmPunch.
void elephantCont::endPunch() {
    punching = false;
    unPunching = true;
    Invoke(CreatureSettings::CallEndPullBack, protocol.pullBackTime, [this] { endPullBack(); });
    if (eng::RigidBody2D* tip = trunkTip()) tip->setConstraints(eng::Constraints2D::None);
}

void elephantCont::setFingerColor(eng::Color32 colour) { paintCue(colour); }

void elephantCont::paintCue(eng::Color32 colour) {
    // dash outlives the strike, so both the waiting and the ready colour of a body dash go to the
    // tusk, and those of other punches to the grabbing fingers.
    if (dash) {
        if (eng::render::SpriteRenderer* tusk = spDefence.get()) tusk->setColor(eng::Color::FromBytes(colour.r, colour.g, colour.b, colour.a));
        return;
    }
    if (body::grabAbility* g = grab[0].get()) g->setFingerColor(colour);
}

void elephantCont::rearmPunch() {
    canPunch = true;
    if (dash) {
        if (body::partRobot* h = prHead.get()) h->invincible = false;
    }
    // The bodies a trunk-lost punch froze are freed whether or not it was a dash.
    if (bodyFrozen) freezeBody(false);
    paintCue(FingerReady);
}

// ---- Physics step -----------------------------------------------------------------------------------

void elephantCont::FixedUpdate() {
    eng::RigidBody2D* belly = rbVentre.get();
    eng::RigidBody2D* pelvis = rbBassin.get();
    eng::RigidBody2D* tip = trunkTip();
    if (punching) {
        if (dash) {
            // The push is added on every step, so a dash gains speed as long as punching lasts,
            // whereas the trunk's velocity below is set outright.
            for (eng::RigidBody2D* rb : {belly, pelvis})
                if (rb) rb->setVelocity(rb->velocity() + dirPunch);
        } else {
            // With the default speedDash of 50 and the stick at (1, 0), the tip moves at 50, the
            // trunk's root at -25, and a grounded belly and pelvis each gain 1.5 per step.
            if (tip) tip->setVelocity(dirPunch);
            if (eng::RigidBody2D* root = entry(Trunk, 0)) root->setVelocity(dirPunch * TrunkRootShare);
            if (timeGround >= 1)
                for (eng::RigidBody2D* rb : {belly, pelvis})
                    if (rb) rb->setVelocity(rb->velocity() + dirPunch * BodyFollowShare);
        }
    }
    const bool down = dirPlayer.y < DownStick;
    // Held down from zero, the charge reaches 50 after 50 steps; the 51st makes it 51, switches
    // the jet on and is clamped back to 50. If the jet goes off while the stick stays down, one
    // more grounded step passes 50 again and relights it.
    if (trunkIntact() && timeGround >= 1 && !jetActive() && down) {
        waterCharge += 1.f;
        if (waterCharge > MaxCharge) setJet(true);
    }
    if (waterCharge > 0.f && !down) {
        setJet(false);
        waterCharge = 0.f;
    }
    waterCharge = std::clamp(waterCharge, 0.f, MaxCharge);
    // getCorps and getVentre both return the belly, so at the default waterPush it receives 400
    // upward per step and the pelvis 200.
    if (jetActive() && down)
        for (eng::RigidBody2D* rb : {getCorps(), getVentre(), getBassin()})
            if (rb) rb->AddForce({0.f, waterPush});
    // The count runs on below zero while airborne; the guard stops it at the smallest int, since
    // going past that is undefined in C++.
    if (timeGround > std::numeric_limits<int>::min()) --timeGround;
    if (!isZero(dirPlayer)) dirMemo = dirPlayer;
    // A centred stick gives 0, which also makes the arm turn from getDiff1BrasNoLimit zero.
    angleHead = (tip && !isZero(dirPlayer)) ? eng::Mathf::SignedAngle(tip->up() * -1.f, dirPlayer) : 0.f;
}

// ---- Death -----------------------------------------------------------------------------------------

void elephantCont::loseMainPart() { vitalPartDeath(); }

void elephantCont::hideOnVitalDeath() {
    if (eng::render::SpriteRenderer* eye = spEye.get()) eye->setEnabled(false);
    // The death cancels the re-arm, which would have freed what the last punch froze.
    if (bodyFrozen) freezeBody(false);
    // A death in the middle of a dash would otherwise leave the head invincible.
    if (body::partRobot* h = prHead.get()) h->invincible = false;
    setJet(false);
    setIndicator(false);
}

}  // namespace characters
