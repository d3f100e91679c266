#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content::RobotAbilities {

// The abilities of the robot's first fist: the rocket marker and the ground slam with its pool
// of blasts. `order` is the fist's drawing order.
void fitFist(eng::GameObject& fist, int order);

// Registers the abilities by their type names, for data that lists them.
void registerTypes(eng::Engine& engine);

}  // namespace content::RobotAbilities
