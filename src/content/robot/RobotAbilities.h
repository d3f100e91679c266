#pragma once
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

// Registers the abilities by their type names, for data that lists them, and the repulse
// wave's template.
void registerTypes(eng::Engine& engine);

}  // namespace content::RobotAbilities
