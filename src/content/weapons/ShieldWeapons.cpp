/*
 * Registers the five shield and field kinds with the pickup table, each with a callback that
 * builds its template and one that paints its picture.
 */
#include "content/weapons/ShieldWeapons.h"

#include "content/weapons/PickupTable.h"
#include "content/weapons/ShieldArt.h"
#include "content/weapons/ShieldTemplates.h"

namespace content {

using core::WeaponId;
using eng::Color;

void registerShieldWeapons(PickupTable& table) {
    table.registerPickup(
        WeaponId::barrier, [] { return ShieldTemplates::wall(); },
        [] { return ShieldArt::wallTile(Color(0.72f, 0.3f, 0.22f)); });
    table.registerPickup(
        WeaponId::forceField, [] { return ShieldTemplates::bubble(); }, [] { return ShieldArt::bubble(); });
    // The picture's colours are written out again in ShieldTemplates::emitter. The wall, glove and
    // held shield repeat theirs likewise, so change both places together or the pickup's picture
    // won't match the weapon.
    table.registerPickup(
        WeaponId::magnet, [] { return ShieldTemplates::emitter(); },
        [] { return ShieldArt::emitter(Color(0.4f, 0.42f, 0.48f), Color(0.4f, 0.8f, 1.f)); });
    table.registerPickup(
        WeaponId::gauntlet, [] { return ShieldTemplates::glove(); },
        [] { return ShieldArt::glove(Color(0.3f, 0.35f, 0.6f), Color(0.4f, 0.9f, 1.f)); });
    table.registerPickup(
        WeaponId::shield, [] { return ShieldTemplates::heldShield(); },
        [] { return ShieldArt::heldShield(Color(0.55f, 0.58f, 0.64f), Color(0.85f, 0.7f, 0.25f)); });
}

}  // namespace content
