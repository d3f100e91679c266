#pragma once

namespace eng {
class Engine;
}

namespace content {

// Registers what the shared match services load: the hit-effect template, the contact sounds,
// the weapons with their pick-up items and weapon sprites, and a plain placeholder at every
// character and icon address until the real ones exist.
void registerServiceContent(eng::Engine& engine);

// Makes the match scene's shared services (hit effects, dust, sounds, beams, pick-ups, the idle
// fire patches and ice blocks).
void buildMatchServices();
// Makes the loaders of character icons and weapon sprites (the match's reward cards use them).
void buildIconLoaders();
// Makes the menu scene's loaders (character previews, character icons, weapon sprites).
void buildMenuLoaders();

}  // namespace content
