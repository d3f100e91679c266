#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// Builds a fresh snake: seven block-part segments (the head first) joined by hinges, rearing at
// the spawn point with the tail coiled under it, the loss handlers bound to their blocks, the
// slam scripts, the head's grab, and the tongue (its tip, readiness glow and two lines).
eng::GameObject* buildSnake();
// The pilot figure the snake flings out when it dies.
eng::GameObject* buildSnakePilot();
// Registers the snake as a template and under the address of its character type.
void registerSnake(eng::Engine& engine);

}  // namespace content
