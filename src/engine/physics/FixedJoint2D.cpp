/*
 * Builds a Box2D weld joint and retunes its angular spring in place when frequency or damping
 * changes, without a rebuild.
 */
#include "engine/physics/FixedJoint2D.h"

#include <algorithm>

#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/Natives.h"

namespace eng {

void FixedJoint2D::setFrequency(float hz) {
    frequency_ = std::max(0.f, hz);
    applySpring();
}

void FixedJoint2D::setDampingRatio(float r) {
    dampingRatio_ = std::max(0.f, r);
    applySpring();
}

// Frequency 0 leaves stiffness and damping at 0, which Box2D solves as a rigid weld, so the
// damping ratio then has no effect. Above 0 both values depend on the two bodies' inertia as well
// as on both settings, so they are worked out again when either setting changes.
void FixedJoint2D::applySpring() {
    auto* n = jointNative();
    if (!n || !n->joint) return;
    auto* j = static_cast<b2WeldJoint*>(n->joint);
    float stiffness = 0.f, damping = 0.f;
    if (frequency_ > 0.f) b2AngularStiffness(stiffness, damping, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
}

void FixedJoint2D::createNative(physics::detail::JointBuild& b) {
    b2WeldJointDef d;
    b.fill(d);
    d.localAnchorA = b.localAnchorA;
    d.localAnchorB = b.localAnchorB;
    d.referenceAngle = b.referenceAngle;
    if (frequency_ > 0.f) b2AngularStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, b.bodyA, b.bodyB);
    b.result = b.world->CreateJoint(&d);
}

}  // namespace eng
