#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content::RobotAbilities {

// The abilities of the robot's first fist: the rocket marker and the ground slam with its pool
// of blasts. `order` is the fist's drawing order.
void fitFist(eng::GameObject& fist, int order);
// The head's beam, fired from the visor along the facing, its charge glow at `visorAt`.
void fitHead(eng::GameObject& head, eng::Vec2 visorAt, int order);
// The shoulder cannon on the chest: explosive bullets where the stick last pointed.
void fitChest(eng::GameObject& chest, int order);

// A glow of `colour` at `at` on the part, `size` across, that shows while an ability is charged.
eng::GameObject* chargeGlow(eng::GameObject& part, const char* name, eng::Vec2 at, const eng::Color& colour, float size, int order);

// Registers every part ability by its type name, for data that lists them, and the templates of
// the effects an ability added by name makes for itself.
void registerTypes(eng::Engine& engine);

}  // namespace content::RobotAbilities
