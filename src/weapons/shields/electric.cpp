/*
 * Runs a force field that goes on working after the hand has let go of its emitter. Start detaches
 * the field object, so placeField has to bring it back to the emitter's end on each physics step.
 * removeWeap, reached through two chained timers, fixes the emitter in place, opens the field to
 * all teams and starts the timer that ends both objects.
 */
#include "weapons/shields/electric.h"

#include "body/grabAbility.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/shields/ShieldLayers.h"
#include "weapons/shields/ShieldSettings.h"

namespace weapons {

namespace {
const std::string kArm(ShieldSettings::CallArmPlanting);
const std::string kRemoveWeap(WeaponSettings::CallRemoveWeap);
const std::string kVanish(ShieldSettings::CallVanish);
}  // namespace

void electric::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset);
    drawOverHand(sp.get());
    // For an owner on no team's layer pairOf gives 0, and the mask stays as it was.
    if (eng::AreaEffector2D* e = eff.get(); e && owner)
        e->setColliderMask(e->colliderMask() & ~ShieldLayers::pairOf(owner->gameObject().layer()));
    Invoke(kArm, ArmDelay, [this] { Invoke(kRemoveWeap, PlantDelay, [this] { removeWeap(); }); });
}

void electric::Start() {
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    if (eng::GameObject* f = field.get()) f->transform().SetParent(nullptr);
    placeField();
}

void electric::placeField() {
    eng::GameObject* f = field.get();
    if (!f) return;
    const eng::Vec2 up = rb ? rb->up() : transform().up();
    const float turn = rb ? rb->rotation() : transform().rotation();
    f->transform().setPositionAndRotation(transform().position() - FieldReach * up, turn);
}

void electric::FixedUpdate() { placeField(); }

void electric::removeWeap() {
    if (!beginDrop()) return;
    if (heldByHand()) grabAb->removeGrab();
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    if (eng::RigidBody2D* body = rb.get()) body->setBodyType(eng::BodyType2D::Static);
    setEnabled(false);
    // Disabling ends the placement done in FixedUpdate, so the field is set once more at the final
    // pose.
    placeField();
    if (eng::AreaEffector2D* e = eff.get()) {
        // beginDrop keeps this from running twice; the factor would compound, to 0.8 and then 0.64
        // of the force.
        e->setForceMagnitude(e->forceMagnitude() * PlantedStrength);
        e->setColliderMask(e->colliderMask() | ShieldLayers::allPairs());
    }
    if (eng::render::SpriteRenderer* picture = sp.get()) picture->setColor({1.f, 1.f, 1.f, PlantedAlpha});
    Invoke(kVanish, PlantedTime, [this] { vanish(); });
}

void electric::vanish() {
    gameObject().SetActive(false);
    // Detached in Start, the field does not go inactive along with the emitter.
    if (eng::GameObject* f = field.get()) f->SetActive(false);
}

void electric::OnDestroy() {
    // A field that still has a parent is left to that parent.
    if (eng::GameObject* f = field.get(); f && !f->transform().parent()) eng::Destroy(f);
}

}  // namespace weapons
