/*
 * Builds both a spring and a rigid rod from Box2D's distance joint, with frequency_ choosing
 * between them. Setters clamp and store, then adjust the live joint or report a changed
 * definition; createNative reads the same members, so values set before a joint exists still
 * count.
 */
#include "engine/physics/SpringJoint2D.h"

#include <algorithm>
#include <cfloat>

#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/Natives.h"

namespace eng {

void SpringJoint2D::setDistance(float d) {
    distance_ = std::max(0.f, d);
    autoDistance_ = false;
    if (auto* n = jointNative(); n && n->joint) {
        auto* j = static_cast<b2DistanceJoint*>(n->joint);
        j->SetLength(std::max(distance_, b2_linearSlop));
        if (frequency_ <= 0.f) {
            // Box2D keeps min <= max, so the lower limit opens first. Shrinking a rod from 5 to 2
            // with min still at 5 would leave max at 5.
            j->SetMinLength(0.f);
            j->SetMaxLength(j->GetLength());
            j->SetMinLength(j->GetLength());
            j->SetMaxLength(j->GetLength());
        }
    }
}

void SpringJoint2D::setAutoConfigureDistance(bool on) {
    if (on == autoDistance_) return;
    autoDistance_ = on;
    if (on) definitionChanged(false, true);
}

void SpringJoint2D::setFrequency(float hz) {
    bool wasRigid = frequency_ <= 0.f;
    frequency_ = std::max(0.f, hz);
    // Crossing 0 switches between spring and rod, which differ in length limits too; going from 2
    // to 5 Hz just needs new stiffness.
    if (wasRigid != (frequency_ <= 0.f)) definitionChanged(false);
    else applySpring();
}

void SpringJoint2D::setDampingRatio(float r) {
    dampingRatio_ = std::max(0.f, r);
    applySpring();
}

void SpringJoint2D::applySpring() {
    auto* n = jointNative();
    if (!n || !n->joint || frequency_ <= 0.f) return;
    auto* j = static_cast<b2DistanceJoint*>(n->joint);
    float stiffness = 0.f, damping = 0.f;
    // The result depends on both bodies' masses at the time of this call.
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(stiffness);
    j->SetDamping(damping);
}

void SpringJoint2D::createNative(physics::detail::JointBuild& b) {
    // Measured on a fresh build only, so rebuilding a stretched spring keeps its rest length.
    // Anchors at (0,0) and (3,4) give 5.
    if (b.fresh && autoDistance_) distance_ = (b.worldAnchorB - b.worldAnchorA).Length();
    b2DistanceJointDef d;
    b.fill(d);
    d.localAnchorA = b.localAnchorA;
    d.localAnchorB = b.localAnchorB;
    d.length = std::max(distance_, b2_linearSlop);
    if (frequency_ > 0.f) {
        d.minLength = 0.f;
        d.maxLength = FLT_MAX;
        b2LinearStiffness(d.stiffness, d.damping, frequency_, dampingRatio_, b.bodyA, b.bodyB);
    } else {
        d.minLength = d.length;
        d.maxLength = d.length;
    }
    b.result = b.world->CreateJoint(&d);
}

}  // namespace eng
