#pragma once
#include <memory>

#include "content/world/CityFacades.h"
#include "engine/math/Vec2.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
namespace world {
struct structureData;
}

namespace content {

// One building of a street: its kind, grid, where its foot stands and which palette it wears.
struct BuildingPlace {
    BuildingKind kind = BuildingKind::BrickHouse;
    int columns = 4;
    int rows = 3;
    float x = 0.f;
    int variant = 0;
    // A glowing outline that goes out when the building first loses a block.
    bool neon = false;
    // Shares its outer wall with the next building of the street, tied to it at the roof line.
    bool tiedToNext = false;
    // The tie's angle limit in degrees either way (0: the tie turns freely).
    float tieLimit = 0.f;
};

// Sorting order of the buildings: behind the fighters, in front of the ground.
inline constexpr int kBuildingOrder = -6;

// The tuning of each kind: the small kinds can be grabbed; the tall ones break where a falling
// piece meets the ground.
std::shared_ptr<const world::structureData> buildingData(BuildingKind kind);

// A destructible building standing on `groundY` at `place.x`, as a child of `parent`: its painted
// façade, its tuning, its push effector, its punch sounds and, when asked, its neon outline.
eng::GameObject* buildBuilding(eng::Transform& parent, const BuildingPlace& place, float groundY);

}  // namespace content
