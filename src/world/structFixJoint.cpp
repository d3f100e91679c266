/*
 * Does nothing until initBody has run. After that a split of the own building cancels pending
 * calls but leaves the component enabled in FixedUpdate, while a building held whole retires it;
 * checkReleased retires it in both cases.
 */
#include "world/structFixJoint.h"

#include "engine/physics/RigidBody2D.h"
#include "world/structure.h"
#include "world/structureManager.h"

namespace world {

void structFixJoint::initBody() {
    rb = GetComponent<eng::RigidBody2D>();
    const structureManager* other = strConnected.get();
    const structure* first = other && !other->structures.empty() ? other->structures.front().get() : nullptr;
    // A neighbour that is absent or has no piece leaves this reference empty, and `init` is set
    // all the same.
    rbConnect = first ? first->rb : eng::Ref<eng::RigidBody2D>();
    init = true;
}

void structFixJoint::retire() {
    CancelInvoke();
    setEnabled(false);
}

void structFixJoint::FixedUpdate() {
    if (!init) return;
    const structureManager* own = strManag.get();
    if (!own) return;
    if (own->structures.size() > 1) CancelInvoke();
    else if (own->heldWhole()) retire();
}

void structFixJoint::checkReleased() {
    const structureManager* own = strManag.get();
    if (!own) return;
    if (own->structures.size() >= 2 || own->heldWhole()) retire();
}

}  // namespace world
