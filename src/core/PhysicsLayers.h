#pragma once
// The game's physics layers: their numbers, their names (settings: masks are built from them)
// and the one layer collision matrix of the match. Set once through PhysicsLayers::apply.
#include <string_view>

#include "engine/physics/LayerCollisionMatrix.h"

namespace eng {
class Engine;
class Physics2DModule;
}  // namespace eng

namespace core {

struct PhysicsLayers {
    static constexpr int Default = 0;
    // The trigger areas of the maps' knock-about props: no ground, wall or shot cast meets them.
    static constexpr int Prop = 2;
    // Unseen markers the map craft's feelers steer by: nothing meets them, and no cast but a
    // craft's feeler looks for them.
    static constexpr int CraftGuide = 3;
    // Fields that keep the map craft in: only buildings meet them (fighters, weapons and pick-ups
    // pass through), and the craft's feelers see them.
    static constexpr int CraftField = 5;
    // The maps' water: the ground sensors' water probe looks for it, and no ground cast meets it.
    static constexpr int Water = 4;
    static constexpr int DroppedWeapon = 7;  // weapons let go of; they meet every side
    static constexpr int Building = 8;       // buildings, and thrown things once neutral
    // Each team has a fighter layer and the layer of its weapons and ability objects.
    static constexpr int TeamFighter[4] = {6, 9, 14, 15};
    static constexpr int TeamWeapon[4] = {10, 11, 12, 13};

    // Names of the layers above (settings).
    static constexpr std::string_view PropName = "Props";
    static constexpr std::string_view CraftGuideName = "CraftGuides";
    static constexpr std::string_view CraftFieldName = "CraftFields";
    static constexpr std::string_view WaterName = "Water";
    static constexpr std::string_view DroppedWeaponName = "DroppedWeapon";
    static constexpr std::string_view BuildingName = "Building";
    static constexpr std::string_view TeamFighterName[4] = {"Team1", "Team2", "Team3", "Team4"};
    static constexpr std::string_view TeamWeaponName[4] = {"Team1Weapon", "Team2Weapon", "Team3Weapon", "Team4Weapon"};

    // A team's fighter layer and its own weapon layer meet neither themselves nor each other,
    // so a fighter's own pieces and team-mates pass through each other; the craft guides meet
    // nothing and the craft fields buildings only; every other pair meets.
    static eng::LayerCollisionMatrix matrix();
    // Names the layers and sets the matrix on the engine's physics.
    static void apply(eng::Physics2DModule& physics);
    static void apply(eng::Engine& engine);

    // The team (0..3) whose fighter or weapon layer this is, or -1.
    static int teamOf(int layer);
    // The weapon layer of a fighter layer's team (6 -> 10, 9 -> 11, 14 -> 12, 15 -> 13), or -1.
    static int weaponLayerOf(int fighterLayer);
    static bool isFighterLayer(int layer);
    static bool isWeaponLayer(int layer);
};

}  // namespace core
