/*
 * Finds the name a player reads for a weapon kind by using the kind's number as an index, so the
 * list has to follow the enum's order exactly. The array's size is WeaponIdCount: one name too
 * many does not compile, but one too few does, and leaves the last kind with an empty name.
 */
#include "content/weapons/WeaponNames.h"

#include <array>

namespace content {

namespace {

// In kind order.
constexpr std::array<std::string_view, core::WeaponIdCount> kNames = {
    "MISSILE", "CLAMP", "SWORD", "DRILL", "METAL BALL", "CLUB", "GUN", "LASER", "LIGHTSABER", "CHAINSAW",
    "MAGNET", "ROCKET", "SHIELD", "BARRIER", "BOMB", "HAMMER", "WHIP", "BLACK HOLE", "MINE", "LASER MINE",
    "FLOW GUN", "GROW CELL", "FLAME THROWER", "ICE LASER", "LASER SNIPER", "BLASTER", "MINI MISSILES", "GAUNTLET",
    "FIRE MISSILE", "ICE MISSILE", "FIRE GUN", "ICE GUN", "FIRE MINI MISSILES", "ICE MINI MISSILES", "FIRE BOMB",
    "ICE BOMB", "FIRE MINE", "ICE MINE", "BIG MISSILE", "FAST MINI MISSILES", "BOUNCE GUN", "GRAVITY MINE",
    "FIRE GRAVITY MINE", "ICE GRAVITY MINE", "FIRE METAL BALL", "ICE METAL BALL", "MEGA METAL BALL", "COMMAND",
    "FIRE COMMAND", "ICE COMMAND", "MEGA COMMAND", "TELEPORTER", "SHRINK CELL", "GRENADE", "RIFLE", "FORCE FIELD",
    "SHOTGUN", "THROWING KNIFE",
};

}  // namespace

std::string_view weaponDisplayName(core::WeaponId kind) {
    // Kind 2 gives "SWORD". A number past the end gives "?", and so does a negative one, which
    // becomes a huge index here.
    const auto i = static_cast<size_t>(kind);
    return i < kNames.size() ? kNames[i] : std::string_view{"?"};
}

}  // namespace content
