#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace content {

// The starfish: a round middle with its eye and five arms of three pieces on limited hinges,
// each tip with a grab; its eye beam's line, flash and ready glow; its colour sets, pilot,
// impact sounds and computer opponent. Its pictures come from the starfish atlas.
eng::GameObject* buildStarfish();
void registerStarfish(eng::Engine& engine);

}  // namespace content
