#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// The shark's picture on the selection page: its pieces as tagged pictures hung on pivots that
// sway, tinted region by region from its colour sets (the teeth keep their white).
eng::GameObject* buildSharkPicture();
// Registers it at the shark's preview address (unless a picture took the address first).
void registerSharkPicture(eng::Engine& engine);

}  // namespace content
