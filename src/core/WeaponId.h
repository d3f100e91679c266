/*
 * Gives each weapon kind a fixed number and a matching text name. Enumerators count up from 0
 * without explicit values, and WeaponIdNames is indexed by the same number, so shield is 12 in
 * both. Code that indexes other tables by kind depends on these positions, so a new kind belongs
 * at the end of both lists.
 */
#pragma once
#include <array>
#include <string_view>

namespace core {

// Weapon and projectile kinds. A kind's number indexes the weapon sprites of spriteManager and,
// for the pick-ups, the item templates of powerUpManager.
enum class WeaponId : int {
    missile, clamp, sword, drill, metalBall, glasses, gun, laser, lightsaber, chainsaw,
    magnet, rocket, shield, barrier, bomb, hammer, whip, blackHole, mine, lasermine,
    flow, growPile, flamethrower, icelaser, lasersniper, blaster, minimissiles, gauntlet, missileFire, missileIce,
    gunFire, gunIce, minimissilesFire, minimissilesIce, bombFire, bombIce, mineFire, mineIce, missileBig, minimissilesFast,
    gunBounce, AG_Mine, AG_mineFire, AG_mineIce, metalBallFire, metalBallIce, metalBallMega, command, commandFire, commandIce,
    commandMega, teleporter, shrinkPile, grenade, riffle, forceField, shotGun, throwingKnife,
};

// Must equal the number of enumerators: extra names fail to compile, but missing ones would leave
// empty views at the end of the array.
inline constexpr int WeaponIdCount = 58;

// The kinds' names in number order (they make the kinds' addresses).
inline constexpr std::array<std::string_view, WeaponIdCount> WeaponIdNames = {
    "missile", "clamp", "sword", "drill", "metalBall", "glasses", "gun", "laser", "lightsaber", "chainsaw",
    "magnet", "rocket", "shield", "barrier", "bomb", "hammer", "whip", "blackHole", "mine", "lasermine",
    "flow", "growPile", "flamethrower", "icelaser", "lasersniper", "blaster", "minimissiles", "gauntlet", "missileFire", "missileIce",
    "gunFire", "gunIce", "minimissilesFire", "minimissilesIce", "bombFire", "bombIce", "mineFire", "mineIce", "missileBig", "minimissilesFast",
    "gunBounce", "AG_Mine", "AG_mineFire", "AG_mineIce", "metalBallFire", "metalBallIce", "metalBallMega", "command", "commandFire", "commandIce",
    "commandMega", "teleporter", "shrinkPile", "grenade", "riffle", "forceField", "shotGun", "throwingKnife",
};

// These checks pin positions in the enum only: a kind inserted before magnet would move it from 10
// to 11 and stop the build. The names' order has to be kept by hand.
static_assert(static_cast<int>(WeaponId::throwingKnife) == WeaponIdCount - 1);
static_assert(static_cast<int>(WeaponId::magnet) == 10 && static_cast<int>(WeaponId::barrier) == 13);
static_assert(static_cast<int>(WeaponId::flow) == 20 && static_cast<int>(WeaponId::gunFire) == 30);
static_assert(static_cast<int>(WeaponId::gunBounce) == 40);

}  // namespace core
