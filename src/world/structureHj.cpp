/*
 * Start schedules the connect step and a repeating check. The connect step, initBody, needs a
 * finished first piece on both sides and is repeated from FixedUpdate until it finds them; only
 * then is `init` set and the watching begins. From there FixedUpdate looks after both the hinge
 * and the own building.
 */
#include "world/structureHj.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "world/WorldSettings.h"
#include "world/structure.h"
#include "world/structureManager.h"

namespace world {

namespace {

// The first piece of a building that has been cut whole, or null.
structure* firstPiece(const structureManager* m) {
    // A piece is listed before its blocks are cut, so a filled list is not enough: `init` tells
    // that the cutting is over.
    if (!m || !m->init || m->structures.empty()) return nullptr;
    return m->structures.front().get();
}

// The hinge goes slack when the neighbour has no piece, is split, or is down to one block.
bool neighbourGone(const structureManager* m) {
    if (!m || m->structures.empty()) return true;
    if (m->structures.size() > 1) return true;
    const structure* first = m->structures.front().get();
    // The children of a piece are its blocks, so two blocks still hold the hinge and one does not.
    return !first || first->transform().childCount() <= 1;
}

}  // namespace

void structureHj::Start() {
    InvokeRepeating(WorldSettings::CallCheckReleased, eng::Random::Range(CheckFirstMin, CheckFirstMax),
                    CheckPeriod, [this] { checkReleased(); });
    Invoke(WorldSettings::CallInitBody, delayToConnect, [this] { initBody(); });
}

void structureHj::initBody() {
    // Cleared first and set again on failure, so a successful try ends the retries.
    retry_ = false;
    if (stConnected) {
        structure* own = firstPiece(strManag.get());
        structure* other = firstPiece(stConnected.get());
        if (!own || !other) {
            retry_ = true;
            return;
        }
        connected = true;
        auto* joint = own->gameObject().AddComponent<eng::HingeJoint2D>();
        joint->setAnchor(anchor);
        joint->setBreakForce(breakForce);
        joint->setBreakTorque(breakForce);
        // A broken hinge is switched off, never removed.
        joint->setBreakAction(eng::JointBreakAction2D::Disable);
        joint->setConnectedBody(other->rb.get());
        // The limits are symmetrical: angleLimits of 15 lets the hinge turn from -15 to 15
        // degrees.
        if (useLimits) {
            joint->setLimits(-angleLimits, angleLimits);
            joint->setUseLimits(true);
        }
        hj = joint;
    }
    init = true;
}


void structureHj::retire() {
    CancelInvoke();
    setEnabled(false);
}

void structureHj::FixedUpdate() {
    if (retry_) initBody();
    if (!init) return;
    // The hinge is only ever switched off here, so it stays slack even if the neighbour's state
    // changes later.
    if (connected)
        if (eng::HingeJoint2D* joint = hj.get(); joint && joint->enabled() && neighbourGone(stConnected.get()))
            joint->setEnabled(false);
    const structureManager* own = strManag.get();
    if (!own) return;
    // After a split the repeating check is no longer needed, but the component stays enabled so
    // that the neighbour is still watched. Retiring would end that too.
    if (own->structures.size() > 1) CancelInvoke();
    else if (own->heldWhole()) retire();
}

void structureHj::checkReleased() {
    const structureManager* own = strManag.get();
    if (!own) return;
    if (own->structures.size() >= 2 || own->heldWhole()) retire();
}

}  // namespace world
