/*
 * Walks the kaiju one physics step at a time. The stick's x picks between the gait and a stance
 * facing the remembered direction; both swing the limbs and write the joint windows on the shared
 * controller. After that come uprighting, air control, fuel and the jump or take-off tests. The
 * controller's touch value links these parts: it falls by one each step here, a foot's ground
 * contact sets it again, and its level tells ground from air.
 */
#include "characters/kaiju/vorgaxMove.h"

#include "characters/common/limbMotion.h"
#include "characters/kaiju/VorgaxCont.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

namespace {

bool isZero(eng::Vec2 v) { return v.x == 0.f && v.y == 0.f; }

}  // namespace

void vorgaxMove::Start() {
    // The first facing is toward x = 0: a kaiju that starts at x = -5 looks right.
    if (VorgaxCont* c = gc.get())
        if (eng::RigidBody2D* head = c->getHead()) memoPlayDir = head->position().x < 0.f ? eng::Vec2{1.f, 0.f} : eng::Vec2{-1.f, 0.f};
}

void vorgaxMove::moveMember(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* hinge) {
    moveLimbWithinWindow(speed, body, hinge, LimbMargin);
}

void vorgaxMove::moveTail(float sign) {
    VorgaxCont& c = *gc;
    for (size_t i = 0; i < c.tail.size() && i < c.hj_tail.size() && i < 3; ++i)
        moveMember(sign * speedMovetail * TailRateShare[i], c.tail[i].get(), c.hj_tail[i].get());
}

void vorgaxMove::setTailRecords(bool right) {
    VorgaxCont& c = *gc;
    for (size_t i = 0; i < c.hm_tail.size(); ++i) {
        // The upward room grows along the tail: 15, 30, then 45 degrees. Facing right, the first
        // piece gets -90 to 15; facing left the window is mirrored to -15 to 90.
        const float up = TailUpFirst + TailUpStep * static_cast<float>(i);
        c.hm_tail[i] = right ? LimitRecord{-TailDown, up} : LimitRecord{-up, TailDown};
    }
}

void vorgaxMove::gaitStep(float s) {
    VorgaxCont& c = *gc;
    state = 1;
    gaitPeriod = TIME_CYCLE;
    if (s < 0.f) {
        c.hmJambe1 = c.hmJambe2 = {GaitLegNear, GaitLegFar};
        c.jmPied1 = c.jmPied2 = {-GaitFootFar, -GaitFootNear};
    } else if (s > 0.f) {
        c.hmJambe1 = c.hmJambe2 = {-GaitLegFar, -GaitLegNear};
        c.jmPied1 = c.jmPied2 = {GaitFootNear, GaitFootFar};
    }
    // Leg and foot 1 swing against leg and foot 2, and the halves of the cycle swap them. With a
    // period of 30, steps 1 to 14 go one way and 15 to 29 the other.
    const float sign = time < gaitPeriod / 2 ? 1.f : -1.f;
    moveMember(-sign * speedMovefoot2, c.foot2.get(), c.hjPied2.get());
    moveMember(sign * speedMovefoot1, c.foot1.get(), c.hjPied1.get());
    moveMember(-sign * speedMoveleg2, c.leg2.get(), c.hjJambe2.get());
    moveMember(sign * speedMoveleg1, c.leg1.get(), c.hjJambe1.get());
}

void vorgaxMove::FixedUpdate() {
    VorgaxCont* cp = gc.get();
    if (!cp) return;
    VorgaxCont& c = *cp;
    const eng::Vec2 s = c.getDirection();
    if (!isZero(s)) memoPlayDir = s;

    // Gait, or standing toward the last direction.
    if (s.x != 0.f) {
        // The clock runs 1 .. gaitPeriod - 1 through the gait and starts again at 0.
        ++time;
        if (time < 0) time = gaitPeriod;
        else if (time < gaitPeriod) gaitStep(s.x);
        if (time >= gaitPeriod) time = 0;
        const bool right = s.x > 0.f;
        c.jm_head = right ? LimitRecord{0.f, HeadTurn} : LimitRecord{-HeadTurn, 0.f};
        moveTail(right ? 1.f : -1.f);
        setTailRecords(right);
    } else {
        time = 0;
        // An x of exactly 0 counts as right.
        const bool right = memoPlayDir.x >= 0.f;
        const float sign = right ? 1.f : -1.f;
        c.hmJambe1 = c.hmJambe2 = {-StandLeg, StandLeg};
        c.jmPied1 = c.jmPied2 = right ? LimitRecord{0.f, StandFoot} : LimitRecord{-StandFoot, 0.f};
        c.jm_head = right ? LimitRecord{0.f, HeadTurn} : LimitRecord{-HeadTurn, 0.f};
        moveTail(sign);
        moveMember(sign * speedMoveleg1, c.leg1.get(), c.hjJambe1.get());
        moveMember(sign * speedMoveleg2, c.leg2.get(), c.hjJambe2.get());
        moveMember(sign * speedMovefoot1, c.foot1.get(), c.hjPied1.get());
        moveMember(sign * speedMovefoot2, c.foot2.get(), c.hjPied2.get());
        setTailRecords(right);
    }

    if (!isZero(s))
        if (eng::RigidBody2D* head = c.getHead()) head->AddForce(s * headPushForce);

    c.setDecalFacing();
    --c.touch;

    eng::RigidBody2D* chest = c.getCorps();
    eng::RigidBody2D* pelvis = c.getBassin();
    if (s.y > UprightStick) {
        const eng::Vec2 target{UprightLean * s.x, 1.f};
        for (eng::RigidBody2D* rb : {chest, pelvis}) {
            if (!rb) continue;
            // The correction closes a fifth of the error by default, and the clamp caps it at 6
            // degrees a step: an error of 50 is cut to 30 and gives 6, while an error of 10 gives
            // 2.
            const float a = eng::Mathf::Clamp(eng::Mathf::SignedAngle(rb->up(), target), -UprightMax, UprightMax) * equilforce;
            rb->MoveRotation(rb->rotation() + a);
        }
    }

    if (c.touch < AirTouch) {
        // The push acts only while the pelvis drifts against the stick, so it brakes and turns the
        // drift but adds no speed once both point the same way.
        if (pelvis && chest && pelvis->velocity().x * s.x < 0.f) {
            chest->AddForce({AirChestPush * s.x, 0.f});
            pelvis->AddForce({AirPelvisPush * s.x, 0.f});
        }
        c.fuel += AirFuel;
    } else {
        c.fuel += GroundFuel;
    }
    c.fuel = eng::Mathf::Clamp(c.fuel, 0.f, c.maxFuel);

    const bool jetLeft = c.propulsor1 + c.propulsor2 > 0;
    jumpOrTakeOff(c, s);

    c.setFuelBar();

    // Without a new contact, touch goes from 19, the first value treated as air, to -31 in 50
    // steps. The enabled() test keeps a script switched off earlier in this step from counting on.
    // The count runs up even when fuel or jets are lacking.
    if (!isZero(s) && c.touch <= AirborneTouch && enabled()) {
        c.takeOff += 1.f;
        if (c.takeOff >= TakeOffSteps && c.fuel > c.LIMIT_FUEL && jetLeft) takeOffCheck();
    }
}

jetCreatureCont* vorgaxMove::walker() const { return gc.get(); }

bool vorgaxMove::groundCheck(eng::Vec2 position, eng::Vec2 direction, float length) const {
    eng::RayFilter filter;
    filter.layerMask = groundMask;
    filter.hitTriggers = false;
    filter.startInColliders = false;
    // The direction is not normalised, so its length scales the reach: (0, -2) with length 3 looks
    // 6 units down.
    return static_cast<bool>(eng::Physics2D::Linecast(position, position + direction * length, filter));
}

bool vorgaxMove::groundUnder(eng::Vec2 from) const { return groundCheck(from, {0.f, -1.f}, GroundCheckLength); }

}  // namespace characters
