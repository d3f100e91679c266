/*
 * Keeps a Box2D distance joint in step with the component's settings. The length setters store
 * their value first and then update a live joint in place, so a change made before the joint
 * exists is picked up by createNative.
 */
#include "engine/physics/DistanceJoint2D.h"

#include <algorithm>

#include "engine/physics/internal/B2Convert.h"
#include "engine/physics/internal/Natives.h"

namespace eng {

void DistanceJoint2D::setDistance(float d) {
    distance_ = std::max(0.f, d);
    autoDistance_ = false;
    applyLength();
}

void DistanceJoint2D::setAutoConfigureDistance(bool on) {
    if (on == autoDistance_) return;
    autoDistance_ = on;
    if (on) definitionChanged(false, true);
}

void DistanceJoint2D::setMaxDistanceOnly(bool on) {
    maxDistanceOnly_ = on;
    applyLength();
}

// The order matters because Box2D clamps each bound against the other. Going from 5 to 2, the
// maximum could not drop below the old minimum of 5, so the minimum goes down first and is raised
// last.
void DistanceJoint2D::applyLength() {
    auto* n = jointNative();
    if (!n || !n->joint) return;
    auto* j = static_cast<b2DistanceJoint*>(n->joint);
    float len = j->SetLength(std::max(distance_, b2_linearSlop));
    j->SetMinLength(0.f);
    j->SetMaxLength(len);
    j->SetMinLength(maxDistanceOnly_ ? 0.f : len);
}

void DistanceJoint2D::createNative(physics::detail::JointBuild& b) {
    if (b.fresh && autoDistance_) distance_ = (b.worldAnchorB - b.worldAnchorA).Length();
    b2DistanceJointDef d;
    b.fill(d);
    d.localAnchorA = b.localAnchorA;
    d.localAnchorB = b.localAnchorB;
    d.length = std::max(distance_, b2_linearSlop);
    d.maxLength = d.length;
    d.minLength = maxDistanceOnly_ ? 0.f : d.length;
    b.result = b.world->CreateJoint(&d);
}

}  // namespace eng
