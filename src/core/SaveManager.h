#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/RewardTrack.h"
#include "core/SaveCipher.h"
#include "core/SaveData.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

// Owns the player's progression: one SaveData in memory and in one enciphered file, loaded at
// start (main file, else backup, else a new game), written after every change.
class SaveManager : public eng::Component {
public:
    static eng::Ref<SaveManager> Instance;

    SaveData Data;
    RewardTrack rewardTrack;
    // Experience factor by the number of rewards granted today (the last entry for more).
    std::vector<float> dailyXpMultipliers{1.0f, 0.75f, 0.5f, 0.4f, 1.0f, 0.3f, 0.2f};

    // Copies for other parts, refreshed after every load and save.
    float debugXp = 0.f;
    int debugDailyUnlocksToday = 0;
    std::vector<std::string> debugClaimedRewardIds;
    std::vector<std::string> debugOwnedWeaponIds;
    std::vector<std::string> debugOwnedCharacterIds;
    std::vector<std::string> debugOwnedSkinIds;
    std::vector<std::string> debugOwnedMapIds;

    // Development switch: delete the save file at start (development builds only).
    bool DeleteData = false;

    void Awake() override;

    void AddXP(float amount);
    void AddCoins(int amount);
    void UnlockWeapon(const std::string& id);
    void UnlockCharacter(const std::string& id);
    void UnlockSkin(const std::string& id);
    void UnlockMap(const std::string& id);
    void SelectWeapon(const std::string& id);
    void SelectCharacter(const std::string& id);
    void SelectSkin(const std::string& id);
    void SelectMap(const std::string& id);
    // Keeps the four set-up slots as the selection of the last fight, then saves.
    void SaveAllPlayers();

    // True when the file now holds Data.
    bool SaveGame();
    void LoadGame();
    void DeleteSaveFile();

    std::filesystem::path savePath() const;
    std::filesystem::path tempPath() const;
    std::filesystem::path backupPath() const;

    static SaveData createDefaultSave();
    float currentXpMultiplier() const;
    void resetDailyProgress();

private:
    void repairSaveData();
    void refreshDebugMirror();
    std::optional<std::string> encryptSave(const std::string& json) const { return cipher_.encrypt(json); }
    std::optional<std::string> decryptSave(const std::string& text) const { return cipher_.decrypt(text); }
    std::optional<SaveData> readFile(const std::filesystem::path& path, std::string& why) const;
    bool writeFile(bool keepBackup);
    void moveAside(const std::filesystem::path& path);
    void claimRewards();
    void applyReward(const RewardDefinition& entry);
    static bool addUniqueId(std::vector<std::string>& list, const std::string& id);

    SaveCipher cipher_;
    // Damaged files found by the last load, moved aside before the first write over them.
    std::vector<std::filesystem::path> damaged_;
};

}  // namespace core
