/*
 * Fills the melee rows of the pick-up table, pairing each kind's builder with its picture
 * function.
 */
#include "content/weapons/MeleeWeapons.h"

#include "content/weapons/ChainsawWeapon.h"
#include "content/weapons/DrillWeapon.h"
#include "content/weapons/HammerWeapon.h"
#include "content/weapons/LightSaberWeapon.h"
#include "content/weapons/PickupTable.h"
#include "content/weapons/SwordWeapon.h"

namespace content {

void registerMeleeWeapons(PickupTable& table) {
    using core::WeaponId;
    table.registerPickup(WeaponId::sword, &SwordWeapon::build, &SwordWeapon::picture);
    table.registerPickup(WeaponId::drill, &DrillWeapon::build, &DrillWeapon::picture);
    table.registerPickup(WeaponId::lightsaber, &LightSaberWeapon::build, &LightSaberWeapon::picture);
    table.registerPickup(WeaponId::chainsaw, &ChainsawWeapon::build, &ChainsawWeapon::picture);
    table.registerPickup(WeaponId::hammer, &HammerWeapon::build, &HammerWeapon::picture);
}

}  // namespace content
