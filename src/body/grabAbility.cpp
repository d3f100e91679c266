/*
 * Runs one hand's grip in three stages: a repeating probe, a hold renewed each physics step, and a
 * release. traceLaser casts a line, counts hits in numGrab and, once a target qualifies, stores
 * its body, object and pull force before closeGrip hooks up the hinge. FixedUpdate then wears the
 * hinge down and pulls on the held body, choosing the kind of pull by grabType. Broken joints,
 * lost targets and hands with no active blocks all end in removeGrab, which throws or frees the
 * held thing before it unhooks the hinge.
 */
#include "body/grabAbility.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "body/grabbablePiece.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "core/GAME_STATE.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace body {

namespace {

using core::PhysicsLayers;

// Null while there is no game state; the helpers below then report both switches off and
// difficulty 0.
const core::GAME_STATE* gameState() { return core::GAME_STATE::instance.get(); }
bool newGrabType() { return gameState() && gameState()->NEW_GRABTYPE; }
bool breakGrab() { return gameState() && gameState()->BREAK_GRAB; }
int difficulty() { return gameState() ? gameState()->difficultySetting : 0; }

bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }
// Guards the three-entry difficulty tables against an index outside 0 to 2.
bool validDifficulty(int d) { return d >= 0 && d < 3; }

// The team whose fighter layer (by name) is this layer, or -1.
int teamOfFighterLayer(int layer) {
    for (int team = 0; team < 4; ++team)
        if (eng::LayerMask::NameToLayer(PhysicsLayers::TeamFighterName[team]) == layer) return team;
    return -1;
}

}  // namespace

// ---- Start-up ---------------------------------------------------------------------------------

void grabAbility::Start() {
    distGrab = StartDistGrab;
    active = true;
    if (partRobot* own = GetComponent<partRobot>()) pr = own;
    if (!hjColl) hjColl = GetComponent<eng::HingeJoint2D>();
    if (!hjColl) eng::Log::Warn(BodySettings::LogGrabNoJoint, gameObject().name());

    const int team = teamOfFighterLayer(fighterLayer());
    if (team >= 0) {
        // The hand itself moves to its team's weapon layer; the team is found from the root's
        // layer, so this change does not affect later fighterLayer calls unless the hand is the
        // root.
        const int weaponLayer = eng::LayerMask::NameToLayer(PhysicsLayers::TeamWeaponName[team]);
        if (weaponLayer >= 0) gameObject().setLayer(weaponLayer);
        layerGrab &= ~eng::LayerMask::GetMask({PhysicsLayers::TeamFighterName[team], PhysicsLayers::TeamWeaponName[team]});
    }
    if (!rc) eng::Log::Warn(BodySettings::LogGrabNoController, gameObject().name());
    // The line runs from the hand to what it holds.
    if (eng::render::LineRenderer* line = grabLine.get()) line->reservePositions(2);
    StartRoutine(startUp());
}

eng::Routine grabAbility::startUp() {
    co_await eng::WaitForSeconds{FingerDelay};
    takeFingers();
    // Repaints with the stored colour, since a colour set before the fingers were taken had no
    // renderers to go to.
    setFingerColor(colFinger);
    const float period = probePeriod();
    // The first probe comes 0.6 to 0.7 s after start; the random part keeps hands that start
    // together from probing in step.
    if (period > 0.f)
        InvokeRepeating(BodySettings::CallGrabProbe, eng::Random::Range(0.f, FirstProbeJitter), period,
                        [this] { grabProbe(); });
    co_await eng::WaitForSeconds{LineColourDelay};
    if (eng::render::LineRenderer* line = grabLine.get()) {
        eng::Color c = spHand ? spHand->color() : eng::Color::white();
        if (newGrabType()) c = eng::Color::clear();
        line->setColors(c, c);
    }
}

int grabAbility::fighterLayer() const {
    // The match manager puts only the fighter's root on its team layer.
    eng::Transform* root = rc ? rc->transform().root() : transform().root();
    return root->gameObject().layer();
}

// The period also sets how fast a streak builds: three probes span 0.36 s for a human, but 10 s
// for a computer at difficulty 0.
float grabAbility::probePeriod() const {
    core::ROBOTCONT_CLASS* c = rc.get();
    if (!c) return 0.f;
    if (c->getHuman()) return HumanProbePeriod;
    const int d = difficulty();
    return validDifficulty(d) ? ComputerProbePeriod[d] : 0.f;
}

void grabAbility::takeFingers() {
    // A kind without hand parts (the snake) has no fingers to paint.
    partRobot* hand = rc ? rc->getHandPart(main1 ? 0 : 1) : nullptr;
    if (!hand) return;
    for (size_t k = 0; k < spFinger.size(); ++k) {
        const auto i = static_cast<size_t>(FingerBlocks[k]);
        // A hand with fewer blocks leaves the matching finger unset, and paintFingers skips it.
        if (i < hand->bloc.size())
            if (parts* block = hand->bloc[i].get()) spFinger[k] = block->sp;
    }
}

// ---- Fingers and line -------------------------------------------------------------------------

void grabAbility::setFingerColor(eng::Color32 colour) {
    colFinger = colour;
    paintFingers(0);
}

void grabAbility::paintFingers(int red) {
    for (int k = 0; k < static_cast<int>(spFinger.size()); ++k)
        if (eng::render::SpriteRenderer* sp = spFinger[static_cast<size_t>(k)].get())
            sp->setColor(k < red ? eng::Color::red() : colFinger.toColor());
}

void grabAbility::showLine(bool on) {
    if (eng::render::LineRenderer* line = grabLine.get()) line->setEnabled(on);
}

void grabAbility::updateLine() {
    eng::render::LineRenderer* line = grabLine.get();
    if (!line) return;
    line->setPositionCount(2);
    line->SetPosition(0, transform().position());
    // The held object comes first because for a building it is the gripped block, while the body
    // belongs to the whole piece.
    if (eng::GameObject* held = grabbedColl.get()) line->SetPosition(1, held->transform().position());
    else if (eng::RigidBody2D* body = grabRb.get()) line->SetPosition(1, body->position());
}

// ---- Probing ----------------------------------------------------------------------------------

void grabAbility::grabProbe() {
    if (!gameObject().activeInHierarchy()) return;
    const eng::Vec2 u = transform().up();
    const eng::Vec2 d = rc ? rc->getDirection() : eng::Vec2{};
    // The average is not normalised, so the reach depends on the angle. With the hand's up at (0,
    // 1) and the stick at (1, 0) it is (0.5, -0.5), and a probe length of 3 reaches about 2.1
    // units; a unit stick pointing down the hand gets the full 3.
    const eng::Vec2 dir = isZero(d) ? -u : (d - u) / 2.f;
    traceLaser(transform().position(), dir, distGrab);
}

void grabAbility::traceLaser(eng::Vec2 origin, eng::Vec2 direction, float length) {
    if (partRobot* hand = pr.get(); hand && hand->blocActive <= 0) {
        canHaveWeapon = false;
        return;
    }
    core::ROBOTCONT_CLASS* c = rc.get();
    if (!c || !active || grabbed) return;
    if ((main1 ? c->getNumFinger1() : c->getNumFinger2()) < 1) return;
    const eng::Vec2 stick = c->getDirection();
    if (isZero(stick) || c->isPunching()) return;

    const eng::RaycastHit2D hit = eng::Physics2D::Linecast(origin, origin + direction * length, layerGrab);
    if (!hit || !hit.rigidbody) {
        rayLayer = -1;
        numGrab = 0;
        distGrab = eng::Mathf::Clamp(distGrab - MissShrink, MinDistGrab, MaxDistGrab);
        paintFingers(0);
        return;
    }

    eng::GameObject& piece = hit.collider->gameObject();
    const int layer = piece.layer();
    numGrab += 1;
    // Written on each hit, before any grip closes, so it describes a held thing only while grabbed
    // is true.
    grabType = layer;
    if (PhysicsLayers::isWeaponLayer(layer)) return;
    // A far first hit on a new layer does not count: at distance 2 the streak runs 0, 1, 2, 3 and
    // closes on the fourth probe. At 1.5 or nearer the first hit counts, and a fighter is gripped
    // on the third.
    if (layer != rayLayer && hit.distance > NearHit) {
        numGrab = 0;
        paintFingers(0);
    } else {
        paintFingers(std::min(numGrab, 3));
    }

    bool closed = false;
    if (PhysicsLayers::isFighterLayer(layer)) {
        if (!newGrabType()) distGrab = std::min(distGrab + FighterProbeGrowth, MaxDistGrab);
        if (numGrab >= GripStreak) {
            // The difficulty factor comes after the clamp and can go below the minimum: a hit at
            // 1.2 gives 36, which a computer at difficulty 0 cuts to 18.
            force = eng::Mathf::Clamp(hit.distance * FighterForcePerUnit, FighterForceMin, FighterForceMax);
            if (!c->getHuman()) {
                const int d = difficulty();
                if (validDifficulty(d)) force *= ComputerForceFactor[d];
            }
            breakForceRatio = FighterBreakRatio;
            // The controller is looked for on the piece's direct parent only. If there is none the
            // grip still closes, but the pull and the throw of the held fighter are skipped.
            eng::Transform* parent = piece.transform().parent();
            rc_grab = parent ? parent->gameObject().GetComponent<core::ROBOTCONT_CLASS>() : nullptr;
            grabRb = hit.rigidbody;
            grabbedColl = &piece;
            closed = true;
        }
    } else if (layer == PhysicsLayers::Building) {
        distGrab = StartDistGrab;
        // Raising the streak to 3 lets this same probe go on to close the grip.
        if (hit.distance < NearHit) numGrab = GripStreak;
        grabbablePiece* building = piece.GetComponent<grabbablePiece>();
        if (numGrab >= GripStreak && building) {
            if (!building->canBeGrabbed()) {
                numGrab = 0;
                if (eng::render::SpriteRenderer* sp = spFinger[0].get()) sp->setColor(colFinger.toColor());
                return;
            }
            // The block nearest to the hit is what the hand holds. A piece with no block left is
            // not taken at all (so it is neither owned nor moved to the weapon layer).
            eng::Transform* nearest = nullptr;
            // Squared distances are enough for finding the smallest; on a tie the earlier child
            // stays.
            float best = 0.f;
            for (eng::Transform* child : piece.transform().children()) {
                const float d2 = (child->position() - hit.point).sqrMagnitude();
                if (!nearest || d2 < best) {
                    nearest = child;
                    best = d2;
                }
            }
            if (!nearest) return;
            grabRb = hit.rigidbody;
            breakForceRatio = BuildingBreakRatio;
            force = eng::Mathf::Clamp(hit.distance * BuildingForcePerUnit, 0.f, BuildingForceMax);
            grabBuilding = building;
            // A piece that already has an owner keeps its owner and layer. grabType was read
            // before the layer change and stays 8, which is what FixedUpdate and removeGrab test
            // for a building.
            if (!building->hasOwner()) {
                building->addOwner(c);
                const int team = teamOfFighterLayer(fighterLayer());
                if (team >= 0) building->setLayer(eng::LayerMask::NameToLayer(PhysicsLayers::TeamWeaponName[team]));
            }
            grabbedColl = &nearest->gameObject();
            closed = true;
        }
    }

    if (!closed) {
        rayGrab = &piece;
        rayLayer = layer;
        return;
    }
    closeGrip();
}

// Expects the caller to have filled in the target fields. Without a hinge it clears them again and
// leaves grabbed false, so probing goes on.
void grabAbility::closeGrip() {
    eng::HingeJoint2D* hj = hjColl.get();
    if (!hj) {
        grabRb.reset();
        grabbedColl.reset();
        rc_grab.reset();
        grabBuilding.reset();
        return;
    }
    // Recorded after any move to the team's weapon layer, because holdingLost ends the grip as
    // soon as the held object's layer differs from this.
    grabLayer = grabbedColl ? grabbedColl->layer() : -1;
    paintFingers(3);
    hj->setEnabled(true);
    hj->setAutoConfigureConnectedAnchor(true);
    hj->setBreakForce(HoldBreakForce);
    hj->setConnectedBody(grabRb.get());
    hj->setAnchor(HoldAnchor);
    grabbed = true;
    updateLine();
    showLine(true);
}

// ---- Holding ----------------------------------------------------------------------------------

bool grabAbility::holdingLost() const {
    // A grip counts as lost when its body or object is gone, inactive or no longer simulated, or
    // when something else has changed the object's layer.
    const eng::RigidBody2D* body = grabRb.get();
    const eng::GameObject* held = grabbedColl.get();
    return !body || !body->gameObject().activeInHierarchy() || !body->simulated() || !held ||
           !held->activeInHierarchy() || held->layer() != grabLayer;
}

void grabAbility::FixedUpdate() {
    if (!grabbed) return;
    eng::HingeJoint2D* hj = hjColl.get();
    if (partRobot* hand = pr.get(); hand && hand->blocActive <= 0) {
        showLine(false);
        if (hj) hj->setBreakForce(0.f);
        removeGrab();
        return;
    }
    // A grip worn below nothing by contacts has broken, whether or not the joint still acts.
    if (!hj || hj->breakForce() < 0.f || hj->broken()) {
        removeGrab();
        return;
    }
    updateLine();
    // Wear builds up over time: at ratio 0.99 the starting 99999 is down to about 36600 after 100
    // steps, while a building's ratio of 1 keeps it unchanged.
    hj->setBreakForce(hj->breakForce() * breakForceRatio);
    core::ROBOTCONT_CLASS* c = rc.get();
    const eng::Vec2 stick = c ? c->getDirection() : eng::Vec2{};
    // Zero does not meet the below-zero test above, so the release comes from the joint breaking,
    // through OnJointBreak2D or the broken() test in a later step. Weapons stay held with the
    // stick released.
    if (isZero(stick) && grabType != WeaponGrab) hj->setBreakForce(0.f);

    if (holdingLost()) {
        hj->setBreakForce(0.f);
        removeGrab();
        return;
    }
    if (!c) return;
    if (rc_grab && PhysicsLayers::isFighterLayer(grabType)) {
        // A computer at difficulty 0 keeps its hold on a fighter but does not pull.
        if (c->getHuman() || difficulty() > 0) pullFighter();
    } else if (grabType == BuildingGrab) {
        pullBuilding();
    }
}

void grabAbility::pullFighter() {
    core::ROBOTCONT_CLASS* c = rc.get();
    core::ROBOTCONT_CLASS* held = rc_grab.get();
    if (!c || !held) return;
    const float arm = main1 ? c->getDiff1BrasNoLimit() : c->getDiff2BrasNoLimit();
    const eng::Vec2 r = transform().right() * arm;
    if (eng::RigidBody2D* chest = c->getCorps()) {
        const eng::Vec2 v = chest->velocity();
        // A chest or arm vector of almost no length has no usable angle, so the recoil is applied
        // in that case as well.
        if (v.magnitude() < TinyLength || r.magnitude() < TinyLength || eng::Mathf::Angle(v, r) < RecoilAngle)
            chest->AddForce(r * (-RecoilShare * force));
    }
    // The sign of the arm value picks the side. With arm 40, force 36 and a ratio of 0.5, each of
    // the three bodies gets 720, while the recoil of 2160 ignores the ratio.
    const eng::Vec2 pull = r * (force * c->getRatioHp());
    for (eng::RigidBody2D* body : {held->getCorps(), held->getVentre(), held->getBassin()})
        if (body) body->AddForce(pull);
}

void grabAbility::pullBuilding() {
    core::ROBOTCONT_CLASS* c = rc.get();
    grabbablePiece* building = grabBuilding.get();
    eng::GameObject* held = grabbedColl.get();
    eng::HingeJoint2D* hj = hjColl.get();
    if (!c || !hj) return;
    // The gripped block must still be a direct child of the building; once it is detached, the
    // grip ends.
    if (!building || !held || held->transform().parent() != &building->transform()) {
        hj->setBreakForce(0.f);
        removeGrab();
        return;
    }
    const float arm = main1 ? c->getDiff1BrasNoLimit() : c->getDiff2BrasNoLimit();
    // The sign is dropped because the stick alone gives the direction here: arm -120 counts as 90,
    // so force 10 and a unit stick push with 900, and the chest gets the exact opposite.
    const float l = std::min(std::fabs(arm), BuildingArmAngleMax);
    const eng::Vec2 push = c->getDirection() * (force * l);
    if (eng::RigidBody2D* chest = c->getCorps()) chest->AddForce(-push);
    if (eng::RigidBody2D* body = grabRb.get()) body->AddForce(push);
}

// ---- Release ----------------------------------------------------------------------------------

void grabAbility::removeGrab() {
    // Several paths can end the same grip, so this test together with clearing grabbed below makes
    // the throw happen once.
    if (!grabbed) return;
    showLine(false);
    numGrab = 0;
    paintFingers(0);
    grabbed = false;
    eng::HingeJoint2D* hj = hjColl.get();
    // Replaces the zero or worn-down value the grip ended with.
    if (hj) hj->setBreakForce(eng::Mathf::Infinity);

    // Runs before the hinge is unhooked. A weapon grip matches neither branch and only has its
    // joint released.
    if (PhysicsLayers::isFighterLayer(grabType)) throwFighter();
    else if (grabType == BuildingGrab) releaseBuilding();

    if (hj) {
        if (hj->connectedBody()) {
            hj->setConnectedBody(nullptr);
            hj->setEnabled(false);
        }
        hj->setUseLimits(true);
        hj->setLimits(0.f, 0.f);
    }
    paintFingers(0);
}

void grabAbility::throwFighter() {
    core::ROBOTCONT_CLASS* c = rc.get();
    float s = HumanThrow;
    if (c && !c->getHuman()) {
        const int d = difficulty();
        if (validDifficulty(d)) s = ComputerThrow[d];
    }
    const eng::Vec2 out = transform().up() * s;
    // Changes the existing speed instead of replacing it: with the hand's up at (0, 1) and a human
    // holder, (3, 0) becomes (3, -25).
    if (core::ROBOTCONT_CLASS* held = rc_grab.get())
        for (eng::RigidBody2D* body : {held->getCorps(), held->getBassin(), held->getVentre()})
            if (body) body->setVelocity(body->velocity() - out);
    rc_grab.reset();
    if (!c) return;
    if (eng::RigidBody2D* hand = main1 ? c->getMain1() : c->getMain2())
        hand->AddForce(hand->up() * HandKick, eng::ForceMode2D::Impulse);
}

void grabAbility::releaseBuilding() {
    core::ROBOTCONT_CLASS* c = rc.get();
    if (grabbablePiece* building = grabBuilding.get()) {
        building->removeOwner(c);
        // Restoring waits until no owner is left, so a piece someone else still owns is not
        // scheduled.
        if (!building->hasOwner()) {
            building->scheduleRestore(RestoreDelay);
            building->canBeDestroyed = false;
        }
    }
    grabBuilding.reset();
    if (eng::RigidBody2D* body = grabRb.get()) {
        body->gameObject().setLayer(PhysicsLayers::Building);
        // Replaces the piece's speed, so motion gained while held is lost; without a controller it
        // is set to zero.
        body->setVelocity(c ? c->getDirPower() * BuildingThrow : eng::Vec2{});
    }
}

// ---- Contacts ---------------------------------------------------------------------------------

void grabAbility::OnCollisionEnter2D(const eng::Collision2D& collision) {
    const float speedSq = collision.relativeVelocity.sqrMagnitude();
    if (grabbed) {
        if (rc_grab && PhysicsLayers::isFighterLayer(grabType))
            if (eng::HingeJoint2D* hj = hjColl.get()) hj->setBreakForce(hj->breakForce() - ContactBreakPerSpeedSq * speedSq);
        return;
    }
    if (breakGrab() && collision.gameObject && PhysicsLayers::isFighterLayer(collision.gameObject->layer()) &&
        speedSq > BreakGrabSpeedSq)
        numGrab = 0;
}

void grabAbility::OnJointBreak2D(eng::Joint2D* joint) {
    // Breaks of other joints on this object are ignored.
    if (joint && joint == hjColl.get()) removeGrab();
}

}  // namespace body
