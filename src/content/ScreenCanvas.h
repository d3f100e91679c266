#pragma once
#include <string>

namespace eng {
class GameObject;
}

namespace content {

// A canvas of the game's screens. They are laid out for 1920 x 1080 and the whole of that fits
// any window: a wider one (a phone, an ultra-wide monitor) spreads the edge-anchored parts apart
// instead of pushing the middle's rows into each other.
eng::GameObject* createScreenCanvas(const std::string& name, int sortingOrder);

}  // namespace content
