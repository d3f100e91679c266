#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// The robot fighter: a humanoid of breakable parts with its pilot in a chest cabin, jet boots with
// fuel gauges, two steered arms that grab and punch, a visor, its colour sets and the computer
// opponent.
eng::GameObject* buildRobot();
eng::GameObject* buildRobotPilot();
void registerRobot(eng::Engine& engine);

}  // namespace content
