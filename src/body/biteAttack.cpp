/*
 * Runs a bite as a countdown in physics steps. The controller's punch event sets biteTime through
 * startBite; FixedUpdate then lowers it, turning the jaws one way until the halfway count and the
 * other way from there, with the dash near the start and the knock-back in the middle. Below zero
 * the jaws idle, and the mouth's grab, switched off for the bite, is switched on again.
 */
#include "body/biteAttack.h"

#include <algorithm>

#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"

namespace body {

void biteAttack::Start() {
    for (size_t i = 0; i < rbJaws.size(); ++i)
        if (eng::RigidBody2D* jaw = rbJaws[i].get()) restTags_[i] = jaw->gameObject().tag();
    restTagsTaken_ = true;
    Invoke(BodySettings::CallBiteInit, InitDelay, [this] { init(); });
}

void biteAttack::init() {
    core::ROBOTCONT_CLASS* c = rc.get();
    if (!c) {
        eng::Log::Warn(BodySettings::LogBiteNoController, gameObject().name());
        return;
    }
    // A repeated call keeps the existing subscription, so one event starts one bite.
    if (c->onPunch.contains(biteCall)) return;
    // Owned by this component: the event drops it once the component is gone, whatever happens.
    biteCall = c->onPunch.add(this, [this] { startBite(); });
}

void biteAttack::OnDestroy() {
    if (core::ROBOTCONT_CLASS* c = rc.get()) c->onPunch.remove(biteCall);
    biteCall = {};
}

void biteAttack::startBite() {
    isBitting = true;
    biteTime = biteDATA ? biteDATA->maxBiteTime : 0;
    setMouthGrab(false);
}

void biteAttack::setMouthGrab(bool on) {
    if (core::ROBOTCONT_CLASS* c = rc.get())
        if (grabAbility* mouth = c->getGrab(0)) mouth->active = on;
}

void biteAttack::tagJaws() {
    for (const eng::Ref<eng::RigidBody2D>& jaw : rbJaws)
        if (eng::RigidBody2D* j = jaw.get()) j->gameObject().setTag(std::string(BodySettings::DamageTag));
}

void biteAttack::untagJaws() {
    // Until Start has read the tags there is nothing to give back.
    if (!restTagsTaken_) return;
    for (size_t i = 0; i < rbJaws.size(); ++i)
        if (eng::RigidBody2D* j = rbJaws[i].get()) j->gameObject().setTag(restTags_[i]);
}

void biteAttack::FixedUpdate() {
    // The conditional yields a temporary copy, which the reference keeps alive until the function
    // returns.
    const BITE_DATA& data = biteDATA ? *biteDATA : BITE_DATA{};
    if (biteTime < 0) {
        if (data.damageEffect) tagJaws();
        else untagJaws();
        setMouthGrab(true);
        return;
    }
    biteTime -= 1;
    if (biteTime > data.maxBiteTime - DashWindow) dash();

    const int middle = data.maxBiteTime / 2;
    // With maxBiteTime 20 the count runs from 19 to -1: 19 to 11 turn with sense 1, 10 and below
    // with -1, so the knock-back falls on the first reversed step.
    turnJaws(biteTime > middle ? 1.f : -1.f, eng::Time::fixedDeltaTime());
    if (biteTime == middle) {
        knockBack();
        if (data.damageEffect) tagJaws();
    }
    // Tags the jaws whatever damageEffect says; without it they get their old tags back on the
    // first idle step.
    if (biteTime == middle - LateDamageSteps) tagJaws();
}

void biteAttack::dash() {
    core::ROBOTCONT_CLASS* c = rc.get();
    if (!c || !c->getGroundTime()) return;
    eng::RigidBody2D* head = c->getHead();
    if (!head) return;
    const float strength = biteDATA ? biteDATA->dashStrenght : BITE_DATA{}.dashStrenght;
    eng::Vec2 f = c->getDirPower() * strength;
    // A head that is still slow gets double the force.
    if (head->velocity().sqrMagnitude() < SlowHeadSpeedSq) f = f * 2.f;
    head->AddForce(f);
}

void biteAttack::turnJaws(float sense, float dt) {
    const float rate = biteDATA ? biteDATA->biteStrenght : BITE_DATA{}.biteStrenght;
    for (size_t i = 0; i < rbJaws.size(); ++i) {
        eng::RigidBody2D* jaw = rbJaws[i].get();
        if (!jaw) continue;
        const float dirVal = prJaws[i] ? prJaws[i]->dirVal : 1.f;
        // Opposite signs make the jaws counter-rotate: at rate 200, dirVal 1 and a 0.02 s step,
        // one turns by 4 degrees and the other by -4.
        const float side = i == 0 ? 1.f : -1.f;
        jaw->MoveRotation(jaw->rotation() + sense * side * rate * dirVal * dt);
    }
    if (eng::HingeJoint2D* hinge = hjJaws[0].get()) {
        angleJaw = hinge->jointAngle();
        minAngleJaw = std::min(minAngleJaw, angleJaw);
        maxAngleJaw = std::max(maxAngleJaw, angleJaw);
    }
}

void biteAttack::knockBack() {
    hitEffector* he = hitEff.get();
    eng::RigidBody2D* a = rbJaws[0].get();
    eng::RigidBody2D* b = rbJaws[1].get();
    // The hit is centred midway between the jaws, so both must exist.
    if (!he || !a || !b) return;
    const BITE_DATA& data = biteDATA ? *biteDATA : BITE_DATA{};
    he->fire((a->position() + b->position()) * 0.5f, transform().rotation(), data.knockBackForce, gameObject().layer(),
             data.knockBackSize);
}

}  // namespace body
