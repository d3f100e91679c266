/*
 * Gathers the rows of the weapon modules into one pick-up table and registers them with an engine,
 * followed by the element templates.
 */
#include "content/weapons/WeaponContent.h"

#include "content/weapons/BeamWeapons.h"
#include "content/weapons/ChangerWeapons.h"
#include "content/weapons/ElementTemplates.h"
#include "content/weapons/GunWeapons.h"
#include "content/weapons/MeleeWeapons.h"
#include "content/weapons/PickupTable.h"
#include "content/weapons/PlainWeapons.h"
#include "content/weapons/ReachWeapons.h"
#include "content/weapons/RocketWeapons.h"
#include "content/weapons/ShieldWeapons.h"
#include "content/weapons/ThrownWeapons.h"

namespace content {

void addWeaponModules(PickupTable& table) {
    registerPlainWeapons(table);
    registerGunWeapons(table);
    registerMeleeWeapons(table);
    registerReachWeapons(table);
    registerThrownWeapons(table);
    registerRocketWeapons(table);
    registerBodyChangers(table);
    registerShieldWeapons(table);
    registerBeamWeapons(table);
}

void registerWeapons(eng::Engine& engine) {
    // The table is a local, filled afresh on each call. The rows have to be in before registerAll,
    // the step that passes the engine to the table.
    PickupTable table;
    addWeaponModules(table);
    table.registerAll(engine);
    ElementTemplates::registerAll(engine);
}

}  // namespace content
