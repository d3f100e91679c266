/*
 * Moves a chain of bodies by pushing its head with forces and turning its links kinematically.
 * Each physics step moves the tongue tip, runs the inherited strike protocol, restores gravity
 * when the floor countdown reaches its mark, pulls the head, then turns the links from the head
 * down. Until readyToFight is set, the pull is skipped and only the head and segment 1 are turned.
 * The countdown is shared with the segments' contact code, which restarts it and switches gravity
 * off. The tongue's tip and lines belong to the life object, so the tongue code checks for them
 * before use.
 */
#include "characters/snake/snakeCont.h"

#include <algorithm>
#include <cmath>

#include "body/BlockState.h"
#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "characters/common/CreatureSettings.h"
#include "characters/common/blockLoss.h"
#include "characters/snake/snakeLife.h"
#include "core/GameManager.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

using CreatureSettings::call;

namespace {

bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

// Turns a body kinematically over the next step (a body whose rotation is frozen stays put).
void turn(eng::RigidBody2D* body, float degrees) {
    // The amount is for this step alone, so callers multiply by the time step first. Segments
    // frozen at spawn are skipped here until releaseBodies clears their constraints.
    if (!body || body->freezeRotation()) return;
    body->MoveRotation(body->rotation() + degrees);
}

eng::Vec2 forward(const eng::RigidBody2D* body) { return body->up() * -1.f; }

}  // namespace

snakeCont::snakeCont() {
    protocol.strikeTime = StrikeTime;
    protocol.pullBackTime = PullBackTime;
    // The snake steers no arms: only its speed follows the difficulty.
    for (size_t d = 0; d < protocol.difficulty.size(); ++d)
        protocol.difficulty[d] = {MIN_SPEED_ARM, MAX_SPEED_ARM, DifficultySpeed[d]};
}

// ---- Contract ------------------------------------------------------------------------------------

eng::RigidBody2D* snakeCont::segment(int i) const {
    // An index outside 0 to 6 gives null, as an empty reference does, so callers test the result
    // before using it.
    return i >= 0 && i < Segments ? rb[static_cast<size_t>(i)].get() : nullptr;
}

body::grabAbility* snakeCont::getGrab(int) { return grab[0].get(); }

core::ROBOTLIFE_CLASS* snakeCont::getRobotLife() { return rl.get(); }

void snakeCont::GravitySet(bool on) {
    for (const auto& r : rb)
        if (eng::RigidBody2D* body = r.get()) body->setGravityScale(on ? 1.f : 0.f);
}

// ---- Start and release -----------------------------------------------------------------------------

void snakeCont::Start() {
    if (eng::RigidBody2D* h = segment(Head)) {
        // The eye looks toward x = 0: a snake starting on the left faces right. At exactly 0 it
        // keeps the facing it has.
        const float x = h->position().x;
        if (x < 0.f) setEyeFacing(true);
        else if (x > 0.f) setEyeFacing(false);
    }
    // The tail starts coiled on the body.
    if (eng::RigidBody2D* body = segment(CoilOn))
        for (int i : CoiledAtSpawn)
            if (eng::RigidBody2D* s = segment(i)) s->setPosition(body->position());
    creatureCont::Start();
}

void snakeCont::scheduleCreatureSteps() {
    Invoke(CreatureSettings::CallHoldSpawnPose, HoldSpawnDelay, [this] { holdSpawnPose(); });
}

void snakeCont::holdSpawnPose() {
    for (int i : HeldAtSpawn)
        if (eng::RigidBody2D* s = segment(i)) s->setConstraints(eng::Constraints2D::FreezeAll);
}

void snakeCont::releaseBodies() {
    // Clears every segment, not only the ones held at spawn, so a constraint put on another
    // segment ends here too.
    for (const auto& r : rb)
        if (eng::RigidBody2D* body = r.get()) body->setConstraints(eng::Constraints2D::None);
}

void snakeCont::setEyeFacing(bool right) {
    if (eng::render::SpriteRenderer* eye = spEye.get()) faceEye(*eye, EyeAt, right);
}

// ---- Physics step --------------------------------------------------------------------------------

void snakeCont::FixedUpdate() {
    driveTongue();
    protocolStep();
    // Tested for equality, so gravity returns as the count passes 75, 25 below the 100 set by a
    // floor contact. Fresh contacts restart the count and keep gravity off.
    if (timeGround == GravityBackAt) GravitySet(true);
    if (!isZero(dirPlayer) && readyToFight) pullHead();
    steerChain();
}

void snakeCont::driveTongue() {
    eng::RigidBody2D* tip = rl ? rl->metalTail.get() : nullptr;
    eng::RigidBody2D* h = segment(Head);
    if (!tip || !h) return;
    // The lash direction stays as it was at the start of the strike, but the head's velocity is
    // read again each step, so the tongue flies relative to a moving head.
    if (punching) tip->setVelocity(dirPunch + h->velocity());
    // The gap shrinks by a fifth each step, 10 to 8 to 6.4, and never quite closes; finishPullBack
    // hides the tip wherever it has got to.
    if (unPunching) tip->MovePosition(tip->position() + (h->position() - tip->position()) * TonguePullBack);
}

void snakeCont::pullHead() {
    eng::RigidBody2D* h = segment(Head);
    if (!h) return;
    const eng::Vec2 u = h->up();
    const eng::RigidBody2D* neck = segment(1);
    const eng::Vec2 w = neck ? neck->velocity() : eng::Vec2{};
    // A slow segment 1 is tested first, so a snake stuck in the air still gets the doubled pull.
    // With speed 10 the force is 20 when slow, 5 when long airborne and 10 otherwise.
    const float pull = w.sqrMagnitude() < SlowSpeedSq ? SlowPull : (timeGround <= LongAirborne ? AirbornePull : 1.f);
    h->AddForce(u * (-speed * pull));
    if (eng::RigidBody2D* tail = segment(Tail)) {
        // The drag acts against the head's forward axis, not the tail's own, and so stretches the
        // chain. With speed 10 it is 9 while the tail points more than 120 degrees from the stick,
        // otherwise 2.
        const float factor = eng::Mathf::Angle(forward(tail), dirPlayer) > TailTurnAngle ? TailTurnFactor : TailFollowFactor;
        tail->AddForce(u * (speed * factor));
    }
    if (dirPlayer.x > 0.f) setEyeFacing(true);
    else if (dirPlayer.x < 0.f) setEyeFacing(false);
}

// Angles are in degrees, counterclockwise positive. Example: a head facing right (0) with a turn
// of -170 meets straight down after 90, which is less than 170, so the other way round is 190;
// capped at the original size, the result is +170. A turn that stops short of straight down, such
// as -60, comes back unchanged.
float snakeCont::overTheTop(eng::Vec2 forwardAxis, float turn) {
    if (turn == 0.f) return turn;
    const float from = std::atan2(forwardAxis.y, forwardAxis.x) * eng::Mathf::Rad2Deg;
    // How far round, in the turn's own direction, straight down lies.
    const float toDown = turn > 0.f ? std::fmod(-90.f - from + 720.f, 360.f) : std::fmod(from + 90.f + 720.f, 360.f);
    if (!(toDown > 0.f && toDown < std::fabs(turn))) return turn;
    // No faster than the short way would have turned it: a whip over the top slams it down on
    // the far side.
    const float other = turn > 0.f ? turn - 360.f : turn + 360.f;
    return std::copysign(std::min(std::fabs(other), std::fabs(turn)), other);
}

void snakeCont::steerChain() {
    eng::RigidBody2D* h = segment(Head);
    if (!h) return;
    const float dt = eng::Time::fixedDeltaTime();
    const eng::Vec2 f = forward(h);
    // Kept in a field because getDiff1BrasNoLimit scales it for grabbing; the two corrections
    // below therefore change that value too.
    angleHead = eng::Mathf::SignedAngle(f, dirPlayer);
    if (!readyToFight) angleHead = overTheTop(f, angleHead);
    if (!readyToFight)
        if (eng::HingeJoint2D* neck = hjNeck.get()) {
            // This comes after the over-the-top correction and replaces it. With neck limits of
            // -20 and 20, a joint angle beyond 50 either way steers the head straight up instead
            // of toward the stick.
            const float a = neck->jointAngle();
            const eng::JointAngleLimits2D lim = neck->limits();
            if (a > NeckBentRatio * lim.max || a < NeckBentRatio * lim.min) angleHead = eng::Mathf::SignedAngle(f, {0.f, 1.f});
        }
    // The turn is proportional to the error: at gain 10, an error of 90 degrees and a step of 0.02
    // s turn the head 18 degrees.
    turn(h, speedRotation * angleHead * dt);
    // The angle runs from the head's forward axis to segment 1's up axis, so it is how far segment
    // 1 is off the head; the negative gain turns it back.
    if (eng::RigidBody2D* s1 = segment(1)) turn(s1, NeckFollowGain * eng::Mathf::SignedAngle(f, s1->up()) * dt);
    if (!readyToFight) return;

    float g = speedRotation;
    // These segments are set the same way round as segment 1, so their rotations can be subtracted
    // directly. At gain 10 and 0.02 s, a difference of 10 degrees closes by 2. A factorByPart
    // below 1 would make links further down follow more loosely.
    for (int n = 2; n <= 5; ++n) {
        eng::RigidBody2D* before = segment(n - 1);
        eng::RigidBody2D* s = segment(n);
        if (before && s) turn(s, g * (before->rotation() - s->rotation()) * dt);
        g *= factorByPart;
    }
    eng::RigidBody2D* tail = segment(Tail);
    // The tail end is set the other way round, so its raw rotation can't be compared with its
    // neighbour's; its forward axis is matched to the neighbour's up axis instead.
    if (eng::RigidBody2D* last = segment(Tail - 1); tail && last)
        turn(tail, TailFollowGain * eng::Mathf::SignedAngle(forward(tail), last->up()) * dt);
    if (std::fabs(h->angularVelocity()) > HeadSpinLimit) h->setAngularVelocity(h->angularVelocity() / HeadSpinBrake);
}

void snakeCont::LateUpdate() {
    if (punching || unPunching) drawTongue();
}

void snakeCont::drawTongue() {
    eng::RigidBody2D* tip = rl ? rl->metalTail.get() : nullptr;
    eng::RigidBody2D* h = segment(Head);
    if (!tip || !h || !rl) return;
    for (eng::render::LineRenderer* line : {rl->tongueLine.get(), rl->tongueLineOutline.get()}) {
        if (!line) continue;
        // Both points must exist before they are set.
        if (line->positionCount() < 2) line->setPositionCount(2);
        line->SetPosition(0, tip->position());
        line->SetPosition(1, h->position());
    }
}

// ---- Tongue lash ----------------------------------------------------------------------------------

void snakeCont::startStrike() {
    eng::RigidBody2D* h = segment(Head);
    if (!h) return;
    // Fixes the lash along the head's forward axis; driveTongue reuses this vector for the whole
    // strike, so later head turns don't bend it.
    dirPunch = h->up() * -speedDash;
    changeDir();
    showTongueIndic(false);
}

void snakeCont::changeDir() {
    eng::RigidBody2D* tip = rl ? rl->metalTail.get() : nullptr;
    eng::RigidBody2D* h = segment(Head);
    if (!tip || !h) return;
    // The tip is placed on the head and the lines redrawn before it is activated, so the tongue
    // doesn't appear where the last lash ended.
    tip->SetTransform(h->position(), h->rotation());
    drawTongue();
    tip->gameObject().SetActive(true);
    tip->setVelocity(dirPunch);
}

void snakeCont::finishPullBack() {
    if (eng::RigidBody2D* tip = rl ? rl->metalTail.get() : nullptr) tip->gameObject().SetActive(false);
}

// Any colour other than FingerReady hides the indicator.
void snakeCont::setFingerColor(eng::Color32 colour) { showTongueIndic(colour == FingerReady); }

void snakeCont::showTongueIndic(bool on) {
    if (eng::render::SpriteRenderer* indic = rl ? rl->tongueIndic.get() : nullptr) indic->setEnabled(on);
}

// ---- Losses and death -------------------------------------------------------------------------------

void snakeCont::loseMainPart() {
    // Losses after death don't count. Once the match is over the count still falls, but reaching
    // zero no longer calls lostHead.
    if (!isAlive()) return;
    --numMainPart;
    if (numMainPart < 1 && !core::GameManager::matchOver(engine())) lostHead();
}

// Ends because each pass lowers the count, even when the match is over and the snake stays alive.
void snakeCont::destroyBot() {
    while (isAlive() && numMainPart > 0) loseMainPart();
}

void snakeCont::loseHead() {
    if (!blocksDestroyed(headPr.get(), EyeBlocks)) return;
    if (eng::render::SpriteRenderer* eye = spEye.get()) eye->setEnabled(false);
}

// Never below zero: a negative speed would turn the head's pull around.
void snakeCont::reduceSpeed() { speed = std::max(0.f, speed - SpeedLoss); }

void snakeCont::onDeath() {
    creatureCont::onDeath();
    // A re-arm still pending from the last lash must not show the tongue as ready again on a dead
    // snake.
    CancelInvoke(CreatureSettings::CallRearmPunch);
    showTongueIndic(false);
    if (eng::render::SpriteRenderer* eye = spEye.get()) eye->setEnabled(false);
    // The limp chain falls: its gravity is no longer switched by floor contacts.
    GravitySet(true);
}

}  // namespace characters
