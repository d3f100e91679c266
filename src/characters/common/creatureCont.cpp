/*
 * Drives a fighter from its slot record to its death with timers and a physics step. Start
 * schedules startWhenMapLoaded, which sets readyToFight and canPunch; punch then sets punching,
 * and its timers hand over to unPunching and later restore canPunch. protocolStep, called from the
 * derived creature's own step, moves the arm according to those flags. Both death forms clear the
 * flags and, while the match runs, take the fighter off its list and time the camera and pilot
 * steps. The virtual hooks let a creature replace parts of the sequence without changing its
 * order.
 */
#include "characters/common/creatureCont.h"

#include <algorithm>
#include <limits>

#include "body/grabAbility.h"
#include "characters/common/CreatureSettings.h"
#include "core/GAME_STATE.h"
#include "core/GameManager.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "core/ROBOT_COLOR.h"
#include "core/SoundManager.h"
#include "core/cam.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

using CreatureSettings::call;

namespace {

bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

}  // namespace

// ---- Contract -------------------------------------------------------------------------------------

void creatureCont::Protocol::speedFactors(std::array<float, 3> factors) {
    for (size_t d = 0; d < difficulty.size(); ++d) difficulty[d].factor = factors[d];
}

void creatureCont::initClass(core::MechaRef record) {
    data = std::move(record);
    Invoke(CreatureSettings::CallSetSize, protocol.setUpDelay, [this] { setSize(); });
}

void creatureCont::setJoystick(eng::GameObject* pad) { joystick = pad; }

void creatureCont::addCam() {
    if (core::cam* c = core::cam::Instance.get()) c->addFighter(this);
}

body::grabAbility* creatureCont::getGrab(int hand) {
    if (hand < 0 || hand > 1) return nullptr;
    return grab[static_cast<size_t>(hand)].get();
}

void creatureCont::setSize() {
    if (!data || data->size == 1.f) return;
    const float s = data->size;
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(s > 0.f)) {
        eng::Log::Warn(typeName(), ": size ", s, " of the slot record is not usable; the fighter keeps its size");
        return;
    }
    core::ROBOTLIFE_CLASS* life = getRobotLife();
    if (!life) return;
    // Each body grows with its place in the fighter, so every joint stays where it was drawn.
    for (eng::RigidBody2D* rb : life->getAllRb()) {
        if (!rb) continue;
        eng::Transform& t = rb->transform();
        // Multiplies the present values, so a second run would scale the fighter again. With size
        // 1.2, a body at local (0, 2) with scale 1 ends at (0, 2.4) with scale 1.2.
        t.setLocalScale(t.localScale() * s);
        t.setLocalPosition(t.localPosition() * s);
    }
}

// ---- Start and release -------------------------------------------------------------------------

void creatureCont::Start() {
    eng::Assets::LoadInto(explodeSFXAddress, this, explodeSFX, typeName(), "death sound");
    recordHingeLimits();
    // A creature without state scripts (the snake) has no state to enter.
    if (!stateScript.empty()) setState(StateRobot);
    scheduleCreatureSteps();
    Invoke(CreatureSettings::CallStartWhenMapLoaded, protocol.releaseDelay, [this] { startWhenMapLoaded(); });
    // Both death forms look for this entry by pointer and erase it.
    if (core::GameManager* gm = core::GameManager::Instance.get()) gm->robotInMatch.emplace_back(this);
    // Read once here, so setHuman has to be called before Start to matter for the scaling. With
    // the default table, setting 1 gives arm speeds 5 to 40 and factor 0.75. Without a GAME_STATE
    // setting 0 is used, and a setting outside the table leaves the built values alone.
    if (!human) {
        const int d = core::GAME_STATE::instance ? core::GAME_STATE::instance->difficultySetting : 0;
        if (d >= 0 && d < static_cast<int>(protocol.difficulty.size())) {
            const DifficultyLevel& level = protocol.difficulty[static_cast<size_t>(d)];
            MIN_SPEED_ARM = level.minSpeedArm;
            MAX_SPEED_ARM = level.maxSpeedArm;
            scaleForDifficulty(level.factor);
        }
    }
    // Has to follow the difficulty scaling, or later losses would be measured against values the
    // fighter never had.
    recordFullValues();
}

void creatureCont::setState(int i) {
    // Everything is switched off before the chosen script goes on, so two state scripts never run
    // together after a change.
    for (auto& s : stateScript)
        if (eng::Component* c = s.get()) c->setEnabled(false);
    if (i < 0 || i >= static_cast<int>(stateScript.size())) {
        eng::Log::Warn(typeName(), ": no state script ", i);
        return;
    }
    StateRobot = i;
    if (eng::Component* c = stateScript[static_cast<size_t>(i)].get()) c->setEnabled(true);
}

void creatureCont::startWhenMapLoaded() {
    core::GameManager* gm = core::GameManager::Instance.get();
    // Schedules itself again every releasePoll seconds until the map is loaded. With no
    // GameManager there is nothing to wait for, and the release happens on the first call.
    if (gm && !gm->mapLoaded) {
        Invoke(CreatureSettings::CallStartWhenMapLoaded, protocol.releasePoll, [this] { startWhenMapLoaded(); });
        return;
    }
    // A fighter that died while waiting stays held, and readyToFight stays false.
    if (!head) return;
    releaseBodies();
    readyToFight = true;
    canPunch = true;
}

// ---- Punch ---------------------------------------------------------------------------------------

float creatureCont::punchCooldown() const {
    // Zero is a valid re-arm time; a negative one, such as the default -1, selects the match's
    // cooldown, or 1 second without a GAME_STATE.
    if (protocol.rearmTime >= 0.f) return protocol.rearmTime;
    return core::GAME_STATE::instance ? core::GAME_STATE::instance->PUNCH_COOLDOWN : 1.f;
}

// Starts two independent timers. With the default times the strike ends at 0.15 s and the
// pull-back at 0.25 s, while the re-arm counts from the punch itself and not from the end of the
// pull-back.
void creatureCont::punch() {
    // A dead fighter never punches, whatever calls it (its beam and abilities listen).
    if (!isAlive() || !readyToFight || !canPunch) return;
    Invoke(CreatureSettings::CallEndStrike, protocol.strikeTime, [this] { endStrike(); });
    Invoke(CreatureSettings::CallRearmPunch, punchCooldown(), [this] { rearmPunch(); });
    // Cleared before the listeners run, so a listener that calls punch again is turned away by the
    // guard above.
    canPunch = false;
    onPunch.invoke();
    startStrike();
    // Set last, because protocolStep drives the arm as soon as it sees this flag and needs the
    // dirPunch that startStrike computes.
    punching = true;
}

// Prepares the blow without moving anything: it fixes the strike velocity, frees the arm from its
// joint and remembers where the arm sat. protocolStep does the moving and endPullBack restores the
// joint.
void creatureCont::startStrike() {
    eng::RigidBody2D* hand = bras1.get();
    eng::RigidBody2D* shoulder = epaule1.get();
    if (!hand || !shoulder) return;
    const eng::Vec2 u = hand->up();
    dirPunch = u * -protocol.strikeSpeed;
    // The blow takes the belly's motion along the arm; the carrier only moves the arm during it.
    eng::RigidBody2D* belly = ventre.get();
    const eng::Vec2 v = belly ? belly->velocity() : eng::Vec2{};
    // Adds the part of the belly's velocity that lies along the arm. With u = (0, 1) and speed 15,
    // dirPunch starts at (0, -15); a belly velocity of (0, -4) is at angle 0 to the blow and makes
    // it (0, -19), while (0, 4) is at 180 degrees and is left out. The zero test comes first
    // because a zero vector has no angle.
    if (isZero(v) || eng::Mathf::Angle(u * -1.f, v) < StrikeFollowAngle) dirPunch += u * eng::Vec2::Dot(u, v);
    // The hinge would hold the arm back during the blow; finishPullBack switches it on again.
    if (eng::HingeJoint2D* j = hjBras1.get()) j->setEnabled(false);
    hand->setFreezeRotation(true);
    shoulder->setFreezeRotation(true);
    const eng::Vec2 b = belly ? belly->position() : hand->position();
    // Offsets run from arm to belly, so the pull-back finds each resting place as belly position
    // minus offset, even when the belly has moved meanwhile.
    posArmRelativeToBody = b - shoulder->position();
    posHandRelativeToBody = b - hand->position();
}

void creatureCont::endStrike() {
    // The arm is stopped and its rotation freed before unPunching lets protocolStep pull it back.
    finishStrike();
    punching = false;
    unPunching = true;
    Invoke(CreatureSettings::CallEndPullBack, protocol.pullBackTime, [this] { endPullBack(); });
}

void creatureCont::finishStrike() {
    for (eng::RigidBody2D* rb : {bras1.get(), epaule1.get()}) {
        if (!rb) continue;
        // Lifts the rotation freeze set by startStrike; clearing the velocity as well keeps the
        // arm from flying on at strike speed.
        rb->setConstraints(eng::Constraints2D::None);
        rb->setVelocity({});
    }
}

void creatureCont::endPullBack() {
    // The hinge returns only now, after the pull-back has brought the arm closer to its place.
    finishPullBack();
    unPunching = false;
    setFingerColor(FingerWaiting);
}

void creatureCont::finishPullBack() {
    if (eng::HingeJoint2D* j = hjBras1.get()) j->setEnabled(true);
}

void creatureCont::rearmPunch() {
    canPunch = true;
    setFingerColor(FingerReady);
}

void creatureCont::setFingerColor(eng::Color32 colour) {
    if (body::grabAbility* g = grab[0].get()) g->setFingerColor(colour);
}

eng::RigidBody2D* creatureCont::strikeCarrierBody() const {
    return protocol.strikeCarrier == StrikeCarrier::chest ? corps.get() : ventre.get();
}

void creatureCont::protocolStep() {
    eng::RigidBody2D* hand = bras1.get();
    eng::RigidBody2D* shoulder = epaule1.get();
    eng::RigidBody2D* belly = ventre.get();
    if (punching && hand && shoulder) {
        eng::RigidBody2D* carrier = strikeCarrierBody();
        // The velocity is set anew each step, so the blow keeps its speed whatever the physics did
        // to the arm, and follows the carrier's current motion.
        const eng::Vec2 v = dirPunch + (carrier ? carrier->velocity() : eng::Vec2{});
        hand->setVelocity(v);
        shoulder->setVelocity(v);
    }
    if (unPunching && hand && shoulder && belly) {
        const eng::Vec2 b = belly->position();
        const eng::Vec2 h = hand->position();
        const eng::Vec2 s = shoulder->position();
        // Closes a fifth of the remaining gap per step: a gap of 1 becomes 0.8, then 0.64, and
        // about 0.33 after five steps. The arm eases in and does not reach the exact spot by
        // itself.
        hand->MovePosition(h + ((b - posHandRelativeToBody) - h) * PullBackShare);
        shoulder->MovePosition(s + ((b - posArmRelativeToBody) - s) * PullBackShare);
    }
    // Keeps the last non-zero direction, so getDirPower still has an aim after the stick is
    // released.
    if (!isZero(dirPlayer)) dirMemo = dirPlayer;
    // The count runs on below zero; the lower bound keeps it from overflowing.
    if (timeGround > std::numeric_limits<int>::min()) --timeGround;
}

// ---- Death ---------------------------------------------------------------------------------------

void creatureCont::onDeath() {
    for (auto& s : stateScript)
        if (eng::Component* c = s.get()) c->setEnabled(false);
    setEnabled(false);
}

void creatureCont::lostHead() {
    if (!head) return;
    // Cleared before anything else, so a call that comes back here from one of the steps below
    // returns at the guard.
    head = false;
    punching = false;
    unPunching = false;
    canPunch = false;
    onDeath();
    playExplosion();
    if (!core::GameManager::matchOver(engine())) {
        Invoke(CreatureSettings::CallLeaveCamera, protocol.leaveCameraDelay, [this] { leaveCamera(); });
        Invoke(CreatureSettings::CallFlingPilot, protocol.flingPilotDelay, [this] { flingPilot(); });
        if (eng::GameObject* pad = joystick.get()) pad->SetActive(false);
        if (core::GameManager* gm = core::GameManager::Instance.get())
            std::erase_if(gm->robotInMatch, [this](const eng::Ref<core::ROBOTCONT_CLASS>& r) { return r.get() == this; });
    }
    // Comes after the erase, so the match's list no longer holds this fighter when the GameManager
    // is told.
    if (core::GameManager* gm = core::GameManager::Instance.get()) gm->robotRemoved();
    // Loosened at once and a second time after limpAgainDelay, so goLimp overrides must bear being
    // run twice.
    goLimp();
    Invoke(CreatureSettings::CallStoreLimpLimits, protocol.limpAgainDelay, [this] { goLimp(); });
}

void creatureCont::destroyBot() {
    if (protocol.death == DeathForm::vitalPart) vitalPartDeath();
    else lostHead();
}

void creatureCont::vitalPartDeath() {
    if (!head) return;
    // Runs ahead of the match check, so while the fighter is alive it can happen on more than one
    // call once the match is over; overrides must allow for that.
    beforeVitalDeath();
    if (core::GameManager::matchOver(engine())) return;
    canPunch = false;
    punching = false;
    unPunching = false;
    head = false;
    onDeath();
    // A pending re-arm would set canPunch again and turn the dead fighter's fingers to the ready
    // colour.
    CancelInvoke(CreatureSettings::CallRearmPunch);
    playExplosion();
    Invoke(CreatureSettings::CallFlingPilot, protocol.flingPilotDelay, [this] { flingPilot(); });
    if (eng::GameObject* pad = joystick.get()) pad->SetActive(false);
    core::GameManager* gm = core::GameManager::Instance.get();
    if (gm) std::erase_if(gm->robotInMatch, [this](const eng::Ref<core::ROBOTCONT_CLASS>& r) { return r.get() == this; });
    Invoke(CreatureSettings::CallLeaveCamera, protocol.leaveCameraDelay, [this] { leaveCamera(); });
    // Hiding precedes robotRemoved, so the fighter already looks dead when the match is told.
    hideOnVitalDeath();
    if (gm) gm->robotRemoved();
}

void creatureCont::leaveCamera() {
    core::cam* c = core::cam::Instance.get();
    if (!c) return;
    // The two-fighter rule keeps the fallen fighter framed; it applies only to a fighter the
    // camera follows (otherwise the dying fighter would take a living one out of the frame).
    const bool listed = std::any_of(c->rcCam.begin(), c->rcCam.end(),
                                    [this](const eng::Ref<core::ROBOTCONT_CLASS>& r) { return r.get() == this; });
    if (!listed) {
        c->updateCam();
        return;
    }
    c->leaveCam(this);
}

eng::Color creatureCont::pilotColor() {
    core::ROBOTLIFE_CLASS* life = getRobotLife();
    const core::ROBOT_COLOR* colours = life ? life->getRobotColor() : nullptr;
    return colours ? colours->Tete : eng::Color::white();
}

void creatureCont::flingPilot() {
    eng::RigidBody2D* seat = pilotSeat();
    // A creature without a pilot template or without a seat body simply flings nobody.
    if (!Pilot || !seat) return;
    eng::GameObject* figure = eng::Instantiate(Pilot, seat->position(), 0.f);
    if (!figure) return;
    const eng::Color tint = pilotColor();
    for (eng::render::SpriteRenderer* r : figure->GetComponentsInChildren<eng::render::SpriteRenderer>(true)) r->setColor(tint);
}

void creatureCont::playExplosion() {
    core::SoundManager::playOnce(explodeSFX, 1.f);
}

void creatureCont::faceEye(eng::render::SpriteRenderer& eye, eng::Vec2 atRight, bool right) {
    eye.setFlipX(!right);
    // Computed from atRight and not from the present place, so repeated calls do not drift:
    // atRight (0.3, 0.1) gives (-0.3, 0.1) when facing left.
    eye.transform().setLocalPosition({right ? atRight.x : -atRight.x, atRight.y});
}

}  // namespace characters
