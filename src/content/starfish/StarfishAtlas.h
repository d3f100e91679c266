#pragma once
#include <memory>

#include "characters/parts/AtlasDefinition.h"

namespace eng {
class Engine;
}

namespace content {

// The starfish's body-part pictures as polygons: its round middle swelling toward five arms
// (Starfish_Center), the three pieces of an arm from the middle out (Starfish_Arm,
// Starfish_ArmMid and the pointed Starfish_Hand), and its eye (Starfish_Eye_Whole) with the
// pupil (Starfish_Eye_Pupil). Drawn in light shades with a dark outline and bumps, so a colour
// set tints them; at 100 pixels a unit the middle is a little under 2 units across.
std::shared_ptr<const characters::parts::AtlasDefinition> starfishAtlas();

// Registers the atlas at ContentAddresses::kStarfishAtlas.
void registerStarfishAtlas(eng::Engine& engine);

}  // namespace content
