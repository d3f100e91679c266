#include "content/RewardTrackContent.h"

#include <string>
#include <vector>

#include "core/PersistentObjects.h"
#include "core/WeaponId.h"

namespace content {

namespace {

using core::RewardDefinition;
using core::RewardType;
using core::WeaponId;
using core::WeaponVariantType;

constexpr int kFirstRewardXp = 2;
constexpr int kLastRewardXp = 291;

enum class Kind { Weapon, Variant, Coins, Gems };

// One step of the track in its order: a pick-up kind (with its variant, if it is one), or an
// amount of coins or gems with its own id.
struct Step {
    Kind kind;
    WeaponId weapon = WeaponId::missile;
    WeaponVariantType variant = WeaponVariantType::normal;
    const char* name = "";
    int amount = 0;
    const char* id = "";
};

constexpr Step base(WeaponId w, const char* name) { return {Kind::Weapon, w, WeaponVariantType::normal, name}; }
constexpr Step variant(WeaponId w, WeaponVariantType v, const char* name) { return {Kind::Variant, w, v, name}; }
constexpr Step coins(int amount, const char* id) { return {Kind::Coins, WeaponId::missile, WeaponVariantType::normal, "", amount, id}; }
constexpr Step gems(int amount, const char* id) { return {Kind::Gems, WeaponId::missile, WeaponVariantType::normal, "", amount, id}; }

constexpr auto N = WeaponVariantType::normal;
constexpr auto F = WeaponVariantType::fire;
constexpr auto I = WeaponVariantType::ice;
constexpr auto M = WeaponVariantType::mega;

// A variant of each kind comes after its base weapon is owned; big, fast and bounce kinds are
// variants of the plain colour.
const std::vector<Step>& steps() {
    static const std::vector<Step> list = {
        base(WeaponId::glasses, "CLUB"),
        variant(WeaponId::missileFire, F, "FIRE MISSILE"),
        base(WeaponId::laser, "LASER"),
        variant(WeaponId::gunIce, I, "ICE GUN"),
        base(WeaponId::drill, "DRILL"),
        coins(100, "coins.1"),
        variant(WeaponId::bombFire, F, "FIRE BOMB"),
        base(WeaponId::shield, "SHIELD"),
        base(WeaponId::clamp, "CLAMP"),
        variant(WeaponId::missileIce, I, "ICE MISSILE"),
        base(WeaponId::chainsaw, "CHAINSAW"),
        variant(WeaponId::gunFire, F, "FIRE GUN"),
        base(WeaponId::whip, "WHIP"),
        gems(5, "gems.1"),
        base(WeaponId::mine, "MINE"),
        variant(WeaponId::metalBallFire, F, "FIRE METAL BALL"),
        base(WeaponId::rocket, "ROCKET"),
        variant(WeaponId::bombIce, I, "ICE BOMB"),
        base(WeaponId::lightsaber, "LIGHTSABER"),
        base(WeaponId::minimissiles, "MINI MISSILES"),
        coins(250, "coins.2"),
        variant(WeaponId::mineFire, F, "FIRE MINE"),
        base(WeaponId::magnet, "MAGNET"),
        variant(WeaponId::gunBounce, N, "BOUNCE GUN"),
        base(WeaponId::barrier, "BARRIER"),
        variant(WeaponId::missileBig, N, "BIG MISSILE"),
        base(WeaponId::flow, "FLOW GUN"),
        gems(10, "gems.2"),
        variant(WeaponId::minimissilesFire, F, "FIRE MINI MISSILES"),
        base(WeaponId::lasermine, "LASER MINE"),
        variant(WeaponId::metalBallIce, I, "ICE METAL BALL"),
        base(WeaponId::blackHole, "BLACK HOLE"),
        variant(WeaponId::mineIce, I, "ICE MINE"),
        base(WeaponId::growPile, "GROW CELL"),
        coins(500, "coins.3"),
        variant(WeaponId::minimissilesIce, I, "ICE MINI MISSILES"),
        base(WeaponId::flamethrower, "FLAME THROWER"),
        base(WeaponId::icelaser, "ICE LASER"),
        base(WeaponId::AG_Mine, "GRAVITY MINE"),
        gems(15, "gems.3"),
        variant(WeaponId::AG_mineFire, F, "FIRE GRAVITY MINE"),
        base(WeaponId::lasersniper, "LASER SNIPER"),
        variant(WeaponId::minimissilesFast, N, "FAST MINI MISSILES"),
        base(WeaponId::blaster, "BLASTER"),
        variant(WeaponId::AG_mineIce, I, "ICE GRAVITY MINE"),
        base(WeaponId::gauntlet, "GAUNTLET"),
        coins(750, "coins.4"),
        base(WeaponId::command, "COMMAND"),
        variant(WeaponId::commandFire, F, "FIRE COMMAND"),
        base(WeaponId::teleporter, "TELEPORTER"),
        variant(WeaponId::metalBallMega, M, "MEGA METAL BALL"),
        base(WeaponId::shrinkPile, "SHRINK CELL"),
        variant(WeaponId::commandIce, I, "ICE COMMAND"),
        base(WeaponId::grenade, "GRENADE"),
        gems(25, "gems.4"),
        base(WeaponId::riffle, "RIFLE"),
        base(WeaponId::forceField, "FORCE FIELD"),
        base(WeaponId::shotGun, "SHOTGUN"),
        variant(WeaponId::commandMega, M, "MEGA COMMAND"),
        base(WeaponId::throwingKnife, "THROWING KNIFE"),
    };
    return list;
}

RewardDefinition entryOf(const Step& s) {
    RewardDefinition r;
    switch (s.kind) {
    case Kind::Weapon:
    case Kind::Variant: {
        const int kind = static_cast<int>(s.weapon);
        r.rewardId = "weapon." + std::string(core::WeaponIdNames[static_cast<size_t>(kind)]);
        r.displayName = s.name;
        r.rewardType = s.kind == Kind::Weapon ? RewardType::Weapon : RewardType::WeaponVariant;
        r.variantType = s.variant;
        r.weapon = kind;
        r.amount = kind;
        break;
    }
    case Kind::Coins:
    case Kind::Gems:
        r.rewardId = s.id;
        r.displayName = std::to_string(s.amount) + (s.kind == Kind::Coins ? " COINS" : " GEMS");
        r.rewardType = s.kind == Kind::Coins ? RewardType::Coins : RewardType::Gems;
        r.amount = s.amount;
        break;
    }
    return r;
}

}  // namespace

core::RewardTrack authoredRewardTrack() {
    core::RewardTrack track;
    const auto& list = steps();
    const int n = static_cast<int>(list.size());
    // Even steps of experience, so the cards, laid out evenly, line up with the progress bar
    // that runs from the first card's centre to the last one's: each entry is reached at or
    // before the marker stands on its card's centre (rounded down), so a card not reached yet
    // always lies right of the marker. The first comes with the first match.
    for (int i = 0; i < n; ++i) {
        RewardDefinition r = entryOf(list[static_cast<size_t>(i)]);
        r.requiredXp = i == 0 || n < 2 ? kFirstRewardXp : kLastRewardXp * i / (n - 1);
        track.rewards.push_back(std::move(r));
    }
    return track;
}

void createRunObjects() { core::createPersistentObjects(authoredRewardTrack()); }

}  // namespace content
