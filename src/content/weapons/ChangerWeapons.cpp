/*
 * Gives the table, for each of two pill ids, one function that builds the pill and one that
 * returns its picture, instead of finished objects.
 */
#include "content/weapons/ChangerWeapons.h"

#include "content/weapons/PickupTable.h"
#include "content/weapons/PillTemplates.h"

namespace content {

using core::WeaponId;

void registerBodyChangers(PickupTable& table) {
    table.registerPickup(
        WeaponId::growPile, [] { return PillTemplates::growthPill(); },
        [] { return PillTemplates::growthPicture(); });
    table.registerPickup(
        WeaponId::shrinkPile, [] { return PillTemplates::shrinkPill(); },
        [] { return PillTemplates::shrinkPicture(); });
}

}  // namespace content
