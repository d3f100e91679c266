#include "weapons/reach/TetheredWeapon.h"

#include "engine/object/GameObject.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"

namespace weapons {

bool TetheredWeapon::releaseHinge() {
    eng::HingeJoint2D* hinge = grabHinge();
    // A hand that let this weapon go may hold another one on the same hinge by now.
    if (!hinge || !hinge->enabled() || !rb || hinge->connectedBody() != rb.get()) return false;
    hinge->setEnabled(false);
    return true;
}

void TetheredWeapon::hideLine() {
    if (eng::render::LineRenderer* line = lr.get()) line->setEnabled(false);
}

void TetheredWeapon::LateUpdate() {
    eng::render::LineRenderer* line = lr.get();
    if (!line) return;
    const eng::RigidBody2D* h = hand.get();
    line->setPositionCount(2);
    line->SetPosition(0, Launch && h ? h->position() : transform().position());
    line->SetPosition(1, transform().position());
}

}  // namespace weapons
