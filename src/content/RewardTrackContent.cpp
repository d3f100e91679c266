#include "content/RewardTrackContent.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/CharacterListContent.h"
#include "core/PersistentObjects.h"
#include "content/weapons/WeaponNames.h"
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
    int amount = 0;
    const char* id = "";
};

constexpr Step base(WeaponId w) { return {Kind::Weapon, w, WeaponVariantType::normal}; }
constexpr Step variant(WeaponId w, WeaponVariantType v) { return {Kind::Variant, w, v}; }
constexpr Step coins(int amount, const char* id) { return {Kind::Coins, WeaponId::missile, WeaponVariantType::normal, amount, id}; }
constexpr Step gems(int amount, const char* id) { return {Kind::Gems, WeaponId::missile, WeaponVariantType::normal, amount, id}; }

constexpr auto N = WeaponVariantType::normal;
constexpr auto F = WeaponVariantType::fire;
constexpr auto I = WeaponVariantType::ice;
constexpr auto M = WeaponVariantType::mega;

// A variant of each kind comes after its base weapon is owned; big, fast and bounce kinds are
// variants of the plain colour.
const std::vector<Step>& steps() {
    static const std::vector<Step> list = {
        base(WeaponId::glasses),
        variant(WeaponId::missileFire, F),
        base(WeaponId::laser),
        variant(WeaponId::gunIce, I),
        base(WeaponId::drill),
        coins(100, "coins.1"),
        variant(WeaponId::bombFire, F),
        base(WeaponId::shield),
        base(WeaponId::clamp),
        variant(WeaponId::missileIce, I),
        base(WeaponId::chainsaw),
        variant(WeaponId::gunFire, F),
        base(WeaponId::whip),
        gems(5, "gems.1"),
        base(WeaponId::mine),
        variant(WeaponId::metalBallFire, F),
        base(WeaponId::rocket),
        variant(WeaponId::bombIce, I),
        base(WeaponId::lightsaber),
        base(WeaponId::minimissiles),
        coins(250, "coins.2"),
        variant(WeaponId::mineFire, F),
        base(WeaponId::magnet),
        variant(WeaponId::gunBounce, N),
        base(WeaponId::barrier),
        variant(WeaponId::missileBig, N),
        base(WeaponId::flow),
        gems(10, "gems.2"),
        variant(WeaponId::minimissilesFire, F),
        base(WeaponId::lasermine),
        variant(WeaponId::metalBallIce, I),
        base(WeaponId::blackHole),
        variant(WeaponId::mineIce, I),
        base(WeaponId::growPile),
        coins(500, "coins.3"),
        variant(WeaponId::minimissilesIce, I),
        base(WeaponId::flamethrower),
        base(WeaponId::icelaser),
        base(WeaponId::AG_Mine),
        gems(15, "gems.3"),
        variant(WeaponId::AG_mineFire, F),
        base(WeaponId::lasersniper),
        variant(WeaponId::minimissilesFast, N),
        base(WeaponId::blaster),
        variant(WeaponId::AG_mineIce, I),
        base(WeaponId::gauntlet),
        coins(750, "coins.4"),
        base(WeaponId::command),
        variant(WeaponId::commandFire, F),
        base(WeaponId::teleporter),
        variant(WeaponId::metalBallMega, M),
        base(WeaponId::shrinkPile),
        variant(WeaponId::commandIce, I),
        base(WeaponId::grenade),
        gems(25, "gems.4"),
        base(WeaponId::riffle),
        base(WeaponId::forceField),
        base(WeaponId::shotGun),
        variant(WeaponId::commandMega, M),
        base(WeaponId::throwingKnife),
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
        r.displayName = std::string(weaponDisplayName(s.weapon));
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
    std::vector<RewardDefinition> fighters = characterRewards();
    std::stable_sort(fighters.begin(), fighters.end(),
                     [](const RewardDefinition& a, const RewardDefinition& b) { return a.requiredXp < b.requiredXp; });
    // The fighters keep their own experience; the first step comes with the first match and the
    // last one ends the track. The other steps share the stretches between these fixed points,
    // each stretch as many as keep the stretches' spacing most even, spread evenly inside it: the
    // reward window lays the cards out by experience, so neighbours stay a card apart.
    std::vector<int> anchors{kFirstRewardXp};
    for (const RewardDefinition& f : fighters) anchors.push_back(f.requiredXp);
    anchors.push_back(kLastRewardXp);
    const size_t stretches = anchors.size() - 1;
    std::vector<int> inside(stretches, 0);
    const auto spacing = [&](size_t k) {
        return static_cast<double>(anchors[k + 1] - anchors[k]) / static_cast<double>(inside[k] + 1);
    };
    for (size_t n = list.size() > 2 ? list.size() - 2 : 0; n > 0; --n) {
        size_t widest = 0;
        for (size_t k = 1; k < stretches; ++k)
            if (spacing(k) > spacing(widest)) widest = k;
        ++inside[widest];
    }
    size_t nextStep = 0;
    const auto addStep = [&](int xp) {
        if (nextStep >= list.size()) return;
        RewardDefinition r = entryOf(list[nextStep++]);
        r.requiredXp = xp;
        track.rewards.push_back(std::move(r));
    };
    for (size_t k = 0; k < stretches; ++k) {
        if (k == 0) addStep(anchors[0]);
        else track.rewards.push_back(fighters[k - 1]);
        const int from = anchors[k], length = anchors[k + 1] - anchors[k], parts = inside[k] + 1;
        // Rounded to the nearest whole experience, halves up.
        for (int j = 1; j < parts; ++j) addStep(from + (2 * length * j + parts) / (2 * parts));
    }
    addStep(kLastRewardXp);
    return track;
}

void createRunObjects() { core::createPersistentObjects(authoredRewardTrack()); }

}  // namespace content
