/*
 * Fires a knock-back effect on contact and, when a fighter was hit, pushes all its bodies at the
 * next physics step. The collision stores the target and a pending flag; the step applies the
 * push, then records the velocity for the next hit.
 */
#include "characters/snake/tailHit.h"

#include "body/hitEffector.h"
#include "characters/common/hitBodies.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

void tailHit::Awake() {
    // A body already assigned is kept; otherwise the one on this object is used.
    if (!rb) rb = GetComponent<eng::RigidBody2D>();
}

void tailHit::FixedUpdate() {
    eng::RigidBody2D* body = rb.get();
    if (impact) {
        impact = false;
        // Each body gets the full impulse, not a share of it, so lighter bodies gain more speed.
        if (core::ROBOTCONT_CLASS* hit = rc_hit.get())
            for (eng::RigidBody2D* b : hitBodies(*hit))
                if (b) b->AddForce(vel * ratioImpact, eng::ForceMode2D::Impulse);
    }
    // The next hit uses the velocity from before its impact.
    if (body) vel = body->velocity();
}

void tailHit::OnCollisionEnter2D(const eng::Collision2D& collision) {
    if (!collision.gameObject) return;
    const eng::GameObject& other = *collision.gameObject;
    if (core::PhysicsLayers::isFighterLayer(other.layer())) {
        eng::Transform* parent = other.transform().parent();
        core::ROBOTCONT_CLASS* hit = parent ? parent->gameObject().GetComponent<core::ROBOTCONT_CLASS>() : nullptr;
        // A piece on a fighter layer without a controller on its parent causes neither effect nor
        // push. Anything on other layers gets the effect only.
        if (!hit) return;
        rc_hit = hit;
        fire(collision);
        impact = true;
        return;
    }
    fire(collision);
}

void tailHit::fire(const eng::Collision2D& collision) {
    // Without contact points the effect starts at this object's own position.
    pos = collision.contactCount() > 0 ? collision.GetContact(0).point : transform().position();
    if (body::hitEffector* he = hitEffect.get()) he->fire(pos, transform().rotation(), force, gameObject().layer(), impactDist);
}

}  // namespace characters
