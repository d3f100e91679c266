/*
 * Enters the clamp, the whip and four metal balls in the pick-up table, each as a builder paired
 * with a picture function.
 */
#include "content/weapons/ReachWeapons.h"

#include "content/weapons/BallWeapon.h"
#include "content/weapons/ClampWeapon.h"
#include "content/weapons/PickupTable.h"
#include "content/weapons/WhipWeapon.h"

namespace content {

void registerReachWeapons(PickupTable& table) {
    table.registerPickup(core::WeaponId::clamp, &ClampWeapon::build, &ClampWeapon::picture);
    table.registerPickup(core::WeaponId::whip, &WhipWeapon::build, &WhipWeapon::picture);
    for (const core::WeaponId kind : {core::WeaponId::metalBall, core::WeaponId::metalBallFire, core::WeaponId::metalBallIce,
                                      core::WeaponId::metalBallMega}) {
        // The lambdas keep a reference, not a copy, so the look must outlive the table's use of
        // them.
        const BallWeapon::BallLook& look = BallWeapon::look(kind);
        table.registerPickup(
            kind, [&look] { return BallWeapon::build(look); }, [&look] { return BallWeapon::picture(look); });
    }
}

}  // namespace content
