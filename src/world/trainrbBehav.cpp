/*
 * Couples a train car to another building and drives it between the ends of its track.
 * `beforeInit` saves the starting speed and makes the hinge, `beforeGate` switches the hinge off
 * once the other building is no longer whole enough, and `drive` picks the direction and pushes.
 * `connected` links the first two: without a hinge the check does nothing.
 */
#include "world/trainrbBehav.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "world/rbCarBehavior.h"
#include "world/structure.h"
#include "world/structureManager.h"

namespace world {

namespace {

structure* firstPiece(const structureManager* m) {
    if (!m || m->structures.empty()) return nullptr;
    return m->structures[0].get();
}

int livePieces(const structureManager& m) {
    // Counts only the references that still hold a piece, since the list itself never shrinks.
    int n = 0;
    for (const auto& s : m.structures)
        if (s) ++n;
    return n;
}

}  // namespace

void trainrbBehav::beforeInit() {
    // Saved before the early returns, because `drive` needs this speed for uncoupled cars too.
    speedCopie = vel.x;
    if (!stConnected) return;
    // Without a first piece on either side there is nothing to couple.
    structure* own = firstPiece(strManag.get());
    structure* other = firstPiece(stConnected.get());
    if (!own || !other) return;
    eng::RigidBody2D* otherBody = other->gameObject().GetComponentInChildren<eng::RigidBody2D>();
    if (!otherBody) return;
    auto* joint = own->gameObject().AddComponent<eng::HingeJoint2D>();
    joint->setAnchor(CouplingAnchor);
    joint->setBreakForce(CouplingBreak);
    joint->setBreakTorque(CouplingBreak);
    joint->setBreakAction(eng::JointBreakAction2D::Disable);
    joint->setConnectedBody(otherBody);
    hj = joint;
    connected = true;
}

void trainrbBehav::beforeGate() {
    if (!connected) return;
    const structureManager* other = stConnected.get();
    const structure* first = firstPiece(other);
    // One remaining child, a lost first piece or a second live piece each end the coupling.
    if (!other || !first || first->transform().childCount() <= 1 || livePieces(*other) > 1) {
        if (eng::HingeJoint2D* joint = hj.get()) joint->setEnabled(false);
        connected = false;
    }
}

void trainrbBehav::drive() {
    // The turn comes before the ground check, so a car in the air still gets its new direction but
    // no push. With a saved speed of -3, x = 21 gives -3 and x = -21 gives 3; between the ends
    // `vel.x` stays as it is.
    if (pieceCount() == 1) {
        const float x = rb->position().x;
        // Back toward the middle whichever sign the drive has.
        if (x > TrackEnd) vel.x = -std::fabs(speedCopie);
        else if (x < -TrackEnd) vel.x = std::fabs(speedCopie);
    }
    if (!grounded) return;
    rbCarBehavior::maybeReverse(vel, *rb);
    pushBody();
}

}  // namespace world
