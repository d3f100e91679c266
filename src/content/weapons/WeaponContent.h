#pragma once

namespace eng {
class Engine;
}

namespace content {

class PickupTable;

// Every weapon module's rows, in one list (a new weapon module adds its call here).
void addWeaponModules(PickupTable& table);
// Fills the pick-up table from the modules and registers its addresses (once per engine).
void registerWeapons(eng::Engine& engine);

}  // namespace content
