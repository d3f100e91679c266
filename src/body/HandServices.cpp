/*
 * Forwards requests from the punch and hand behaviours to the grab or effector they pass in. With
 * a null pointer commands do nothing and queries answer false or NoGrab.
 */
#include "body/HandServices.h"

#include "body/grabAbility.h"
#include "body/hitEffector.h"
#include "engine/object/GameObject.h"

namespace body::HandServices {

void setFingerColor(grabAbility* grab, eng::Color32 colour) {
    if (grab) grab->setFingerColor(colour);
}

int grabType(grabAbility* grab) { return grab ? grab->grabType : NoGrab; }

void removeGrab(grabAbility* grab) {
    if (grab) grab->removeGrab();
}

bool canHaveWeapon(grabAbility* grab) { return grab && grab->canHaveWeapon; }

bool effectorReady(hitEffector* effector) { return effector && effector->active; }

// Reads the object's own switch, not the component's active flag that effectorReady reads, so the
// two answers can differ.
bool effectorShowing(hitEffector* effector) { return effector && effector->gameObject().activeSelf(); }

void fireEffector(hitEffector* effector, eng::Vec2 point, float rotation, float force, int attackerLayer, float size) {
    if (effector) effector->fire(point, rotation, force, attackerLayer, size);
}

}  // namespace body::HandServices
