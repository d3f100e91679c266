#pragma once
#include <memory>

#include "characters/parts/AtlasDefinition.h"

namespace eng {
class Engine;
}

namespace content {

// The humanoid robot's body-part pictures as polygons: head (Rob_Head), chest (Rob_Body), pelvis
// and waist (Rob_Bassin), thigh (Rob_Leg), shin with its boot (Rob_Foot), upper arm (Rob_Arm), forearm
// with its fist (Rob_Hand) and the visor (Rob_Mask). Light metal with a dark outline, so the
// colour sets tint them; at 100 pixels a unit each picture has its piece's size in the world.
std::shared_ptr<const characters::parts::AtlasDefinition> robotAtlas();

// Registers the atlas at ContentAddresses::kRobotAtlas.
void registerRobotAtlas(eng::Engine& engine);

}  // namespace content
