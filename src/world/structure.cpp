/*
 * Links a piece's physics to its building: contacts go to the manager's onColl together with the
 * velocity stored in FixedUpdate, and grabbing switches layer and mass. A release runs through
 * scheduleRestore to resetLayer, which ends the held state.
 */
#include "world/structure.h"

#include <string>

#include "core/PhysicsLayers.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "world/WorldSettings.h"
#include "world/structureManager.h"

namespace world {

// The header repeats the layer number, so compilation stops if the two constants ever differ.
static_assert(structure::FreeLayer == core::PhysicsLayers::Building);

void structure::Awake() {
    if (!rb) rb = GetComponent<eng::RigidBody2D>();
    if (!rb) eng::Log::Warn(WorldSettings::LogPieceNoBody, gameObject().name());
}

void structure::FixedUpdate() {
    const eng::RigidBody2D* body = rb.get();
    vel = body ? body->velocity() : eng::Vec2{};
}

void structure::OnCollisionEnter2D(const eng::Collision2D& collision) {
    // The stored velocity is passed because the body's own may already be changed by the contact
    // when this runs.
    if (structureManager* m = mainStruct.get()) m->onColl(collision, *this, vel);
}

bool structure::canBeGrabbed() const {
    const structureManager* m = mainStruct.get();
    return m && m->structData && m->structData->canBeGrabbed;
}

void structure::setLayer(int layer) {
    gameObject().setLayer(layer);
    eng::RigidBody2D* body = rb.get();
    const structureManager* m = mainStruct.get();
    if (body && m && m->structData) body->setMass(m->structData->rbMassGrab);
}

void structure::scheduleRestore(float delay) {
    Invoke(WorldSettings::CallResetLayer, delay, [this] { resetLayer(); });
}

void structure::resetLayer() {
    // A new holder may have taken the piece during the delay; it must then keep the holder's layer
    // and mass.
    if (hasOwner()) return;
    setLayer(FreeLayer);
    const structureManager* m = mainStruct.get();
    // This has to follow setLayer, which has just given the body the grab mass.
    if (eng::RigidBody2D* body = rb.get(); body && m && m->structData) body->setMass(m->structData->rbMass);
    canBeDestroyed = true;
    easyKnockback = true;
    Invoke(WorldSettings::CallEndEasyKnockback, EasyKnockbackTime, [this] { easyKnockback = false; });
}

void structure::removeOwnerBuilding() {
    if (!hasOwner()) setLayer(FreeLayer);
}

}  // namespace world
