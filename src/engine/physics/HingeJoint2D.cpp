/*
 * Drives a Box2D revolute joint from settings held in degrees. Setters store the value and push it
 * to a live joint at once; with no joint yet, createNative hands the stored values over later.
 * Readers of the joint's state call settle first, so a joint that is still waiting gets made
 * before it is measured.
 */
#include "engine/physics/HingeJoint2D.h"

#include <algorithm>

#include "engine/physics/RigidBody2D.h"
#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/Natives.h"

namespace eng {

using physics::detail::toDeg;
using physics::detail::toRad;

namespace {
// Gives null both when there is no native record and when it holds no joint, so callers need a
// single test.
b2RevoluteJoint* revolute(physics::detail::JointNative* n) {
    return n && n->joint ? static_cast<b2RevoluteJoint*>(n->joint) : nullptr;
}
}  // namespace

void HingeJoint2D::setUseLimits(bool on) {
    useLimits_ = on;
    if (auto* j = revolute(jointNative())) j->EnableLimit(on);
}

void HingeJoint2D::setLimits(JointAngleLimits2D l) {
    if (l.min > l.max) std::swap(l.min, l.max);  // Box2D needs lower <= upper
    limits_ = l;
    if (auto* j = revolute(jointNative())) j->SetLimits(toRad(l.min), toRad(l.max));
}

void HingeJoint2D::setUseMotor(bool on) {
    useMotor_ = on;
    if (auto* j = revolute(jointNative())) j->EnableMotor(on);
}

// motor_ keeps the torque limit as given, while Box2D gets it clamped to 0 or more; createNative
// clamps the same way.
void HingeJoint2D::setMotor(JointMotor2D m) {
    motor_ = m;
    if (auto* j = revolute(jointNative())) {
        j->SetMotorSpeed(toRad(m.motorSpeed));
        j->SetMaxMotorTorque(std::max(0.f, m.maxMotorTorque));
    }
}

void HingeJoint2D::setMotorSpeed(float dps) {
    JointMotor2D m = motor_;
    m.motorSpeed = dps;
    setMotor(m);
}

float HingeJoint2D::GetMotorTorque() const {
    settle();
    auto* n = jointNative();
    if (auto* j = revolute(n)) return j->GetMotorTorque(n->invDt);
    return 0.f;
}

// Without a live joint the angle comes from the rotations, with a missing connected body counted
// as 0. An own rotation of 30 degrees, no connected body and a reference of 10 give 0 - 30 - 10 =
// -40.
float HingeJoint2D::jointAngle() const {
    settle();
    if (auto* j = revolute(jointNative())) return toDeg(j->GetJointAngle());
    RigidBody2D* own = attachedRigidbody();
    RigidBody2D* other = connectedBody();
    float a = own ? own->rotation() : transform().rotation();
    float b = other ? other->rotation() : 0.f;
    return b - a - referenceAngle();
}

float HingeJoint2D::jointSpeed() const {
    settle();
    if (auto* j = revolute(jointNative())) return toDeg(j->GetJointSpeed());
    return 0.f;
}

void HingeJoint2D::createNative(physics::detail::JointBuild& b) {
    b2RevoluteJointDef d;
    b.fill(d);
    d.localAnchorA = b.localAnchorA;
    d.localAnchorB = b.localAnchorB;
    d.referenceAngle = b.referenceAngle;
    d.enableLimit = useLimits_;
    d.lowerAngle = toRad(limits_.min);
    d.upperAngle = toRad(limits_.max);
    d.enableMotor = useMotor_;
    d.motorSpeed = toRad(motor_.motorSpeed);
    d.maxMotorTorque = std::max(0.f, motor_.maxMotorTorque);
    b.result = b.world->CreateJoint(&d);
}

}  // namespace eng
