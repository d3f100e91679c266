/*
 * Turns the held direction into pushes and turns once per physics step, and block losses into a
 * slower swim or death. scheduleCreatureSteps poses the shark and pins its middle, releaseBodies
 * frees the bodies with a full swim timer, and FixedUpdate then pushes first and steers after. The
 * link between them is timeGround: contacts refill it, each step drains it, and it decides both
 * the strength of the push and the bubbles.
 */
#include "characters/shark/sharkCont.h"

#include <algorithm>
#include <limits>

#include "body/abstractLife.h"
#include "body/partRobot.h"
#include "core/mapSettings.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

namespace {

bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

}  // namespace

sharkCont::sharkCont() {
    protocol.death = DeathForm::vitalPart;
    protocol.strikeTime = PunchTime;
    protocol.rearmTime = RearmTime;
    protocol.speedFactors({DifficultySpeed[0], DifficultySpeed[1], DifficultySpeed[2]});
}

core::ROBOTLIFE_CLASS* sharkCont::getRobotLife() { return rl.get(); }

void sharkCont::Awake() {
    // The death counts these three; a template without them could never die of its wounds.
    for (int i : {HeadPart, MiddlePart, TailPart})
        if (i >= static_cast<int>(parts.size()) || !parts[static_cast<size_t>(i)])
            eng::Log::Error(typeName(), ": the template has no vital part ", i, " (", parts.size(), " parts)");
}

eng::Vec2 sharkCont::heading() const {
    const eng::RigidBody2D* h = rbHead.get();
    return h ? h->up() * -1.f : eng::Vec2{};
}

float sharkCont::boost(eng::Vec2 h, eng::Vec2 v) {
    // Slowness is tested first, so a resting head, whose velocity has no direction, does not reach
    // the angle. Speed 6 (36 < 40) gives 1.5; speed 10 gives 2 at 150 degrees from the heading and
    // 1 at 90.
    if (v.sqrMagnitude() < SlowSpeedSq) return SlowBoost;
    return eng::Mathf::Angle(h, v) > BackAngle ? BackBoost : 1.f;
}

int sharkCont::activeBlocks(int index) const {
    if (index < 0 || index >= static_cast<int>(parts.size())) return 0;
    const body::partRobot* p = parts[static_cast<size_t>(index)].get();
    return p ? p->blocActive : 0;
}

// ---- Start ---------------------------------------------------------------------------------------

void sharkCont::scheduleCreatureSteps() {
    const eng::RigidBody2D* first = rb.empty() ? nullptr : rb.front().get();
    eng::RigidBody2D* mid = rbBodyMid.get();
    if (first && first->position().x > 0.f && mid) {
        // Right of the centre the shark starts turned half round about its middle, so it faces
        // the centre (upside down, as it swims that way).
        const eng::Vec2 c = mid->position();
        // A half turn about c sends a point p to 2c - p: with the middle at x = 10, a body at 13
        // goes to 7, while the middle keeps its place.
        for (const auto& ref : rb)
            if (eng::RigidBody2D* b = ref.get()) b->SetTransform(c * 2.f - b->position(), b->rotation() + 180.f);
    }
    // A first body at exactly x = 0 leaves the eye and dirMemo as they were.
    if (first) {
        const float x = first->position().x;
        if (x < 0.f) {
            setEye(true);
            dirMemo = {1.f, 0.f};
        } else if (x > 0.f) {
            setEye(false);
            dirMemo = {-1.f, 0.f};
        }
    }
    // Held where it spawned, free to turn, until the fight begins.
    if (mid) mid->setConstraints(eng::Constraints2D::FreezePosition);
}

void sharkCont::releaseBodies() {
    timeGround = waterTimeMax;
    for (const auto& ref : rb)
        if (eng::RigidBody2D* b = ref.get()) b->setConstraints(eng::Constraints2D::None);
}

void sharkCont::setEye(bool right) {
    eyeRight = right;
    eng::render::SpriteRenderer* eye = spEye.get();
    if (!eye) return;
    faceEye(*eye, EyeRight, right);
    eye->transform().setLocalRotation(right ? EyeRightTurn : -EyeRightTurn);
}

// ---- Physics step ----------------------------------------------------------------------------------

void sharkCont::setGravityScale(float scale) {
    // This is called in each physics step, so a body is written to only when its scale really
    // changes.
    for (const auto& ref : rb)
        if (eng::RigidBody2D* b = ref.get(); b && b->gravityScale() != scale) b->setGravityScale(scale);
}

void sharkCont::setBubbles(bool on, float share) {
    eng::render::ParticleSystem* ps = propulse.get();
    if (!ps) return;
    if (ps->gameObject().activeSelf() != on) ps->gameObject().SetActive(on);
    if (!on) return;
    // Constants set in place: the step makes no new curves.
    ps->emission.rateOverTime.constantMin = ps->emission.rateOverTime.constantMax = share * BubblesPerSecond;
    ps->emission.rateOverDistance.constantMin = ps->emission.rateOverDistance.constantMax = share * BubblesPerUnit;
}

void sharkCont::FixedUpdate() {
    // The count goes on below zero while no contact refills it; the floor keeps it from
    // overflowing.
    if (timeGround > std::numeric_limits<int>::min()) --timeGround;
    if (!isZero(dirPlayer)) dirMemo = dirPlayer;
    eng::RigidBody2D* h = rbHead.get();
    if (!isZero(dirPlayer) && readyToFight && h) {
        const eng::Vec2 H = heading();
        const float b = boost(H, h->velocity());
        // Refilled after the countdown and before the test below, so in a water world the shark
        // does not tire and its bubbles stay at their full rate.
        if (core::mapSettings::current().waterWorld) timeGround = waterTimeMax;
        const eng::Vec2 F = H * speed;
        eng::RigidBody2D* tail = rbBodyEnd.get();
        if (timeGround <= 0) {
            h->AddForce(F * b * TiredShare);
            if (tail) tail->AddForce(F * TailShare * TiredShare);
            setBubbles(false, 0.f);
        } else {
            // Only the head's push is boosted: speed 10 and boost 1.5 push the head by 15 along
            // the heading and the tail end by 2 against it. The tired branch gives 3 and 0.4.
            h->AddForce(F * b);
            if (tail) tail->AddForce(F * TailShare);
            setBubbles(true, static_cast<float>(timeGround) / static_cast<float>(std::max(waterTimeMax, 1)));
        }
        if (dirPlayer.x > 0.f) setEye(true);
        else if (dirPlayer.x < 0.f) setEye(false);
        setGravityScale(SwimGravity);
    } else {
        setGravityScale(1.f);
        setBubbles(false, 0.f);
    }
    // Steering stays outside the branch: with no direction held the head's own turn is 0, but the
    // middle and the tail end still line up behind it.
    steer(eng::Time::fixedDeltaTime());
}

void sharkCont::steer(float dt) {
    eng::RigidBody2D* h = rbHead.get();
    if (!h) return;
    const eng::Vec2 H = heading();
    angleHead = isZero(dirPlayer) ? 0.f : eng::Mathf::SignedAngle(H, dirPlayer);
    // The turn is a share of the angle left, so it slows as the head comes round: with
    // speedRotation 10 and a step of 0.02 s, 90 degrees left gives 18 in this step.
    h->MoveRotation(h->rotation() + speedRotation * angleHead * dt);
    eng::RigidBody2D* mid = rbBodyMid.get();
    if (!mid) return;
    const float a = eng::Mathf::SignedAngle(H, mid->up());
    mid->MoveRotation(mid->rotation() - FollowGain * a * dt);
    eng::RigidBody2D* end = rbBodyEnd.get();
    if (!end) return;
    const eng::Vec2 me = mid->up(), te = end->up();
    const float e = eng::Mathf::Angle(te, me);
    // The sign of the cross product tells on which side of the tail end the middle points. The
    // target starts from the middle's rotation, not the tail end's own, and stops short of it on
    // the tail end's side: middle at 40 degrees, tail end at 10 and a step of 0.02 s give 40 - 5 x
    // 30 x 0.02 = 37.
    const bool midCounterClockwise = te.x * me.y - te.y * me.x >= 0.f;
    end->MoveRotation(mid->rotation() + (midCounterClockwise ? -1.f : 1.f) * FollowGain * e * dt);
}

// ---- Losses and death -------------------------------------------------------------------------------

void sharkCont::reduceSpeed() { speed = std::max(0.f, speed - SpeedLoss); }

void sharkCont::loseMainPart() {
    // Blocks can go on breaking after the death, which must not run a second time.
    if (!isAlive()) return;
    // All three must stay above their limits: a head with 3 active blocks lives, one with 2 kills.
    // A missing part reads as 0 blocks and so counts as lost.
    if (activeBlocks(HeadPart) > HeadDeathBlocks && activeBlocks(MiddlePart) > MiddleDeathBlocks &&
        activeBlocks(TailPart) > TailDeathBlocks)
        return;
    vitalPartDeath();
}

void sharkCont::hideOnVitalDeath() {
    setBubbles(false, 0.f);
    if (eng::render::SpriteRenderer* eye = spEye.get()) eye->setEnabled(false);
    // Its step no longer runs: the remains fall as anything else does.
    setGravityScale(1.f);
}

}  // namespace characters
