#include "core/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "core/GAME_STATE.h"
#include "core/InGameReward.h"
#include "core/SaveDataJson.h"
#include "core/Settings.h"
#include "engine/core/Log.h"
#include "engine/object/Object.h"
#include "engine/object/SingleInstance.h"
#include "engine/platform/Application.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace core {

namespace fs = std::filesystem;
using eng::Log::Error;
using eng::Log::Info;
using eng::Log::Warn;

eng::Ref<SaveManager> SaveManager::Instance;

namespace {

fs::path withSuffix(const fs::path& p, std::string_view suffix) {
    if (p.empty()) return {};
    return fs::path(p.string() + std::string(suffix));
}

// Adds without leaving the int range.
int saturatingAdd(int a, int b) {
    long long sum = static_cast<long long>(a) + b;
    sum = std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return static_cast<int>(sum);
}

float finiteAdd(float a, float b) {
    float sum = a + b;
    return std::isfinite(sum) ? sum : std::numeric_limits<float>::max();
}

bool contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start

void SaveManager::Awake() {
    if (!eng::ClaimSingleInstance(Instance, this)) return;
    eng::DontDestroyOnLoad(&gameObject());
#ifdef STOMPFIELD_DEV
    if (DeleteData) DeleteSaveFile();
#endif
    LoadGame();
    resetDailyProgress();
    refreshDebugMirror();
}

// ---------------------------------------------------------------------------------------------
// Records

SaveData SaveManager::createDefaultSave() {
    SaveData d;
    d.unlocks.ownedWeaponIds.emplace_back(Settings::DefaultWeaponId);
    d.unlocks.ownedCharacterIds.emplace_back(Settings::DefaultCharacterId);
    d.unlocks.ownedSkinIds.emplace_back(Settings::DefaultSkinId);
    d.unlocks.ownedMapIds.emplace_back(Settings::DefaultMapId);
    return d;
}

void SaveManager::repairSaveData() {
    // Records and lists are values here and cannot be missing; a slot entry can be empty.
    std::erase(Data.equipped.selectionAllPlayers, nullptr);
}

void SaveManager::refreshDebugMirror() {
    debugXp = Data.progression.xp;
    debugDailyUnlocksToday = Data.progression.dailyUnlocksToday;
    debugClaimedRewardIds = Data.progression.claimedRewardIds;
    debugOwnedWeaponIds = Data.unlocks.ownedWeaponIds;
    debugOwnedCharacterIds = Data.unlocks.ownedCharacterIds;
    debugOwnedSkinIds = Data.unlocks.ownedSkinIds;
    debugOwnedMapIds = Data.unlocks.ownedMapIds;
}

bool SaveManager::addUniqueId(std::vector<std::string>& list, const std::string& id) {
    if (id.empty() || contains(list, id)) return false;
    list.push_back(id);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Files

fs::path SaveManager::savePath() const { return eng::platform::dataFolder(engine()).path(Settings::SaveFileName); }
fs::path SaveManager::tempPath() const { return withSuffix(savePath(), Settings::SaveTempSuffix); }
fs::path SaveManager::backupPath() const { return withSuffix(savePath(), Settings::SaveBackupSuffix); }

std::optional<SaveData> SaveManager::readFile(const fs::path& path, std::string& why) const {
    try {
        auto text = eng::Files::readText(path);
        if (!text) {
            why = "cannot read the file";
            return std::nullopt;
        }
        auto plain = decryptSave(*text);
        if (!plain) {
            why = "not an enciphered save text";
            return std::nullopt;
        }
        return SaveDataJson::read(*plain, why);
    } catch (const std::exception& e) {
        why = e.what();
    } catch (...) {
        why = "unknown failure";
    }
    return std::nullopt;
}

void SaveManager::moveAside(const fs::path& path) {
    if (!eng::Files::exists(path)) return;
    fs::path aside = withSuffix(path, Settings::SaveDamagedSuffix);
    for (int n = 2; eng::Files::exists(aside) && n < 1000; ++n)
        aside = withSuffix(path, std::string(Settings::SaveDamagedSuffix) + "-" + std::to_string(n));
    if (eng::Files::rename(path, aside))
        Warn("save file: damaged file kept as ", aside.string());
}

void SaveManager::LoadGame() {
    const fs::path main = savePath();
    const fs::path backup = backupPath();
    damaged_.clear();
    const bool mainExists = eng::Files::exists(main);
    const bool backupExists = eng::Files::exists(backup);

    if (!mainExists && !backupExists) {
        Data = createDefaultSave();
        SaveGame();
        return;
    }
    std::string why;
    if (mainExists) {
        if (auto d = readFile(main, why)) {
            Data = std::move(*d);
            repairSaveData();
            refreshDebugMirror();
            return;
        }
        Warn("save file: ", main.string(), " cannot be loaded (", why, "); trying the backup");
    } else {
        Warn("save file: ", main.string(), " is missing; trying the backup");
    }

    if (backupExists) {
        if (auto d = readFile(backup, why)) {
            Data = std::move(*d);
            Info("save file: progression restored from the backup");
            repairSaveData();
            // The backup is the good copy: the main file is rewritten from it, and the damaged
            // main file is kept aside rather than rotated over the backup.
            if (mainExists) moveAside(main);
            writeFile(/*keepBackup=*/false);
            return;
        }
        Warn("save file: backup ", backup.string(), " cannot be loaded either (", why, ")");
        damaged_.push_back(backup);
    }
    if (mainExists) damaged_.push_back(main);

    Warn("save file: starting a new game");
    Data = createDefaultSave();
    repairSaveData();
    refreshDebugMirror();
    // A missing main file is written at once; damaged files wait for the first change.
    if (!mainExists) SaveGame();
}

bool SaveManager::SaveGame() { return writeFile(/*keepBackup=*/true); }

bool SaveManager::writeFile(bool keepBackup) {
    const fs::path main = savePath();
    const fs::path temp = tempPath();
    const fs::path backup = backupPath();
    std::optional<std::string> text;
    try {
        repairSaveData();
        text = encryptSave(SaveDataJson::write(Data));
    } catch (const std::exception& e) {
        Error("save file: cannot encode the progression: ", e.what());
        return false;
    }
    if (!text) {
        Error("save file: cannot encipher the progression");
        return false;
    }
    if (main.empty()) {
        Error("save file: no data folder to write to");
        return false;
    }
    // Files found damaged at load are set aside before anything is written over them.
    for (const fs::path& p : damaged_) moveAside(p);
    damaged_.clear();

    if (!eng::Files::write(temp, *text)) {
        Error("save file: cannot write ", temp.string());
        eng::Files::remove(temp);
        return false;
    }
    bool ok = (keepBackup && eng::Files::exists(main)) ? eng::Files::replace(temp, main, backup)
                                                       : eng::Files::replace(temp, main);
    if (!ok) {
        Warn("save file: cannot replace ", main.string(), "; copying instead");
        if (keepBackup && eng::Files::exists(main)) eng::Files::copy(main, backup);
        ok = eng::Files::copy(temp, main);
    }
    if (eng::Files::exists(temp)) eng::Files::remove(temp);
    refreshDebugMirror();
    return ok;
}

void SaveManager::DeleteSaveFile() {
    const fs::path main = savePath();
    if (eng::Files::exists(main)) {
        eng::Files::remove(main);
        Info("save file: deleted ", main.string());
    } else {
        Info("save file: nothing to delete");
    }
    damaged_.clear();
    Data = createDefaultSave();
    SaveGame();
}

// ---------------------------------------------------------------------------------------------
// Progression

void SaveManager::resetDailyProgress() {
    std::string today = eng::Application::todayText(Settings::DailyDateFormat);
    ProgressionData& p = Data.progression;
    if (today != p.dailyProgressDate) {
        p.dailyProgressDate = today;
        p.dailyUnlocksToday = 0;
        p.dailyXpEarnedToday = 0.f;
    }
}

float SaveManager::currentXpMultiplier() const {
    if (dailyXpMultipliers.empty()) return 1.f;
    const int last = static_cast<int>(dailyXpMultipliers.size()) - 1;
    const int index = std::clamp(Data.progression.dailyUnlocksToday, 0, last);
    Info("save file: xp multiplier ", dailyXpMultipliers[index], " (index ", index, ", ",
         Data.progression.dailyUnlocksToday, " unlocks today)");
    return dailyXpMultipliers[index];
}

void SaveManager::AddXP(float amount) {
    if (!(amount > 0.f) || !std::isfinite(amount)) return;
    resetDailyProgress();
    const float gain = currentXpMultiplier() * amount;
    ProgressionData& p = Data.progression;
    p.xp = finiteAdd(p.xp, gain);
    p.dailyXpEarnedToday = finiteAdd(p.dailyXpEarnedToday, gain);
    claimRewards();
    SaveGame();
}

void SaveManager::claimRewards() {
    ProgressionData& p = Data.progression;
    for (const RewardDefinition& entry : rewardTrack.rewards) {
        if (entry.rewardId.empty() || p.xp < static_cast<float>(entry.requiredXp) ||
            contains(p.claimedRewardIds, entry.rewardId))
            continue;
        Info("save file: reward granted: ", entry.displayName);
        applyReward(entry);
        p.claimedRewardIds.push_back(entry.rewardId);
        p.dailyUnlocksToday = saturatingAdd(p.dailyUnlocksToday, 1);
    }
}

void SaveManager::applyReward(const RewardDefinition& entry) {
    auto announce = [&entry] {
        if (InGameReward* popup = InGameReward::instance.get()) popup->unlockNewItem(entry);
    };
    switch (entry.rewardType) {
        case RewardType::Weapon:
        case RewardType::WeaponVariant:
            addUniqueId(Data.unlocks.ownedWeaponIds, entry.rewardId);
            announce();
            break;
        case RewardType::Character:
            addUniqueId(Data.unlocks.ownedCharacterIds, entry.rewardId);
            announce();
            break;
        case RewardType::Skin: addUniqueId(Data.unlocks.ownedSkinIds, entry.rewardId); break;
        case RewardType::Map: addUniqueId(Data.unlocks.ownedMapIds, entry.rewardId); break;
        case RewardType::Coins: Data.currencies.coins = saturatingAdd(Data.currencies.coins, entry.amount); break;
        case RewardType::Gems: Data.currencies.gems = saturatingAdd(Data.currencies.gems, entry.amount); break;
        default: break;
    }
}

void SaveManager::AddCoins(int amount) {
    Data.currencies.coins = saturatingAdd(Data.currencies.coins, amount);
    SaveGame();
}

void SaveManager::UnlockWeapon(const std::string& id) {
    addUniqueId(Data.unlocks.ownedWeaponIds, id);
    SaveGame();
}
void SaveManager::UnlockCharacter(const std::string& id) {
    addUniqueId(Data.unlocks.ownedCharacterIds, id);
    SaveGame();
}
void SaveManager::UnlockSkin(const std::string& id) {
    addUniqueId(Data.unlocks.ownedSkinIds, id);
    SaveGame();
}
void SaveManager::UnlockMap(const std::string& id) {
    addUniqueId(Data.unlocks.ownedMapIds, id);
    SaveGame();
}

void SaveManager::SelectWeapon(const std::string& id) {
    if (!contains(Data.unlocks.ownedWeaponIds, id)) return;
    Data.equipped.selectedWeaponId = id;
    SaveGame();
}
void SaveManager::SelectCharacter(const std::string& id) {
    if (!contains(Data.unlocks.ownedCharacterIds, id)) return;
    Data.equipped.selectedCharacterId = id;
    SaveGame();
}
void SaveManager::SelectSkin(const std::string& id) {
    if (!contains(Data.unlocks.ownedSkinIds, id)) return;
    Data.equipped.selectedSkinId = id;
    SaveGame();
}
void SaveManager::SelectMap(const std::string& id) {
    if (!contains(Data.unlocks.ownedMapIds, id)) return;
    Data.equipped.selectedMapId = id;
    SaveGame();
}

void SaveManager::SaveAllPlayers() {
    GAME_STATE* state = GAME_STATE::instance.get();
    if (!state) {
        Warn("save file: no match set-up to keep");
        return;
    }
    std::vector<MechaRef> slots;
    for (const MechaRef& m : state->mechas)
        if (m) slots.push_back(m);
    Data.equipped.selectionAllPlayers = std::move(slots);
    SaveGame();
}

}  // namespace core
