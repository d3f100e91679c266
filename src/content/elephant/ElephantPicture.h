#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// The elephant's picture on the selection page: its pieces as tagged pictures hung on pivots that
// sway, tinted region by region from its colour sets (the tusk keeps its ivory).
eng::GameObject* buildElephantPicture();
// Registers it at the elephant's preview address (unless a picture took the address first).
void registerElephantPicture(eng::Engine& engine);

}  // namespace content
