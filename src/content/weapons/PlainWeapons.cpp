/*
 * Enters one kind, glasses, in the pick-up table with two lambdas: one builds the weapon, the
 * other supplies its picture.
 */
#include "content/weapons/PlainWeapons.h"

#include "content/weapons/ForkedClub.h"
#include "content/weapons/PickupTable.h"

namespace content {

void registerPlainWeapons(PickupTable& table) {
    table.registerPickup(
        core::WeaponId::glasses, [] { return ForkedClub::build(core::WeaponId::glasses); }, [] { return ForkedClub::picture(); });
}

}  // namespace content
