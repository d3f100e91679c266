#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// A team marker: a small diamond that floats above a fighter's head in team mode.
eng::GameObject* buildTeamMarker();
void registerTeamMarker(eng::Engine& engine);

}  // namespace content
