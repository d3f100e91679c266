#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// The plain map that stands in until the real maps exist: a ground, two walls, room for the
// start points and the map settings (gravity and the item area).
eng::GameObject* buildPlainMap();
void registerPlainMap(eng::Engine& engine);

}  // namespace content
