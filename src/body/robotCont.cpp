/*
 * Takes a fighter from spawn to death through timed calls: Start joins it to the match and
 * schedules beginFight, which frees the bodies and allows punches, and lostHead shuts it down and
 * schedules the clean-up. A punch is a chain of such calls sharing three flags, and the block
 * count kept by addPartRobot feeds the health ratio. The match manager and the camera are looked
 * up at each use and may be absent.
 */
#include "body/robotCont.h"

#include <algorithm>
#include <string>

#include "body/BodySettings.h"
#include "body/HandServices.h"
#include "body/abstractLife.h"
#include "body/partRobot.h"
#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/cam.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace body {

namespace {


// Without a match manager (a fighter on its own in a test scene) the map counts as loaded.
bool mapLoaded() {
    core::GameManager* gm = core::GameManager::Instance.get();
    return !gm || gm->mapLoaded;
}

}  // namespace

void robotCont::Start() {
    eng::Assets::LoadInto(explodeSFXAddress, this, explodeSFX, "robotCont", "death sound");
    Invoke(BodySettings::CallBeginFight, BeginFightDelay, [this] { beginFight(); });
    if (core::GameManager* gm = core::GameManager::Instance.get()) gm->robotInMatch.emplace_back(this);
    // A fighter right of the centre faces it.
    if (eng::RigidBody2D* chest = corps.get(); chest && chest->position().x > 0.f) dirPlayer = dirMemo = {-1.f, 0.f};
}

void robotCont::FixedUpdate() {
    // A centred stick leaves the memory alone, so getDirPower still answers the last direction
    // held after getDirection has gone back to zero.
    if (dirPlayer.x != 0.f || dirPlayer.y != 0.f) dirMemo = dirPlayer;
    --timeGround;
}

void robotCont::beginFight() {
    // Set before the map check, so every retry refills the counter while the fighter is still
    // waiting to begin.
    timeGround = WaitingGroundTime;
    if (!mapLoaded()) {
        Invoke(BodySettings::CallBeginFight, BeginFightRetry, [this] { beginFight(); });
        return;
    }
    for (eng::RigidBody2D* b : {bassin.get(), corps.get(), ventre.get(), pied1.get(), pied2.get()})
        if (b) b->setConstraints(eng::Constraints2D::None);
    started = true;
    canPunch = true;
}

void robotCont::initClass(core::MechaRef d) {
    data = std::move(d);
    // The size is read when the call runs, not when it is scheduled. It multiplies the current
    // scale, so a second run would compound: 1.2 twice gives 1.44.
    Invoke(BodySettings::CallSetSize, SetSizeDelay, [this] {
        const float size = data ? data->size : 1.f;
        if (!(size > 0.f) || size == 1.f) return;
        if (abstractLife* life = rl.get())
            for (eng::RigidBody2D* b : life->getAllRb()) b->transform().setLocalScale(b->transform().localScale() * size);
    });
}

void robotCont::addCam() {
    if (core::cam* c = core::cam::Instance.get()) c->addFighter(this);
}

void robotCont::punch() {
    if (!alive || !started || !canPunch) return;
    // Cleared before the event fires, so a listener that calls punch again is turned away.
    // punching is still false at that moment.
    canPunch = false;
    onPunch.invoke();
    const float duration = PUNCH_DATA ? PUNCH_DATA->punchDuration : body::PUNCH_DATA{}.punchDuration;
    const float cooldown = PUNCH_DATA ? PUNCH_DATA->punchCooldown : body::PUNCH_DATA{}.punchCooldown;
    Invoke(BodySettings::CallEndPunch, duration, [this] { endPunch(); });
    // Counted from the start of the strike, not its end: with a duration of 0.3 and a cooldown of
    // 0.5 the next punch is possible 0.2 after the strike ends.
    Invoke(BodySettings::CallRearmPunch, cooldown, [this] { canPunch = true; });
    punching = true;
}

void robotCont::endPunch() {
    punching = false;
    unPunching = true;
    const float back = PUNCH_DATA ? PUNCH_DATA->punchReturn : body::PUNCH_DATA{}.punchReturn;
    Invoke(BodySettings::CallEndUnPunch, back, [this] { unPunching = false; });
}

// An index other than 0 or 1 is logged and answered with null by the callers, so it never reaches
// the arrays.
bool robotCont::validHand(int hand) {
    if (hand == 0 || hand == 1) return true;
    eng::Log::Warn(BodySettings::LogHandIndex, hand);
    return false;
}

grabAbility* robotCont::getGrab(int hand) { return validHand(hand) ? grab[static_cast<size_t>(hand)].get() : nullptr; }

partRobot* robotCont::getHandPart(int hand) {
    return validHand(hand) ? handPart[static_cast<size_t>(hand)].get() : nullptr;
}

core::ROBOTLIFE_CLASS* robotCont::getRobotLife() { return rl.get(); }

bool robotCont::hand1_CanHaveWeapon() { return HandServices::canHaveWeapon(grab[0].get()); }

bool robotCont::hand2_CanHaveWeapon() { return HandServices::canHaveWeapon(grab[1].get()); }

void robotCont::setGroundColl(eng::Vec2 point) {
    pointGround = point;
    timeGround = ContactGroundTime;
}

float robotCont::getRatioHp() {
    // The guard keeps the division defined when no block was counted. With 100 blocks counted, 80
    // left read about 0.8, and 30 left are raised to 0.5.
    return eng::Mathf::Clamp(currentNumPart / (NUM_PART_TOTAL + RatioHpGuard), MinRatioHp, 1.f);
}

void robotCont::addPartRobot(int n) {
    // Only gains raise the total. Adding 100 and then -20 leaves 80 of 100, so losses lower the
    // ratio.
    if (n > 0) NUM_PART_TOTAL += static_cast<float>(n);
    currentNumPart += static_cast<float>(n);
}

void robotCont::lostHead() {
    if (!alive) return;
    alive = false;
    setEnabled(false);
    if (abstractLife* life = rl.get())
        for (const auto& r : life->visor)
            if (eng::render::SpriteRenderer* s = r.get()) s->setEnabled(false);
    core::SoundManager::playOnce(explodeSFX);
    // Once the match is over the fallen fighter keeps its place in the match list and the camera,
    // and no pilot is thrown out.
    if (core::GameManager::matchOver(engine())) return;
    Invoke(BodySettings::CallEjectPilot, EjectPilotDelay, [this] { ejectPilot(); });
    Invoke(BodySettings::CallLeaveCamera, LeaveCameraDelay, [this] { leaveCamera(); });
    if (eng::GameObject* pad = joystick.get()) pad->SetActive(false);
    if (core::GameManager* gm = core::GameManager::Instance.get()) {
        // Taken out before robotRemoved runs, so the manager no longer finds this fighter in its
        // list.
        std::erase_if(gm->robotInMatch, [this](const eng::Ref<core::ROBOTCONT_CLASS>& r) { return r.get() == this; });
        gm->robotRemoved();
    }
}

void robotCont::leaveCamera() {
    core::cam* c = core::cam::Instance.get();
    if (!c) return;
    // The two-fighter rule keeps the fallen fighter framed; it applies only to a fighter the
    // camera follows (otherwise the dying fighter would take a living one out of the frame).
    const bool listed = std::any_of(c->rcCam.begin(), c->rcCam.end(),
                                    [this](const eng::Ref<core::ROBOTCONT_CLASS>& r) { return r.get() == this; });
    if (listed) c->leaveCam(this);
    else c->updateCam();
}

void robotCont::ejectPilot() {
    eng::RigidBody2D* chest = corps.get();
    if (Pilot.empty() || !chest) return;
    eng::GameObject* figure = eng::Instantiate(Pilot, chest->position(), 0.f);
    if (!figure) return;
    // The pilot wears the head colour of the fighter's set.
    const core::ROBOT_COLOR* colours = rl ? rl->getRobotColor() : nullptr;
    const eng::Color tint = colours ? colours->Tete : eng::Color::white();
    for (eng::render::SpriteRenderer* r : figure->GetComponentsInChildren<eng::render::SpriteRenderer>(true)) r->setColor(tint);
}

}  // namespace body
