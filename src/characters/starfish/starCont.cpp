/*
 * Drives the starfish's head and tentacles, from the curled start pose through steering and
 * punching to the vital death. Each physics step holds the pose until its timer ends, whips while
 * a punch lasts, then lets the stick move the gaze and, once the fight is on, the head. The last
 * non-zero stick is kept in dirMemo, which the choice of main tentacle, the gaze and the punch
 * share. The tentacle lists run in parallel, one index per tentacle, and tentacleCount bounds the
 * loops over them.
 */
#include "characters/starfish/starCont.h"

#include <algorithm>
#include <limits>
#include <string>

#include "body/BlockState.h"
#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/common/CreatureSettings.h"
#include "characters/common/blockLoss.h"
#include "characters/starfish/starLife.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

namespace {

// An exact test, used to keep vectors without a direction out of the angle calculations.
bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

// Turns a body about its centre by `degrees` (counter-clockwise).
void turn(eng::RigidBody2D* rb, float degrees) {
    if (rb) rb->setRotation(rb->rotation() + degrees);
}

// An index outside the list, such as the -1 of a failed choice, gives null instead of reading past
// the end, so callers test the result.
template <class T>
T* at(const std::vector<eng::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].get() : nullptr;
}

constexpr const char* kCurlBig = "curlBigSegments";
constexpr const char* kCurlMid = "curlMidSegments";
constexpr const char* kCurlSmall = "curlSmallSegments";
constexpr const char* kEndStartPose = "endStartPose";

}  // namespace

starCont::starCont() {
    protocol.death = DeathForm::vitalPart;
    protocol.strikeTime = PunchTime;
    protocol.rearmTime = RearmTime;
}

// ---- Contract ------------------------------------------------------------------------------------

int starCont::tentacleCount() const {
    // The shortest list decides: seven lists of 5 and one of 4 give 4 tentacles, and a fifth entry
    // elsewhere is ignored.
    const size_t n = std::min({bigTent.size(), midTent.size(), smallTent.size(), hjbigTent.size(), hjmidTent.size(),
                               hjsmallTent.size(), grabs.size(), smallTentParts.size()});
    return static_cast<int>(n);
}

eng::RigidBody2D* starCont::pick(const std::vector<eng::Ref<eng::RigidBody2D>>& set) const {
    // Bounded by the whole tentacles as well as by the set, so an extra entry in one longer list
    // is not drawn.
    const int n = std::min(static_cast<int>(set.size()), tentacleCount());
    if (n <= 0) return headEye.get();
    return set[static_cast<size_t>(eng::Random::Range(0, n))].get();
}

int starCont::handTentacle() {
    // The hand prefers a tentacle that holds nothing. When none qualifies it falls back to the
    // main one, and the final clamp turns a main tentacle of -1 into index 0.
    int i = getMainTent(1);
    if (i == -1) i = mainTent;
    return std::max(i, 0);
}

eng::RigidBody2D* starCont::getMain1() {
    if (tentacleCount() == 0) return headEye.get();
    return at(smallTent, handTentacle());
}

body::grabAbility* starCont::getGrab(int) {
    if (tentacleCount() == 0) return nullptr;
    return at(grabs, handTentacle());
}

core::ROBOTLIFE_CLASS* starCont::getRobotLife() { return rl.get(); }

void starCont::setGroundColl(eng::Vec2 point) {
    groundPoint = point;
    // Counted down once per physics step before it is read. After a single contact the steps see
    // 99, 98 and so on: the upward push lasts 39 steps (99 to 61) and the full drive 99 steps (99
    // to 1).
    timeGround = GroundSteps;
}

// ---- The main tentacle ---------------------------------------------------------------------------

bool starCont::holds(int i) const {
    const body::grabAbility* g = at(grabs, i);
    return g && g->grabbed;
}

int starCont::tipBlocks(int i) const {
    const body::partRobot* p = at(smallTentParts, i);
    return p ? p->blocActive : 0;
}

int starCont::getMainTent(int skipGrabbing) {
    float best = FirstBestScore;
    int result = -1;
    const eng::RigidBody2D* head = headEye.get();
    const int n = tentacleCount();
    for (int i = 0; i < n; ++i) {
        const eng::RigidBody2D* tip = at(smallTent, i);
        const eng::Vec2 reach = tip && head ? tip->position() - head->position() : eng::Vec2{};
        // With no remembered direction each angle is 0 and the scores tie, so the lowest
        // qualifying index wins.
        const float a = isZero(dirMemo) || isZero(reach) ? 0.f : eng::Mathf::Angle(dirMemo, reach);
        const int blocks = tipBlocks(i);
        // A holder is settled before any score counts: with skipGrabbing 0 the first one found
        // ends the search, even if its tip has no blocks left.
        if (holds(i)) {
            if (skipGrabbing == 0) return i;
            continue;
        }
        // Lower is better, so a sturdy tip can beat a better aimed one: 30 degrees with 5 blocks
        // scores 30 / 5.1, about 5.9, against 20 / 2.1, about 9.5, for 20 degrees with 2 blocks.
        // The bias also keeps the division valid at zero blocks, which can be chosen before the
        // fight starts.
        const float score = a / (static_cast<float>(blocks) + BlockBias);
        if ((!readyToFight || blocks > 0) && score < best) {
            best = score;
            result = i;
        }
    }
    return result;
}

// ---- Start ---------------------------------------------------------------------------------------

void starCont::scheduleCreatureSteps() {
    const int n = tentacleCount();
    const size_t longest = std::max({bigTent.size(), midTent.size(), smallTent.size(), hjbigTent.size(), hjmidTent.size(),
                                     hjsmallTent.size(), grabs.size(), smallTentParts.size()});
    if (n == 0 || static_cast<size_t>(n) != longest)
        eng::Log::Error("starCont: the tentacle lists of '", gameObject().name(), "' are not all of one length (", n, " to ",
                        longest, "); only the first ", n, " tentacles are used");
    // The three curls are due at about 0.02, 0.04 and 0.06 seconds, long before the pose ends at
    // 1.8.
    Invoke(kEndStartPose, StartPoseTime, [this] { endStartPose(); });
    if (eng::RigidBody2D* head = headEye.get()) {
        // Until the stick moves, the remembered direction points from the head's side toward x =
        // 0. A head exactly at 0 leaves dirMemo unchanged.
        const float x = head->position().x;
        if (x < 0.f) dirMemo = {1.f, 0.f};
        else if (x > 0.f) dirMemo = {-1.f, 0.f};
    }
    Invoke(kCurlBig, CurlStep, [this] { curlBigSegments(); });
}

// Each segment turns so that its joint sits at its upper limit.
void starCont::curl(const std::vector<eng::Ref<eng::RigidBody2D>>& segments, const std::vector<eng::Ref<eng::HingeJoint2D>>& joints) {
    // At an angle of 10 with an upper limit of 45 the segment turns by -35, clockwise, which
    // raises the joint angle to 45.
    const int n = tentacleCount();
    for (int k = 0; k < n; ++k) {
        eng::HingeJoint2D* j = at(joints, k);
        if (!j) continue;
        // The hinge's angle falls as its own body turns counter-clockwise.
        turn(at(segments, k), j->jointAngle() - j->limits().max);
    }
}

void starCont::curlBigSegments() {
    curl(bigTent, hjbigTent);
    // The next set waits one CurlStep, so its joint angles are read after the roots have turned
    // rather than before.
    Invoke(kCurlMid, CurlStep, [this] { curlMidSegments(); });
}

void starCont::curlMidSegments() {
    curl(midTent, hjmidTent);
    Invoke(kCurlSmall, CurlStep, [this] { curlSmallSegments(); });
}

void starCont::curlSmallSegments() { curl(smallTent, hjsmallTent); }

void starCont::releaseBodies() {
    if (core::ROBOTLIFE_CLASS* life = getRobotLife())
        for (eng::RigidBody2D* body : life->getAllRb()) body->setConstraints(eng::Constraints2D::None);
}

// ---- Physics step ----------------------------------------------------------------------------------

void starCont::FixedUpdate() {
    // Refreshed before whip and steer, which both compare it with SmallHead. The head part's scale
    // comes first, the head body's stands in when there is no part.
    if (const body::partRobot* p = headPr.get()) sizeHead = p->transform().localScale().x;
    else if (const eng::RigidBody2D* h = headEye.get()) sizeHead = h->transform().localScale().x;
    if (!startPos) holdStartPose();
    if (punching) whip();
    // The floor stops the counter from overflowing however long the starfish stays off the ground.
    if (timeGround > std::numeric_limits<int>::min()) --timeGround;
    if (!isZero(dirPlayer)) {
        // Written only for a non-zero stick, so releasing the stick keeps the last direction for a
        // punch. This and the gaze already work before the fight starts; steering does not.
        dirMemo = dirPlayer;
        followStick();
    }
    if (timeGround > FirmGround)
        if (eng::RigidBody2D* h = headEye.get()) h->AddForce({0.f, forceGround});
    if (!isZero(dirPlayer) && readyToFight) steer();
}

// Every tentacle but the first held curled at its root joint's lower limit, its middle
// following the root and its tip bending after them.
void starCont::holdStartPose() {
    const int n = tentacleCount();
    for (int k = 1; k < n; ++k) {
        eng::HingeJoint2D* joint = at(hjbigTent, k);
        eng::RigidBody2D* root = at(bigTent, k);
        eng::RigidBody2D* mid = at(midTent, k);
        eng::RigidBody2D* tip = at(smallTent, k);
        // The pose needs the joint and all three segments; a tentacle lacking one is skipped
        // whole.
        if (!joint || !root || !mid || !tip) continue;
        // How far the root joint is from its lower limit, the way the pose counts it.
        const float off = joint->limits().min - joint->jointAngle();
        // With a lower limit of -40 and an angle of -10, off is -30: the root turns 30
        // counter-clockwise and its joint angle falls to -40.
        turn(root, -off);
        const float t = eng::Mathf::SignedAngle(root->up() * -1.f, mid->up());
        // A t of 180 means the middle points the same way as the root. From 100 the middle turns
        // by 30 to 130, then by 39 to 169, where the limit of 160 stops it short of swinging past.
        if (std::fabs(t) < MidFollowLimit) turn(mid, MidFollowShare * t);
        const float s = eng::Mathf::SignedAngle(mid->up(), tip->up());
        // The tip takes its share of the root's correction, not of its own bend: an off of -30
        // turns it by -9.
        if (s > TipBendLimit) turn(tip, MidFollowShare * off);
    }
}

void starCont::whip() {
    eng::RigidBody2D* head = headEye.get();
    if (!head) return;
    const bool beamOn = rl && rl->laserOn;
    const int n = tentacleCount();
    for (int i = 0; i < n; ++i) {
        eng::RigidBody2D* tip = at(smallTent, i);
        if (!tip) continue;
        // Measured against the live remembered stick, while the thrust below uses dirPunch, fixed
        // when the strike began. Turning the stick during a punch therefore changes the whip but
        // not the thrust.
        const float p = eng::Mathf::SignedAngle(dirMemo, tip->position() - head->position());
        if (sizeHead > SmallHead) {
            if (eng::RigidBody2D* mid = at(midTent, i)) mid->AddTorque(p * forcePunch, eng::ForceMode2D::Impulse);
            tip->AddTorque(p * forcePunch, eng::ForceMode2D::Impulse);
        }
        if (beamOn) continue;
        const eng::Vec2 v = head->velocity();
        // Tested once per tentacle with a tip, so five tips can give a slow head five thrusts in
        // one step. The squared limit of 250 is a speed of about 15.8; above it, only a head more
        // than 45 degrees off course is still pushed.
        if (v.sqrMagnitude() < ThrustSpeedSq || eng::Mathf::Angle(v, dirPunch) > ThrustOffCourse)
            head->AddForce(dirPunch * forcePunchHead);
    }
}

// The eye looks toward the stick: its sprites ease toward the stick's side of the head.
void starCont::followStick() {
    eng::render::SpriteRenderer* eye0 = spEye[0].get();
    if (!eye0) return;
    // Cancels the eye's rotation in the world: an eye turned 30 degrees counter-clockwise gives
    // -30, so the stick's direction can be used as a local offset.
    const float toLocal = eng::Mathf::SignedAngle(eye0->transform().up(), {0.f, 1.f});
    const eng::Vec2 look = eng::Vec2::Rotate(dirMemo, toLocal);
    eng::Transform& t0 = eye0->transform();
    // Averaging with the target halves the gap each step: with distEye 1 the eye goes from 0 to
    // 0.5, 0.75, 0.875.
    t0.setLocalPosition((t0.localPosition() + look * distEye) / 2.f);
    if (eng::render::SpriteRenderer* eye1 = spEye[1].get()) {
        eng::Transform& t1 = eye1->transform();
        t1.setLocalPosition((t1.localPosition() + look * (distEye / 2.f)) / 2.f);
    }
}

void starCont::tagTips() {
    const int n = tentacleCount();
    for (int i = 0; i < n; ++i) {
        eng::RigidBody2D* tip = at(smallTent, i);
        if (!tip) continue;
        const std::string_view want = i == mainTent ? body::BodySettings::DamageTag : body::BodySettings::FighterPartTag;
        eng::GameObject& go = tip->gameObject();
        // The tag is written only when it differs, since this runs on each steering step.
        if (go.tag() != want) go.setTag(std::string(want));
    }
}

void starCont::steer() {
    eng::RigidBody2D* head = headEye.get();
    if (!head || tentacleCount() == 0) return;
    // A failed choice left -1; restarting from 0 gives the lines below a valid index, and the test
    // further down chooses again if that tip has no blocks.
    if (mainTent == -1) mainTent = 0;
    eng::RigidBody2D* tip = at(smallTent, mainTent);
    const eng::Vec2 reach = tip ? tip->position() - head->position() : eng::Vec2{};
    angleHead = isZero(reach) ? 0.f : eng::Mathf::Angle(reach, dirPlayer);
    tagTips();
    bool otherHolds = false;
    for (int i = 0; i < tentacleCount(); ++i)
        if (i != mainTent && holds(i)) otherHolds = true;
    // The main tentacle is kept even when another points better. It changes when its tip has no
    // blocks, or when it is empty while another holds something, in which case getMainTent(0)
    // picks a holder.
    if (tipBlocks(mainTent) <= 0 || (!holds(mainTent) && otherHolds)) mainTent = getMainTent(0);
    // The further the main tip is off the stick, the harder the pull: forceHead 100 and 90 degrees
    // off give 190, or 95 once the ground count has run out.
    head->AddForce(dirPlayer * ((forceHead + angleHead) * (timeGround < 1 ? 0.5f : 1.f)));
    if (mainTent == -1) return;
    eng::RigidBody2D* main = at(smallTent, mainTent);
    if (!main) return;
    if (sizeHead > SmallHead) {
        const float w = eng::Mathf::SignedAngle(main->position() - head->position(), dirPlayer);
        // The second term damps the turn. With the default factors, 20 degrees off at an angular
        // velocity of 100 gives 20 * 50 - 100 * 0.2 = 980.
        head->AddTorque(w * speedTorque - head->angularVelocity() * ratioCounterTorque);
    }
    if (eng::render::SpriteRenderer* marker = spIndic.get()) marker->transform().setPosition(main->position());
}

// ---- Losses and death -------------------------------------------------------------------------------

void starCont::loseMainPart() {
    if (!isAlive()) return;
    const body::partRobot* part = headPr.get();
    // Seven active blocks keep the starfish alive and six do not. Without a head part the first
    // call leads straight to the death.
    if (part && part->blocActive >= HeadAliveBlocks) return;
    vitalPartDeath();
}

void starCont::beforeVitalDeath() {
    const int n = tentacleCount();
    for (int k = 0; k < n; ++k) {
        if (eng::HingeJoint2D* j = at(hjbigTent, k)) j->setEnabled(false);
        if (body::grabAbility* g = at(grabs, k)) {
            g->removeGrab();
            // An inactive grab also no longer counts as holding when starLife decides whether to
            // arm the beam.
            g->active = false;
        }
    }
}

void starCont::hideOnVitalDeath() {
    if (eng::render::SpriteRenderer* eye = spEye[2].get()) eye->setEnabled(false);
}

// Never below zero: a negative thrust would throw the head away from the punch.
void starCont::reduceSpeed() {
    // The thrust falls by a fixed amount, 200 to 120, 40, then 0, while the whip loses 4 percent
    // of what remains each time.
    forcePunchHead = std::max(0.f, forcePunchHead - PunchHeadLoss);
    forcePunch *= PunchShare;
}

bool starCont::loseHead() const {
    return blocksDestroyed(headPr.get(), EyeBlocks);
}

}  // namespace characters
