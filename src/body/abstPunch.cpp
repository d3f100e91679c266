/*
 * Throws the listed arms and brings them back in timed phases. The fighter's onPunch event calls
 * punch, which switches off the shoulder joints, freezes rotation and stores a stroke velocity per
 * hand. FixedUpdate applies that velocity while punching is set, and pulls the arms back to their
 * places beside the belly while unPunching is set. endPunchStroke and endPunchReturn switch the
 * phases, and the cooldown runs on its own timer from the start of the punch.
 */
#include "body/abstPunch.h"

#include <string>

#include "body/BodySettings.h"
#include "body/HandServices.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"

namespace body {


eng::Vec2 abstPunch::carryOver(eng::Vec2 stroke, eng::Vec2 handUp, eng::Vec2 bellyVelocity) {
    // Only a belly moving within CarryOverAngle of the hand's down axis adds speed: hand up (0,
    // 1), belly (0, -3) and stroke (0, -10) give (0, -13).
    if (eng::Mathf::Angle(handUp * -1.f, bellyVelocity) >= CarryOverAngle) return stroke;
    return stroke + handUp * eng::Vec2::Dot(handUp, bellyVelocity);
}

eng::RigidBody2D* abstPunch::handOf(PunchHand h) const {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!fighter) return nullptr;
    return h == PunchHand::hand1 ? fighter->getMain1() : fighter->getMain2();
}

eng::RigidBody2D* abstPunch::shoulderOf(PunchHand h) const {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!fighter) return nullptr;
    return h == PunchHand::hand1 ? fighter->getEpaule1() : fighter->getEpaule2();
}

eng::HingeJoint2D* abstPunch::jointOf(size_t entry) const { return entry < hj.size() ? hj[entry].get() : nullptr; }

bool abstPunch::armsThrown() const { return !PUNCH_DATA || PUNCH_DATA->canPunch; }

void abstPunch::Start() {
    hj.clear();
    for (PunchHand h : partPunch) {
        eng::RigidBody2D* shoulder = shoulderOf(h);
        // A missing shoulder still adds a null entry, because jointOf relies on hj matching
        // partPunch index by index.
        hj.emplace_back(shoulder ? shoulder->GetComponent<eng::HingeJoint2D>() : nullptr);
    }
    if (core::ROBOTCONT_CLASS* fighter = rc.get()) punchCall = fighter->onPunch.add(this, [this] { punch(); });
}

void abstPunch::OnDestroy() {
    // The callback holds this, so it must leave the event before the component goes.
    if (core::ROBOTCONT_CLASS* fighter = rc.get()) fighter->onPunch.remove(punchCall);
}

void abstPunch::punch() {
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!fighter || fighter->isPunchActivable()) return;
    if (!fighter->isAlive()) {
        setEnabled(false);
        return;
    }
    // One copy serves the whole call. The member hides the type of the same name, hence the body::
    // prefix.
    const body::PUNCH_DATA data = PUNCH_DATA ? *PUNCH_DATA : body::PUNCH_DATA{};
    if (data.canPunch) {
        // Every arm is checked before any is touched: an arm whose stroke still runs cancels the
        // whole punch, and no arm is left frozen by it.
        for (size_t i = 0; i < partPunch.size(); ++i)
            if (eng::HingeJoint2D* j = jointOf(i); j && !j->enabled()) return;
        eng::RigidBody2D* belly = fighter->getVentre();
        const eng::Vec2 bellyVelocity = belly ? belly->velocity() : eng::Vec2{};
        frozen_.clear();
        for (size_t i = 0; i < partPunch.size(); ++i) {
            const PunchHand h = partPunch[i];
            eng::RigidBody2D* hand = handOf(h);
            eng::RigidBody2D* shoulder = shoulderOf(h);
            // A disabled joint also marks the arm as busy: the check above refuses a new punch
            // until endPunchReturn enables it again.
            if (eng::HingeJoint2D* j = jointOf(i)) j->setEnabled(false);
            const eng::Vec2 handUp = hand ? hand->up() : eng::Vec2{};
            eng::Vec2 stroke = handUp * -data.punchSpeed;
            if (h == PunchHand::hand1 && data.punchTyp == PunchType::dirPunch)
                stroke = fighter->getDirPower() * data.punchSpeed;
            stroke = carryOver(stroke, handUp, bellyVelocity);
            (h == PunchHand::hand1 ? dirPunchHand1 : dirPunchHand2) = stroke;
            for (eng::RigidBody2D* b : {hand, shoulder}) {
                if (!b) continue;
                b->setFreezeRotation(true);
                // Remembered so that endPunchStroke can release these very bodies even if the
                // controller returns others by then.
                frozen_.emplace_back(b);
            }
        }
    }
    // The timers run even with canPunch off, so the finger colours still change although no arm is
    // thrown.
    Invoke(BodySettings::CallEndPunchStroke, data.punchDuration, [this] { endPunchStroke(); });
    Invoke(BodySettings::CallEndPunchCooldown, data.punchCooldown, [this] { endPunchCooldown(); });
    punching = true;
    eng::RigidBody2D* belly = fighter->getVentre();
    eng::RigidBody2D* shoulder1 = fighter->getEpaule1();
    eng::RigidBody2D* hand1 = fighter->getMain1();
    const eng::Vec2 bellyAt = belly ? belly->position() : eng::Vec2{};
    // Stored as belly minus part, so the return subtracts it: belly (0, 2) and shoulder (1, 2)
    // store (-1, 0), which leads back to (1, 2) if the belly has not moved.
    if (shoulder1) posArmRelativeToBody = bellyAt - shoulder1->position();
    if (hand1) posHandRelativeToBody = bellyAt - hand1->position();
    if (eng::RigidBody2D* pelvis = fighter->getBassin()) posPunch = pelvis->position();
}

void abstPunch::FixedUpdate() {
    if (!armsThrown()) return;
    core::ROBOTCONT_CLASS* fighter = rc.get();
    if (!fighter) return;
    if (punching) {
        eng::RigidBody2D* chest = fighter->getCorps();
        const eng::Vec2 chestVelocity = chest ? chest->velocity() : eng::Vec2{};
        for (PunchHand h : partPunch) {
            // Set anew on each step, so the stroke keeps its speed relative to the chest instead
            // of fading or bending under other forces.
            const eng::Vec2 v = strokeOf(h) + chestVelocity;
            if (eng::RigidBody2D* hand = handOf(h)) hand->setVelocity(v);
            if (eng::RigidBody2D* shoulder = shoulderOf(h)) shoulder->setVelocity(v);
        }
    }
    if (unPunching) {
        eng::RigidBody2D* belly = fighter->getVentre();
        if (!belly) return;
        const eng::Vec2 at = belly->position();
        for (PunchHand h : partPunch) {
            if (eng::RigidBody2D* hand = handOf(h)) {
                const eng::Vec2 p = hand->position();
                // Covers a fixed share of the remaining gap per step; a share of 0.5 would leave
                // half of it, then a quarter.
                hand->MovePosition(p + ((at - posHandRelativeToBody) - p) * ReturnShare);
            }
            if (eng::RigidBody2D* shoulder = shoulderOf(h)) {
                const eng::Vec2 p = shoulder->position();
                shoulder->MovePosition(p + ((at - posArmRelativeToBody) - p) * ReturnShare);
            }
        }
    }
}

void abstPunch::endPunchStroke() {
    if (armsThrown()) {
        for (PunchHand h : partPunch) {
            for (eng::RigidBody2D* b : {handOf(h), shoulderOf(h)}) {
                if (!b) continue;
                b->setFreezeRotation(false);
                // Without this the arm would enter the return phase still carrying its stroke
                // speed.
                b->setVelocity({});
            }
        }
        for (const auto& f : frozen_)
            if (eng::RigidBody2D* b = f.get()) b->setFreezeRotation(false);
        frozen_.clear();
    }
    punching = false;
    unPunching = true;
    const float back = PUNCH_DATA ? PUNCH_DATA->punchReturn : body::PUNCH_DATA{}.punchReturn;
    Invoke(BodySettings::CallEndPunchReturn, back, [this] { endPunchReturn(); });
}

void abstPunch::endPunchReturn() {
    if (armsThrown())
        for (const auto& j : hj)
            if (eng::HingeJoint2D* joint = j.get()) joint->setEnabled(true);
    unPunching = false;
    // Written when the return ends, so ReadyColour lasts only if punchCooldown exceeds
    // punchDuration plus punchReturn.
    if (core::ROBOTCONT_CLASS* fighter = rc.get()) HandServices::setFingerColor(fighter->getGrab(0), NotReadyColour);
}

void abstPunch::endPunchCooldown() {
    if (core::ROBOTCONT_CLASS* fighter = rc.get()) HandServices::setFingerColor(fighter->getGrab(0), ReadyColour);
}

}  // namespace body
