#pragma once
// What the punch and hand behaviours use of the hand services (the grab of each hand and the
// knock-back effector of a striking hand), in one place: each call is safe with a null service.
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace body {

class grabAbility;
class hitEffector;

namespace HandServices {

// Nothing held.
inline constexpr int NoGrab = -1;

// The packed colour of the hand's finger sprites.
void setFingerColor(grabAbility* grab, eng::Color32 colour);
// The layer of what the hand holds, NoGrab when nothing (or no grab service).
int grabType(grabAbility* grab);
// Drops what the hand holds.
void removeGrab(grabAbility* grab);
// The hand may take a pick-up.
bool canHaveWeapon(grabAbility* grab);

// The effector is ready to fire (its "active" flag).
bool effectorReady(hitEffector* effector);
// The effector's object is showing a push at present.
bool effectorShowing(hitEffector* effector);
// Turns the effector's object to `rotation`, places it at `point`, activates it and fires it
// with (force, attacker layer, size).
void fireEffector(hitEffector* effector, eng::Vec2 point, float rotation, float force, int attackerLayer, float size);

}  // namespace HandServices
}  // namespace body
