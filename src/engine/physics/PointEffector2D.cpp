/*
 * Works out the push on one body from the line between a source point and a target point. Random
 * variation is added first and the fall-off is applied to the sum, so the variation weakens with
 * distance too.
 */
#include "engine/physics/PointEffector2D.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"

namespace eng {

namespace {
Vec2 colliderPoint(const Collider2D& c) { return c.transform().TransformPoint(c.offset()); }
}  // namespace

void PointEffector2D::applyTo(RigidBody2D& body, Collider2D& target, Collider2D& source, float) {
    Vec2 from = colliderPoint(source);
    // A source collider without a body falls back to its own point.
    if (forceSource_ == EffectorSelection2D::Rigidbody)
        if (RigidBody2D* own = source.attachedRigidbody()) from = own->worldCenterOfMass();
    Vec2 to = forceTarget_ == EffectorSelection2D::Collider ? colliderPoint(target) : body.worldCenterOfMass();
    Vec2 d = to - from;
    float dist = d.magnitude();
    // Coinciding points give no direction, so the push goes straight up instead of dividing by
    // zero.
    Vec2 dir = dist > 1e-6f ? d / dist : Vec2{0.f, 1.f};
    float magnitude = forceMagnitude_;
    if (forceVariation_ != 0.f) magnitude += engine().random().range(-forceVariation_, forceVariation_);
    // At distance 4 and scale 0.5 this is 2, so a magnitude of 10 becomes 5 with InverseLinear and
    // 2.5 with InverseSquared.
    float scaled = std::max(0.1f, dist * distanceScale_);
    switch (forceMode_) {
        case EffectorForceMode2D::InverseLinear: magnitude /= scaled; break;
        case EffectorForceMode2D::InverseSquared: magnitude /= scaled * scaled; break;
        case EffectorForceMode2D::Constant: break;
    }
    Vec2 f = dir * magnitude;
    // Pushing at the collider's point can also turn the body.
    if (forceTarget_ == EffectorSelection2D::Collider) body.AddForceAtPosition(f, to);
    else body.AddForce(f);
}

}  // namespace eng
