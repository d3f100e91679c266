#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// Builds a fresh plain fighter: an upright body (legs and chest) and a head on a hinge, both
// block parts that lose blocks to blows and kill the fighter when too few are left.
eng::GameObject* buildTestFighter();
// Registers it as a template and under its address.
void registerTestFighter(eng::Engine& engine);

}  // namespace content
