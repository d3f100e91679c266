#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// Builds a fresh plain fighter: an upright body (legs and chest) and a head on a hinge.
eng::GameObject* buildTestFighter();
// Registers it as a template and under its address.
void registerTestFighter(eng::Engine& engine);

}  // namespace content
