#pragma once
#include <string>
#include <vector>

#include "core/MECHA_DATA_CLASS.h"
#include "core/Settings.h"

namespace core {

// The saved progression. Field names and order are the save file's format.
struct CurrencyData {
    int coins = 0;
    int gems = 0;
};

struct ProgressionData {
    float xp = 0.f;
    std::string playerName{Settings::DefaultPlayerText};
    int playerLevel = 1;
    std::vector<std::string> claimedRewardIds;  // in grant order
    std::string dailyProgressDate{Settings::DefaultPlayerText};
    int dailyUnlocksToday = 0;
    float dailyXpEarnedToday = 0.f;
};

struct UnlockData {
    std::vector<std::string> ownedWeaponIds;
    std::vector<std::string> ownedCharacterIds;
    std::vector<std::string> ownedSkinIds;
    std::vector<std::string> ownedMapIds;
};

struct EquippedData {
    std::string selectedWeaponId{Settings::DefaultWeaponId};
    std::string selectedCharacterId{Settings::DefaultCharacterId};
    std::string selectedSkinId{Settings::DefaultSkinId};
    std::string selectedMapId{Settings::DefaultMapId};
    // The four slots of the last fight's set-up (shared with the set-up once restored).
    std::vector<MechaRef> selectionAllPlayers;
};

struct SaveData {
    int version = Settings::SaveVersion;
    CurrencyData currencies;
    ProgressionData progression;
    UnlockData unlocks;
    EquippedData equipped;
};

}  // namespace core
