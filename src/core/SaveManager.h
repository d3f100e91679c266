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
// start (main file, else backup, else the newest set-aside copy that reads, else a new game),
// written after every change.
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
    void LateUpdate() override;
    void OnDisable() override;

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

    // True when the file now holds Data. A save that fails leaves the main file and the backup as
    // they were (logged with the reason); the next save tries again. A save asked for inside a
    // fixed step is written once the frame's steps are over (true then says it is queued): the
    // physics step does no file work, and several saves in one frame make one write of the last.
    bool SaveGame();
    void LoadGame();
    void DeleteSaveFile();

    // False when the last save of this run failed, or when this run cannot save at all.
    bool saving() const { return savingOff_.empty() && !lastSaveFailed_; }
    // Why the progression is not being saved (empty while it is).
    std::string savingProblem() const;

    std::filesystem::path savePath() const;
    std::filesystem::path backupPath() const;

    static SaveData createDefaultSave();
    float currentXpMultiplier() const;
    void resetDailyProgress();

private:
    void repairSaveData();
    void refreshDebugMirror();
    std::optional<std::string> encryptSave(const std::string& json) const { return cipher_.encrypt(json); }
    std::optional<std::string> decryptSave(const std::string& text) const { return cipher_.decrypt(text); }
    // What reading one file gave: it is missing, cannot be opened (kept as it is: permission,
    // I/O), opens but does not decode (damaged: set aside), or holds a record.
    enum class FileState { missing, unopenable, damaged, good };
    struct FileRead {
        FileState state = FileState::missing;
        std::optional<SaveData> data;
        std::string why;
    };
    FileRead readFile(const std::filesystem::path& path) const;
    // The set-aside copies of the main file, then of the backup, each newest first.
    std::vector<std::filesystem::path> setAsideFiles() const;
    bool writeFile(bool keepBackup);
    // Writes the save queued by a fixed step, if any.
    void writeQueuedSave();
    bool moveAside(const std::filesystem::path& path);
    // This run plays without saving, for the reason given (logged once).
    void stopSaving(const std::string& reason);
    void reportSaved() const;
    void claimRewards();
    void applyReward(const RewardDefinition& entry);
    static bool addUniqueId(std::vector<std::string>& list, const std::string& id);

    SaveCipher cipher_;
    // Damaged files found by the last load, moved aside before the first write over them.
    std::vector<std::filesystem::path> damaged_;
    // Set when this run does not write the save at all (a file that cannot be opened, a data
    // folder another running game owns).
    std::string savingOff_;
    bool lastSaveFailed_ = false;
    bool saveQueued_ = false;
    // Experience gained in a physics step whose rewards are claimed after it.
    bool rewardsQueued_ = false;
    std::string lastSaveProblem_;
};

}  // namespace core
