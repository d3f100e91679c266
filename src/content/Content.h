#pragma once

namespace eng {
class Engine;
}

namespace content {

// Registers the game's scenes, templates, component types and assets with an engine.
// Called by main and by test fixtures; nothing registers itself through static initialisers.
void registerContent(eng::Engine& engine);

}  // namespace content
