#include "content/weapons/PlainWeapons.h"

#include "content/weapons/ClubWeapon.h"
#include "content/weapons/PickupTable.h"

namespace content {

namespace {
// A painted club: red head, dark handle, gold band.
const WeaponArt::ClubColors kThrowingClub{{0.35f, 0.24f, 0.2f}, {0.78f, 0.2f, 0.16f}, {0.95f, 0.78f, 0.25f}};
}  // namespace

void registerPlainWeapons(PickupTable& table) {
    table.registerPickup(
        core::WeaponId::glasses,
        [] { return ClubWeapon::build({core::WeaponId::glasses, kThrowingClub, true}); },
        [] { return WeaponArt::club(kThrowingClub); });
}

}  // namespace content
