/*
 * Builds the character list and the fighter addresses from fixed tables. One table of kinds, ids
 * and experience feeds both the chooser's list and the reward entries through entryOf, so the two
 * cannot disagree about a fighter. The address functions are separate and index the content
 * address table by character type.
 */
#include "content/CharacterListContent.h"

#include "content/ContentAddresses.h"
#include "content/menu/MenuContent.h"
#include "core/CharacterKind.h"
#include "core/Settings.h"
#include "menus/MenuSettings.h"

namespace content {

namespace {

using core::CharacterKind;

// Experience past the end of the track: the "more soon" card stays locked whatever is booked.
constexpr int kNeverReachedXp = 100000;

// One row per fighter. Several rows may share an id, so an id alone does not tell which fighter is
// meant; the kind does.
struct Fighter {
    CharacterKind kind;
    const char* id;
    int requiredXp;
};

// In the character order. The first three come with every new game.
constexpr Fighter kFighters[] = {
    {CharacterKind::dinoBot, "char_mechas", 0},      {CharacterKind::brakkastick, "char_mechas", 0},
    {CharacterKind::snake, "char_mechas", 0},        {CharacterKind::tank, "char_tank", 20},
    {CharacterKind::mechaStar, "char_star", 45},     {CharacterKind::shark, "char_shark", 70},
    {CharacterKind::squid, "char_squid", 95},        {CharacterKind::humanoid, "char_humanoid", 130},
    {CharacterKind::elephant, "char_elephant", 160}, {CharacterKind::robot, "char_robot", 240},
};

// The literal repeats the one in the table, so a change of the default id has to be made in both
// places.
static_assert(core::Settings::DefaultCharacterId == std::string_view("char_mechas"),
              "the fighters every new game owns share the id a new save holds");

// The kind's number goes into `amount` and also selects the display name, so renumbering the kinds
// changes both.
core::RewardDefinition entryOf(const Fighter& f) {
    core::RewardDefinition r;
    const int type = static_cast<int>(f.kind);
    r.rewardId = f.id;
    r.displayName = characterName(type);
    r.requiredXp = f.requiredXp;
    r.rewardType = core::RewardType::Character;
    r.variantType = core::WeaponVariantType::normal;
    r.amount = type;
    return r;
}

}  // namespace

core::RewardTrack authoredCharacterList() {
    core::RewardTrack list;
    // Table order becomes list order, so the ten fighters come first and the locked card is the
    // eleventh entry.
    for (const Fighter& f : kFighters) list.rewards.push_back(entryOf(f));
    core::RewardDefinition soon;
    soon.rewardId = std::string(menus::Settings::NeverChosenCharacterId);
    soon.displayName = std::string(menus::Settings::MoreSoonText);
    soon.requiredXp = kNeverReachedXp;
    soon.rewardType = core::RewardType::Character;
    soon.amount = static_cast<int>(CharacterKind::mechas);
    list.rewards.push_back(std::move(soon));
    return list;
}

std::vector<core::RewardDefinition> characterRewards() {
    std::vector<core::RewardDefinition> out;
    // Fighters at 0 experience are left out because they need no unlocking; that leaves seven
    // entries, from the tank at 20 to the robot at 240.
    for (const Fighter& f : kFighters)
        if (f.requiredXp > 0 && f.id != core::Settings::DefaultCharacterId) out.push_back(entryOf(f));
    return out;
}

std::string fighterAddressOf(int type) {
    // Types count from 1 and the table from 0, so type 1 reads entry 0. The check must stay ahead
    // of the lookup: type 0 would read entry -1.
    if (type < 1 || type > ContentAddresses::kFighterTypeCount) return {};
    return ContentAddresses::kFighters[type - 1];
}

std::vector<std::string> fighterAddresses() {
    std::vector<std::string> out;
    for (int type = 1; type <= ContentAddresses::kFighterTypeCount; ++type) out.push_back(fighterAddressOf(type));
    return out;
}

}  // namespace content
