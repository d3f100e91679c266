/*
 * Holds the player's progression in Data and carries it between memory and disk. Calls that grant,
 * unlock or select something change Data and then ask SaveGame, which writes at once through
 * writeFile or, inside a fixed step, sets a flag that writeQueuedSave settles later. LoadGame
 * sorts what it reads into missing, unopenable, damaged or good, and this decides which record is
 * taken and which files may be moved or rewritten. Two members carry that decision into later
 * saves: savingOff_ blocks writing for the rest of the object's life, and damaged_ lists files to
 * move aside before the next write.
 */
#include "core/SaveManager.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cmath>
#include <exception>
#include <limits>

#include "core/GAME_STATE.h"
#include "core/InGameReward.h"
#include "core/SaveDataJson.h"
#include "core/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunReport.h"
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

// An empty path stays empty, so without a data folder the backup path is empty too, rather than a
// bare suffix that would name a file in the working directory.
fs::path withSuffix(const fs::path& p, std::string_view suffix) {
    if (p.empty()) return {};
    return fs::path(p.string() + std::string(suffix));
}

// Adds without leaving the int range.
int saturatingAdd(int a, int b) {
    // The sum is taken in long long because signed int overflow is undefined; 2147483647 + 1 is
    // then cut back to 2147483647.
    long long sum = static_cast<long long>(a) + b;
    sum = std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return static_cast<int>(sum);
}

// A sum that leaves the float range becomes the largest float, since infinity has no JSON number
// form and would spoil later sums.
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
    // A duplicate leaves here, before it can load or write the files the first instance works
    // with.
    if (!eng::ClaimSingleInstance(Instance, this)) return;
    eng::DontDestroyOnLoad(&gameObject());
#ifdef STOMPFIELD_DEV
    if (DeleteData) DeleteSaveFile();
#endif
    LoadGame();
    // Needs the loaded record, as it compares the stored date with today's. The change is not
    // saved by itself; it reaches the file with the next save.
    resetDailyProgress();
    // LoadGame copied the values before the daily reset, so they are copied again to show the
    // count after it.
    refreshDebugMirror();
}

// ---------------------------------------------------------------------------------------------
// Records

SaveData SaveManager::createDefaultSave() {
    // The default ids have to be owned from the start because the Select calls refuse an id that
    // is not in the owned lists.
    SaveData d;
    d.unlocks.ownedWeaponIds.emplace_back(Settings::DefaultWeaponId);
    d.unlocks.ownedCharacterIds.emplace_back(Settings::DefaultCharacterId);
    d.unlocks.ownedSkinIds.emplace_back(Settings::DefaultSkinId);
    d.unlocks.ownedMapIds.emplace_back(Settings::DefaultMapId);
    return d;
}

// Runs after each load and before each encoding. Erasing closes the gaps, so later entries move
// down: [a, empty, b] becomes [a, b].
void SaveManager::repairSaveData() {
    // Records and lists are values here and cannot be missing; a slot entry can be empty.
    std::erase(Data.equipped.selectionAllPlayers, nullptr);
}

// One-way copies: changing them does not touch Data. A change to Data shows up here only after a
// successful write or a load, so during a fixed step they lag behind.
void SaveManager::refreshDebugMirror() {
    debugXp = Data.progression.xp;
    debugDailyUnlocksToday = Data.progression.dailyUnlocksToday;
    debugClaimedRewardIds = Data.progression.claimedRewardIds;
    debugOwnedWeaponIds = Data.unlocks.ownedWeaponIds;
    debugOwnedCharacterIds = Data.unlocks.ownedCharacterIds;
    debugOwnedSkinIds = Data.unlocks.ownedSkinIds;
    debugOwnedMapIds = Data.unlocks.ownedMapIds;
}

// Gives true only when the list grew. Empty and already listed ids leave it as it is, which makes
// repeated unlocks harmless to the list.
bool SaveManager::addUniqueId(std::vector<std::string>& list, const std::string& id) {
    if (id.empty() || contains(list, id)) return false;
    list.push_back(id);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Files

fs::path SaveManager::savePath() const { return eng::platform::dataFolder(engine()).path(Settings::SaveFileName); }
fs::path SaveManager::backupPath() const { return withSuffix(savePath(), Settings::SaveBackupSuffix); }

std::string SaveManager::savingProblem() const {
    // The lasting reason goes before the last failed write, because with saving off no further
    // write is tried.
    if (!savingOff_.empty()) return savingOff_;
    return lastSaveFailed_ ? lastSaveProblem_ : std::string();
}

void SaveManager::stopSaving(const std::string& reason) {
    // The first reason stands and is logged once. Nothing resets savingOff_, so even a later
    // LoadGame keeps this object from writing.
    if (!savingOff_.empty()) return;
    savingOff_ = reason;
    Warn("save file: ", reason, "; this run plays without saving its progression");
    reportSaved();
}

void SaveManager::reportSaved() const {
    // The report service is optional; without it nothing is recorded.
    if (eng::RunReport* report = engine().service<eng::RunReport>()) report->set("saved", saving() ? "1" : "0");
}

// Turns failures into a state and a reason instead of letting exceptions out, so LoadGame can go
// on to the next source. data is filled only in the good state.
SaveManager::FileRead SaveManager::readFile(const fs::path& path) const {
    FileRead r;
    // No backup (a first save) is the normal case: missing, without a warning from the read.
    if (!eng::Files::exists(path)) return r;
    try {
        eng::Files::ReadError error;
        auto text = eng::Files::readText(path, &error);
        if (!text) {
            // The file can vanish between the exists check and the read; ENOENT then still counts
            // as missing. Other read errors mean unopenable, which makes LoadGame turn saving off.
            r.state = error.code == ENOENT ? FileState::missing : FileState::unopenable;
            r.why = error.text;
            return r;
        }
        // The text is in hand, so from here a failure means bad content. The state is set to
        // damaged first and raised to good only once deciphering and parsing have both succeeded.
        r.state = FileState::damaged;
        auto plain = cipher_.decrypt(*text, &r.why);
        if (!plain) return r;
        r.data = SaveDataJson::read(*plain, r.why);
        if (r.data) r.state = FileState::good;
    } catch (const std::exception& e) {
        r.state = FileState::damaged;
        r.why = e.what();
    } catch (...) {
        r.state = FileState::damaged;
        r.why = "unknown failure";
    }
    return r;
}

std::vector<fs::path> SaveManager::setAsideFiles() const {
    std::vector<fs::path> out;
    for (const fs::path& of : {savePath(), backupPath()}) {
        if (of.empty()) continue;
        // For each of the two files, the copies are found by the name moveAside gives them: the
        // plain suffix, or the suffix with a number.
        const std::string prefix = of.filename().string() + std::string(Settings::SaveDamagedSuffix);
        struct Candidate {
            fs::path path;
            fs::file_time_type time;
            int number;
        };
        std::vector<Candidate> found;
        std::error_code ec;
        // The error_code forms do not throw: a folder that cannot be listed, or an error midway,
        // ends the loop with what was found so far.
        for (fs::directory_iterator it(of.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
            const std::string name = it->path().filename().string();
            if (!name.starts_with(prefix)) continue;
            // The copy without a number is the first one, as moveAside starts numbering at 2.
            int number = 1;
            if (name.size() > prefix.size()) {
                // "<name>.damaged-N"
                const std::string rest = name.substr(prefix.size());
                // Accepts only a dash followed by digits: "-12" gives 12, while "-" and "-2x" are
                // skipped as files of some other origin.
                if (rest.size() < 2 || rest[0] != '-' || rest.find_first_not_of("0123456789", 1) != std::string::npos) continue;
                number = std::atoi(rest.c_str() + 1);
            }
            std::error_code te;
            if (!it->is_regular_file(te)) continue;
            // If the time cannot be read, last_write_time gives the earliest possible value, so
            // such a copy is sorted last.
            found.push_back({it->path(), it->last_write_time(te), number});
        }
        // Newest first; with equal times the higher number wins, since moveAside hands numbers out
        // upwards.
        std::sort(found.begin(), found.end(), [](const Candidate& x, const Candidate& y) {
            return x.time != y.time ? x.time > y.time : x.number > y.number;
        });
        for (const Candidate& c : found) out.push_back(c.path);
    }
    return out;
}

// A file that is not there counts as moved, so callers can go on. False means the rename failed
// and the file is still in its place.
bool SaveManager::moveAside(const fs::path& path) {
    if (!eng::Files::exists(path)) return true;
    fs::path aside = withSuffix(path, Settings::SaveDamagedSuffix);
    // Looks for a free name so that an earlier copy is kept: with the plain suffix and "-2" taken,
    // the file gets "-3".
    for (int n = 2; eng::Files::exists(aside) && n < 1000; ++n)
        aside = withSuffix(path, std::string(Settings::SaveDamagedSuffix) + "-" + std::to_string(n));
    if (!eng::Files::rename(path, aside)) return false;
    Warn("save file: damaged file kept as ", aside.string());
    return true;
}

void SaveManager::LoadGame() {
    writeQueuedSave();  // the files as every earlier save left them
    const fs::path main = savePath();
    const fs::path backup = backupPath();
    damaged_.clear();
    eng::Engine& e = engine();
    // Without ownership of the data folder the record is still read and played, but nothing is
    // swept, moved or written.
    if (!eng::platform::ownsDataFolder(e)) stopSaving(eng::platform::dataFolderProblem(e));
    const bool canWrite = savingOff_.empty();
    if (canWrite) {
        // Temporary files of writes that a killed run left behind.
        eng::Files::sweepStaleTemps(main);
        eng::Files::sweepStaleTemps(backup);
    }

    // A good main file ends the load here; the backup is not even opened.
    FileRead mainRead = readFile(main);
    if (mainRead.state == FileState::good) {
        Data = std::move(*mainRead.data);
        repairSaveData();
        refreshDebugMirror();
        reportSaved();
        return;
    }
    FileRead backupRead = readFile(backup);
    // Neither file exists, so this is a first start: the new record is saved right away if writing
    // is allowed.
    if (mainRead.state == FileState::missing && backupRead.state == FileState::missing) {
        Data = createDefaultSave();
        if (canWrite) SaveGame();
        else refreshDebugMirror();
        reportSaved();
        return;
    }

    // A file that cannot be opened is not damaged: it stays where it is, and nothing is written
    // over it or its partner in this run.
    if (mainRead.state == FileState::unopenable) stopSaving("cannot open " + main.string() + " (" + mainRead.why + ")");
    else if (backupRead.state == FileState::unopenable)
        stopSaving("cannot open " + backup.string() + " (" + backupRead.why + ")");
    if (mainRead.state == FileState::damaged)
        Warn("save file: ", main.string(), " cannot be loaded (", mainRead.why, "); trying the backup");
    else if (mainRead.state == FileState::missing)
        Warn("save file: ", main.string(), " is missing; trying the backup");

    // This also serves a main file that could not be opened: the backup is played, but saving is
    // off by now, which is why savingOff_ is tested again rather than canWrite.
    if (backupRead.state == FileState::good) {
        Data = std::move(*backupRead.data);
        Info("save file: progression restored from the backup");
        repairSaveData();
        // The backup is the good copy: the main file is rewritten from it, and a damaged main
        // file is kept aside rather than rotated over the backup.
        if (savingOff_.empty() && (mainRead.state != FileState::damaged || moveAside(main))) writeFile(/*keepBackup=*/false);
        refreshDebugMirror();
        reportSaved();
        return;
    }
    if (backupRead.state == FileState::damaged)
        Warn("save file: backup ", backup.string(), " cannot be loaded either (", backupRead.why, ")");

    // Copies set aside by earlier runs (a run under another key, an old incident), newest first.
    for (const fs::path& candidate : setAsideFiles()) {
        FileRead asideRead = readFile(candidate);
        if (asideRead.state != FileState::good) {
            Warn("save file: the copy ", candidate.string(), " set aside earlier cannot be loaded either (",
                 asideRead.why.empty() ? std::string("unreadable") : asideRead.why, ")");
            continue;
        }
        Data = std::move(*asideRead.data);
        Info("save file: progression restored from ", candidate.string());
        repairSaveData();
        if (savingOff_.empty()) {
            bool cleared = true;
            // The call stands before the &&, so the main file is still tried when the backup could
            // not be moved, while cleared remembers either failure.
            if (backupRead.state == FileState::damaged) cleared = moveAside(backup) && cleared;
            if (mainRead.state == FileState::damaged) cleared = moveAside(main) && cleared;
            // With the damaged files out of the way, the copy itself is renamed to the main file
            // and needs no new encoding.
            if (cleared && eng::Files::rename(candidate, main)) Info("save file: ", candidate.string(), " is the main file again");
            else writeFile(/*keepBackup=*/false);
        }
        refreshDebugMirror();
        reportSaved();
        return;
    }

    // Nothing could be read. The damaged files stay in place until writeFile moves them. If the
    // main file is missing and saving is still on, the backup must be the damaged one, and the
    // save below sets it aside first.
    if (backupRead.state == FileState::damaged) damaged_.push_back(backup);
    if (mainRead.state == FileState::damaged) damaged_.push_back(main);

    Warn("save file: starting a new game");
    Data = createDefaultSave();
    repairSaveData();
    refreshDebugMirror();
    // A missing main file is written at once; damaged files wait for the first change.
    if (mainRead.state == FileState::missing && savingOff_.empty()) SaveGame();
    reportSaved();
}

bool SaveManager::SaveGame() {
    // Queues only when a later LateUpdate can be expected to write, hence the test for an active
    // and enabled component. With saving off it goes on to writeFile, which returns false at once.
    if (engine().clock().inFixedStep && savingOff_.empty() && isActiveAndEnabled()) {
        saveQueued_ = true;
        return true;
    }
    // The write below takes the whole of Data, so it also covers a save that was still queued.
    saveQueued_ = false;
    return writeFile(/*keepBackup=*/true);
}

void SaveManager::writeQueuedSave() {
    // Rewards come first so that their ids are in the same write. They are claimed even if no save
    // is queued, as happens when saving is off.
    if (rewardsQueued_) {
        rewardsQueued_ = false;
        claimRewards();
    }
    if (!saveQueued_) return;
    saveQueued_ = false;
    writeFile(/*keepBackup=*/true);
}

void SaveManager::LateUpdate() { writeQueuedSave(); }

// Settles the queue while the component is going out of use, as it may get no further LateUpdate.
void SaveManager::OnDisable() { writeQueuedSave(); }

// Encodes first and touches files afterwards, so a record that cannot be encoded leaves the disk
// unchanged. Success clears the failure state; a failure keeps Data in memory for the next try.
bool SaveManager::writeFile(bool keepBackup) {
    const fs::path main = savePath();
    const fs::path backup = backupPath();
    auto failed = [this](std::string why) {
        // Warns only at the first of several failures in a row, while the stored reason is always
        // the latest.
        if (!lastSaveFailed_) Warn("save file: the progression is not being saved: ", why);
        lastSaveFailed_ = true;
        lastSaveProblem_ = std::move(why);
        reportSaved();
        return false;
    };
    if (!savingOff_.empty()) {
        Info("save file: not saved (", savingOff_, ")");
        return false;
    }
    std::optional<std::string> text;
    try {
        repairSaveData();
        text = encryptSave(SaveDataJson::write(Data));
    } catch (const std::exception& e) {
        Error("save file: cannot encode the progression: ", e.what());
        return failed(std::string("cannot encode the progression: ") + e.what());
    }
    if (!text) {
        Error("save file: cannot encipher the progression");
        return failed("cannot encipher the progression");
    }
    if (main.empty()) {
        Error("save file: no data folder to write to");
        return failed("no data folder to write to");
    }
    // Files found damaged at load are set aside before anything is written over them; one that
    // cannot be moved stays, and nothing is written over it.
    for (auto it = damaged_.begin(); it != damaged_.end();) {
        // A file leaves the list only after it was moved. If one fails, it and those after it stay
        // listed, and the next save starts with them.
        if (!moveAside(*it)) return failed("cannot set aside the damaged file " + it->string());
        it = damaged_.erase(it);
    }

    // Never in place: a new file is written beside the main one and renamed over it, the former
    // main file becoming the backup. Whatever step fails, both stay whole as they were.
    std::string why;
    // Asked after the loop above: a damaged main file just moved aside no longer exists, so it
    // cannot replace the backup. An empty backup path asks for no rotation.
    const bool rotate = keepBackup && eng::Files::exists(main);
    if (!eng::Files::replaceAtomic(main, *text, rotate ? backup : fs::path(), &why)) {
        Warn("save file: cannot write ", main.string(), " (", why, "); the files keep the previous save, the next save tries again");
        return failed(why);
    }
    if (lastSaveFailed_) Info("save file: saving again");
    lastSaveFailed_ = false;
    lastSaveProblem_.clear();
    refreshDebugMirror();
    reportSaved();
    return true;
}

void SaveManager::DeleteSaveFile() {
    // Settles queued rewards and saves against the old record, so that none of them falls on the
    // fresh one.
    writeQueuedSave();
    const fs::path main = savePath();
    if (!savingOff_.empty()) {
        Info("save file: not deleted (", savingOff_, ")");
    } else if (eng::Files::exists(main)) {
        // Only the main file goes; the backup stays. As no main file is left, the save below has
        // nothing to rotate.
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
    // Any difference resets the counters, not just a later date, so a clock set back starts a new
    // day as well.
    if (today != p.dailyProgressDate) {
        p.dailyProgressDate = today;
        p.dailyUnlocksToday = 0;
        p.dailyXpEarnedToday = 0.f;
    }
}

float SaveManager::currentXpMultiplier() const {
    if (dailyXpMultipliers.empty()) return 1.f;
    const int last = static_cast<int>(dailyXpMultipliers.size()) - 1;
    // Keeps the index inside the list whatever count the file held. With the initial seven
    // factors, 1 unlock gives 0.75, 9 unlocks use index 6 and give 0.2, and a negative count uses
    // index 0.
    const int index = std::clamp(Data.progression.dailyUnlocksToday, 0, last);
    Info("save file: xp multiplier ", dailyXpMultipliers[index], " (index ", index, ", ",
         Data.progression.dailyUnlocksToday, " unlocks today)");
    return dailyXpMultipliers[index];
}

void SaveManager::AddXP(float amount) {
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
    if (!(amount > 0.f) || !std::isfinite(amount)) return;
    // Comes before the factor is read, so that yesterday's unlocks do not count against the first
    // gain of a new day.
    resetDailyProgress();
    // One factor covers the whole amount: 100 at 0.75 adds 75. Rewards granted by this gain change
    // the factor only for later gains.
    const float gain = currentXpMultiplier() * amount;
    ProgressionData& p = Data.progression;
    p.xp = finiteAdd(p.xp, gain);
    p.dailyXpEarnedToday = finiteAdd(p.dailyXpEarnedToday, gain);
    // In a physics step the rewards are claimed after it, with the queued save: a grant adds
    // ids to the progression and books a pop-up, which the step must not allocate for.
    if (engine().clock().inFixedStep && isActiveAndEnabled()) rewardsQueued_ = true;
    else claimRewards();
    SaveGame();
}

// Goes through the whole track, so one gain can grant several rewards: at 300 xp, entries needing
// 100 and 200 are granted and one needing 500 waits. It does not save; its callers see to that.
void SaveManager::claimRewards() {
    ProgressionData& p = Data.progression;
    for (const RewardDefinition& entry : rewardTrack.rewards) {
        if (entry.rewardId.empty() || p.xp < static_cast<float>(entry.requiredXp) ||
            contains(p.claimedRewardIds, entry.rewardId))
            continue;
        Info("save file: reward granted: ", entry.displayName);
        applyReward(entry);
        // Recorded for each granted entry, whatever its type, before the next one is tested. This
        // is what stops a second grant, also for coins and gems, which leave no id in an owned
        // list.
        p.claimedRewardIds.push_back(entry.rewardId);
        p.dailyUnlocksToday = saturatingAdd(p.dailyUnlocksToday, 1);
    }
}

void SaveManager::applyReward(const RewardDefinition& entry) {
    // The pop-up is optional; without one the reward is still granted. Weapons and characters are
    // announced even if the id was already owned.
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

// A negative amount subtracts; the result is held within the int range.
void SaveManager::AddCoins(int amount) {
    Data.currencies.coins = saturatingAdd(Data.currencies.coins, amount);
    SaveGame();
}

// Saves even when the id was empty or already owned. The other three Unlock calls work the same
// way on their own lists.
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

// An id that is not owned is ignored without a message or a save, so the unlock has to come first.
// The other Select calls follow the same rule.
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
    // Without a match state the selection kept earlier stays and no save is made.
    if (!state) {
        Warn("save file: no match set-up to keep");
        return;
    }
    // Empty slots are dropped and the rest keep their order but not their positions: with only the
    // first and third filled, the list holds two entries, at 0 and 1.
    std::vector<MechaRef> slots;
    for (const MechaRef& m : state->mechas)
        if (m) slots.push_back(m);
    Data.equipped.selectionAllPlayers = std::move(slots);
    SaveGame();
}

}  // namespace core
