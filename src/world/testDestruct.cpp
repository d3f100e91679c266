/*
 * Breaks a piece off its stack in one contact callback: the touched collider's object is
 * unparented, relabelled as ground, given its own body and pushed away.
 */
#include "world/testDestruct.h"

#include <string>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace world {

static_assert(testDestruct::LooseLayer == core::PhysicsLayers::DroppedWeapon);

void testDestruct::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // The limit is squared, so a contact must be faster than about 6.3 units per second.
    if (!(collision.relativeVelocity.sqrMagnitude() > BreakSpeedSq)) return;
    eng::Collider2D* own = collision.ownCollider;
    if (!own || own->isDestroying()) return;
    eng::GameObject& piece = own->gameObject();
    if (auto* r = piece.GetComponent<eng::render::SpriteRenderer>()) r->setColor(eng::Color::white());
    piece.transform().SetParent(nullptr, true);
    piece.setTag(std::string(body::BodySettings::GroundTag));
    piece.setLayer(LooseLayer);
    // A piece that already has a body stops here, so a later hard contact gives it no second body
    // or impulse.
    if (piece.GetComponent<eng::RigidBody2D>()) return;
    auto* body = piece.AddComponent<eng::RigidBody2D>();
    if (collision.contactCount() == 0) return;
    body->AddForce((body->position() - collision.GetContact(0).point) * PushPerUnit, eng::ForceMode2D::Impulse);
}

}  // namespace world
