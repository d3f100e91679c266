#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// Builds one idle debris object of the debris pool: a small box collider on the layer that meets
// every side, carrying the ground tag, that takes the size of the block it is lent to.
eng::GameObject* buildDebrisBlock();
// Registers it as a template.
void registerDebrisTemplates(eng::Engine& engine);

}  // namespace content
