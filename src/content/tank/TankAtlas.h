#pragma once
#include <memory>

#include "characters/parts/AtlasDefinition.h"

namespace eng {
class Engine;
}

namespace content {

// The tank's body-part pictures as polygons: the hull (Tank_Body), the turret's dome (Tank_Head)
// and barrel (Tank_Turret), the ring under the dome (Tank_Neck) and a road wheel with its hub
// (Tank_Wheels). Drawn in light shades with a dark outline so a colour set tints them; at 100
// pixels a unit the hull is a little over 4 units long.
std::shared_ptr<const characters::parts::AtlasDefinition> tankAtlas();

// The fighter's barrel standing on end, muzzle down (Tank_Turret), in an atlas of its own.
inline constexpr const char* kTankCannonAtlas = "atlases/tank_cannon";
std::shared_ptr<const characters::parts::AtlasDefinition> tankCannonAtlas();

// Registers the atlases at ContentAddresses::kTankAtlas and kTankCannonAtlas.
void registerTankAtlas(eng::Engine& engine);

}  // namespace content
