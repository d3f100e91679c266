#include "body/HandServices.h"

// The grab service and the knock-back effector are not in this build yet: until they are, a
// hand holds nothing, takes no pick-up, and a striking hand fires no effector (its velocity
// shares still knock the fighter it hits). The callers already go through these functions, so
// wiring the services in is a change of this file only.

namespace body::HandServices {

void setFingerColor(grabAbility* /*grab*/, eng::Color32 /*colour*/) {}

int grabType(grabAbility* /*grab*/) { return NoGrab; }

void removeGrab(grabAbility* /*grab*/) {}

bool canHaveWeapon(grabAbility* grab) { return grab != nullptr; }

bool effectorReady(hitEffector* /*effector*/) { return false; }

bool effectorShowing(hitEffector* /*effector*/) { return false; }

void fireEffector(hitEffector* /*effector*/, eng::Vec2 /*point*/, float /*rotation*/, float /*force*/,
                  int /*attackerLayer*/, float /*size*/) {}

}  // namespace body::HandServices
