/*
 * Flies the kaiju one physics step at a time: it turns the body toward the stick, applies thrust
 * while there is fuel, burns fuel, then decides whether the flight goes on. It works on the shared
 * controller, whose fuel and touch the walking script also uses. Thrust reads the fuel before
 * burnFuel and the landing test reads it after, so that order settles on which step an empty tank
 * counts.
 */
#include "characters/kaiju/vorgaxFly.h"

#include "characters/kaiju/VorgaxCont.h"
#include "characters/kaiju/vorgaxLife.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

namespace {

bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

}  // namespace

jetCreatureCont* vorgaxFly::flier() const { return rb.get(); }

creatureLife* vorgaxFly::flierLife() const { return rl.get(); }

void vorgaxFly::FixedUpdate() {
    VorgaxCont* cp = rb.get();
    if (!cp) return;
    VorgaxCont& c = *cp;
    const float dt = eng::Time::fixedDeltaTime();
    const eng::Vec2 s = c.getDirection();

    beginStep(c, 1);

    // Attitude: the belly turns toward the stick and the rest of the body follows it.
    eng::RigidBody2D* belly = c.getVentre();
    eng::RigidBody2D* pelvis = c.getBassin();
    eng::RigidBody2D* chest = c.getCorps();
    if (belly) {
        dirCorp = belly->up();
        // The turn is a share of the angle still left, so it shrinks as the belly lines up. A
        // centred stick gives no direction to measure against, so the belly keeps its rotation.
        const float turn = isZero(s) ? 0.f : eng::Mathf::SignedAngle(dirCorp, s) * dt * counterBalance;
        const float bellyRot = belly->rotation() + turn;
        belly->MoveRotation(bellyRot);
        if (pelvis) pelvis->MoveRotation(bellyRot);
        const float leg1Rot = bellyRot + rotLeg, leg2Rot = bellyRot - rotLeg;
        if (eng::RigidBody2D* l = c.leg1.get()) l->MoveRotation(leg1Rot);
        if (eng::RigidBody2D* l = c.leg2.get()) l->MoveRotation(leg2Rot);
        if (eng::RigidBody2D* f = c.foot1.get()) f->MoveRotation(leg1Rot);
        if (eng::RigidBody2D* f = c.foot2.get()) f->MoveRotation(leg2Rot);
        for (auto& t : c.tail)
            if (eng::RigidBody2D* piece = t.get()) piece->MoveRotation(bellyRot);
    }

    add = s.y > ClimbStick ? ClimbBoost : 1.f;

    if (c.fuel > 0.f) {
        const eng::Vec2 thrust = s * (c.flySpeed * speedRatio);
        if (chest) {
            chest->AddForce(thrust * add);
            chest->AddForce(thrust * add);
        }
        if (belly) belly->AddForce(thrust * add);
        // With both feet and the belly present these extra forces cancel out: each foot gets minus
        // one share and the belly plus two, which shifts the load without changing the total
        // thrust.
        if (c.getNumFinger1() <= 0 && c.getNumFinger2() <= 0) {
            const eng::Vec2 share = thrust * HandlessShare;
            for (eng::RigidBody2D* f : {c.getFoot1(), c.getFoot2()})
                if (f) f->AddForce(share * -1.f);
            if (belly) {
                belly->AddForce(share);
                belly->AddForce(share);
            }
        }
        assistPelvis(pelvis, s);
    }

    c.jm_head = {0.f, 0.f};
    for (auto& r : c.hm_tail) r = {-StiffTail, StiffTail};
    c.hmJambe1 = c.hmJambe2 = {0.f, 0.f};
    c.jmPied1 = c.jmPied2 = {0.f, 0.f};

    burnFuel(c);
    const bool jetLeft = c.propulsor1 + c.propulsor2 > 0;
    const bool keep = !isZero(s) && jetLeft && c.fuel > 0.f && (c.touch < LandedTouch || time <= TakeOffGrace);
    if (!keep) land(c);

    c.setDecalFacing();

    // Flipping the sign swaps which leg leads and which trails by rotLeg, which makes the
    // scissoring.
    if (time == maxTIme) {
        time = 0;
        rotLeg = -rotLeg;
    }
}

}  // namespace characters
