// The enciphered save file: its format as the openssl tool reads it, and every damaged-file path.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>

#include <cerrno>

#include "core/GAME_STATE.h"
#include "core/PersistentObjects.h"
#include "core/SaveCipher.h"
#include "core/SaveDataJson.h"
#include "core/SaveManager.h"
#include "core/Settings.h"
#include "engine/core/RunReport.h"
#include "engine/object/GameObject.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Files.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformSettings.h"
#include "support/CoreFixture.h"

namespace {

using core::SaveManager;
namespace fs = std::filesystem;

// Gives two lower-case digits per byte, high half first: byte 0xA7 becomes "a7". The loop variable
// is unsigned because a plain char may be negative for bytes from 0x80 up, and the shift would
// then index before the digit table.
std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Reads in binary so that the text compares byte for byte. A file that cannot be opened gives an
// empty string, the same as an empty file, so a test that cares about the difference asks
// fs::exists as well.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class SaveFile : public CoreTest {
protected:
    fs::path mainFile() const { return file(std::string(core::Settings::SaveFileName)); }
    fs::path backupFile() const {
        return file(std::string(core::Settings::SaveFileName) + std::string(core::Settings::SaveBackupSuffix));
    }
    // The suffix goes after the whole file name. When that name is taken, further copies get "-2",
    // "-3" and so on behind it, which the tests append by hand.
    fs::path asideFile(const fs::path& p) const { return p.string() + std::string(core::Settings::SaveDamagedSuffix); }

    // Loading happens within this call, so files, environment variables and faults must be in
    // place before it. The tests fetch the manager anew after each restart() instead of keeping
    // the old reference.
    SaveManager& boot() {
        core::createPersistentObjects();
        engine->runFrames(1, 1.f / 60.f);
        return *SaveManager::Instance;
    }

    // The plain text of a save file, as the openssl command line deciphers it with the key and
    // vector given as hex (fixed arguments; the paths are this test's own folder).
    std::optional<std::string> openssl(const fs::path& in, const core::SaveCipher& cipher) const {
        fs::path out = dataDir / "openssl-plain.txt";
        // The -a and -A options expect the Base64 text on a single line. Passing the key and
        // vector as hex with -K and -iv keeps openssl from deriving them from a password, so the
        // file must carry no salt header. The quotes keep paths with spaces whole in the shell.
        std::string cmd = "openssl enc -d -aes-256-cbc -a -A -K " + hex(cipher.key()) + " -iv " + hex(cipher.iv()) +
                          " -in '" + in.string() + "' -out '" + out.string() + "' 2>/dev/null";
        // A key that does not fit normally ends in a padding error and a non-zero exit status,
        // which comes back as nullopt; that is how a test shows that a key does not open a file.
        if (std::system(cmd.c_str()) != 0) return std::nullopt;
        return readAll(out);
    }

    std::string encrypt(const std::string& plain) const { return *core::SaveCipher().encrypt(plain); }
    // ASSERT_TRUE leaves only this helper when the write fails: the calling test is marked as
    // failed but goes on.
    void writeSave(const fs::path& p, const core::SaveData& d) const {
        ASSERT_TRUE(eng::Files::write(p, encrypt(core::SaveDataJson::write(d))));
    }
    core::SaveData decode(const fs::path& p) const {
        std::string why;
        auto plain = core::SaveCipher().decrypt(readAll(p));
        EXPECT_TRUE(plain) << p;
        auto d = core::SaveDataJson::read(plain.value_or(""), why);
        EXPECT_TRUE(d) << why;
        return d.value_or(core::SaveData{});
    }
    // The coin count serves as a label: each file gets a different number, and the number found
    // after loading tells which file was read.
    static core::SaveData withCoins(int coins) {
        core::SaveData d = SaveManager::createDefaultSave();
        d.currencies.coins = coins;
        return d;
    }
};

TEST_F(SaveFile, AFirstStartWritesCompactJsonThatOpensslDeciphers) {
    boot();
    ASSERT_TRUE(fs::exists(mainFile()));
    auto plain = openssl(mainFile(), core::SaveCipher());
    ASSERT_TRUE(plain);
    // Comparing the whole text pins the order of the fields, the absence of spaces and the way
    // floats are written (0.0, not 0). A renamed, added or reordered field breaks this check even
    // when the game could still read its own file.
    EXPECT_EQ(*plain,
              "{\"version\":1,\"currencies\":{\"coins\":0,\"gems\":0},\"progression\":{\"xp\":0.0,"
              "\"playerName\":\"Player\",\"playerLevel\":1,\"claimedRewardIds\":[],\"dailyProgressDate\":\"Player\","
              "\"dailyUnlocksToday\":0,\"dailyXpEarnedToday\":0.0},\"unlocks\":{\"ownedWeaponIds\":[\"weapon_gun\"],"
              "\"ownedCharacterIds\":[\"char_mechas\"],\"ownedSkinIds\":[\"skin_default\"],\"ownedMapIds\":[\"map_city\"]},"
              "\"equipped\":{\"selectedWeaponId\":\"weapon_gun\",\"selectedCharacterId\":\"char_mechas\","
              "\"selectedSkinId\":\"skin_default\",\"selectedMapId\":\"map_city\",\"selectionAllPlayers\":[]}}");
    for (const auto& entry : fs::directory_iterator(dataDir))
        EXPECT_FALSE(eng::Files::isTempOf(mainFile(), entry.path())) << entry.path();
}

TEST_F(SaveFile, SlotRecordsAreWrittenFieldByFieldInTheirDeclaredOrder) {
    SaveManager& save = boot();
    save.SaveAllPlayers();
    auto plain = openssl(mainFile(), core::SaveCipher());
    ASSERT_TRUE(plain);
    // ordered_json keeps the keys as they stand in the file; the plain json type would sort them
    // by name and hide a wrong order.
    auto json = nlohmann::ordered_json::parse(*plain);
    const auto& slots = json["equipped"]["selectionAllPlayers"];
    // Has to stop the test when it fails, since slots 1 to 3 are indexed below.
    ASSERT_EQ(slots.size(), 4u);
    std::vector<std::string> keys;
    for (auto it = slots[1].begin(); it != slots[1].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"numPlayer", "typeMecha", "speed", "flySpeed", "size", "defence", "team",
                                              "color", "mechaCont"}));
    EXPECT_EQ(slots[1]["mechaCont"], 1);
    EXPECT_EQ(slots[2]["mechaCont"], 0);
    // Slot numbers count from 0, so the last of the four records carries 3.
    EXPECT_EQ(slots[3]["numPlayer"], 3);
}

TEST_F(SaveFile, AnInstallationCanReplaceTheKeyAndVector) {
    // Both variables must be set before boot(), which already writes the first save with them.
    setenv(std::string(core::Settings::SaveKeyVariable).c_str(), "another key", 1);
    setenv(std::string(core::Settings::SaveIvVariable).c_str(), "another vector text, cut", 1);
    boot();
    core::SaveCipher custom("another key", "another vector text, cut");
    // A short key text is filled up with spaces to the 32 bytes that AES-256 needs: 11 characters
    // and 21 spaces.
    EXPECT_EQ(custom.key(), "another key                     ");
    // The vector is one AES block of 16 bytes, so a longer text is cut after its 16th character.
    EXPECT_EQ(custom.iv(), "another vector t");
    EXPECT_TRUE(openssl(mainFile(), custom));
    // The variables are still set here, so the built-in texts are named outright. The file must
    // open with the replaced key alone.
    EXPECT_FALSE(openssl(mainFile(), core::SaveCipher(core::Settings::SaveKeyText, core::Settings::SaveIvText)));
    // The environment belongs to the whole process; left set, the variables would reach the tests
    // that run after this one.
    unsetenv(std::string(core::Settings::SaveKeyVariable).c_str());
    unsetenv(std::string(core::Settings::SaveIvVariable).c_str());
}

TEST_F(SaveFile, RecordsMissingFromTheFileComeBackFreshAndEmpty) {
    // Gaps of both kinds: currencies lacks one field, while unlocks and equipped are absent
    // altogether. The unknown "extra" entry must not make the file count as damaged.
    ASSERT_TRUE(eng::Files::write(
        mainFile(), encrypt("{\"version\":1,\"currencies\":{\"coins\":7},\"progression\":{\"xp\":12.5},\"extra\":[1,2]}")));
    SaveManager& save = boot();
    const core::SaveData& d = save.Data;
    EXPECT_EQ(d.currencies.coins, 7);
    EXPECT_EQ(d.currencies.gems, 0);
    EXPECT_FLOAT_EQ(d.progression.xp, 12.5f);
    EXPECT_EQ(d.progression.playerName, core::Settings::DefaultPlayerText);
    EXPECT_EQ(d.progression.playerLevel, 1);
    // An absent unlocks record gives empty lists, not the starting items of a new game. The
    // selected map still falls back to its default, so here a map is selected that is not in the
    // owned list.
    EXPECT_TRUE(d.unlocks.ownedWeaponIds.empty());
    EXPECT_TRUE(d.unlocks.ownedCharacterIds.empty());
    EXPECT_TRUE(d.unlocks.ownedSkinIds.empty());
    EXPECT_TRUE(d.unlocks.ownedMapIds.empty());
    EXPECT_EQ(d.equipped.selectedMapId, core::Settings::DefaultMapId);
    EXPECT_TRUE(d.equipped.selectionAllPlayers.empty());
    EXPECT_FLOAT_EQ(save.debugXp, 12.5f);
}

// Traced: the first start writes 0 coins. Adding 5 makes main 5 and backup 0; adding 6 makes main
// 11 and moves the 5 into the backup.
TEST_F(SaveFile, EverySaveKeepsTheFormerMainFileAsTheBackup) {
    SaveManager& save = boot();
    save.AddCoins(5);
    save.AddCoins(6);
    EXPECT_EQ(decode(mainFile()).currencies.coins, 11);
    EXPECT_EQ(decode(backupFile()).currencies.coins, 5);
}

// Texts a damaged main file may hold.
std::vector<std::pair<std::string, std::string>> damagedTexts(const std::function<std::string(const std::string&)>& enc) {
    // Each pair is a label for the trace and the file's text. The first three are raw and fail
    // before any JSON is reached: "AAAA" decodes to three bytes, less than one cipher block. The
    // others are properly enciphered, so only the JSON reader can refuse them. An empty record
    // counts as damaged, although a record with a version and missing parts is accepted.
    return {
        {"not Base64", "@@@ not a save @@@"},
        {"empty", ""},
        {"Base64 of no cipher text", "AAAA"},
        {"not JSON", enc("{\"version\":1,")},
        {"not a record", enc("[1,2,3]")},
        {"empty record", enc("{}")},
        {"wrong type", enc("{\"version\":1,\"currencies\":{\"coins\":\"many\"}}")},
        {"wrong list element", enc("{\"version\":1,\"unlocks\":{\"ownedMapIds\":[\"a\",3]}}")},
        {"wrong slot record", enc("{\"version\":1,\"equipped\":{\"selectionAllPlayers\":[{\"size\":\"big\"}]}}")},
        {"record of the wrong kind", enc("{\"version\":1,\"progression\":[]}")},
        {"number out of range", enc("{\"version\":1,\"currencies\":{\"coins\":1e300}}")},
    };
}

TEST_F(SaveFile, ADamagedMainFileIsRecoveredFromTheBackupWithoutLosingTheBackup) {
    for (const auto& [what, text] : damagedTexts([this](const std::string& p) { return encrypt(p); })) {
        SCOPED_TRACE(what);
        // The backup holds 42 coins, a number that neither a new game nor any of the damaged texts
        // could give.
        writeSave(backupFile(), withCoins(42));
        const std::string backupText = readAll(backupFile());
        ASSERT_TRUE(eng::Files::write(mainFile(), text));

        SaveManager& save = boot();
        EXPECT_EQ(save.Data.currencies.coins, 42);
        // Recovery also writes the record back, so the main file reads again before the player
        // changes anything.
        EXPECT_EQ(decode(mainFile()).currencies.coins, 42);
        EXPECT_EQ(readAll(backupFile()), backupText);  // not rotated over by the damaged main
        EXPECT_EQ(readAll(asideFile(mainFile())), text);

        // The folder is emptied between rounds. Otherwise the set-aside name would still be taken
        // and the next damaged file would land under "-2", where the check above does not look.
        restart();
        for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove(entry.path());
    }
}

TEST_F(SaveFile, AMissingMainFileWithALiveBackupLoadsTheBackup) {
    writeSave(backupFile(), withCoins(9));
    const std::string backupText = readAll(backupFile());
    SaveManager& save = boot();
    EXPECT_EQ(save.Data.currencies.coins, 9);
    EXPECT_EQ(decode(mainFile()).currencies.coins, 9);
    // With no main file there is nothing to rotate, so writing the new main file must leave the
    // backup's bytes alone.
    EXPECT_EQ(readAll(backupFile()), backupText);
}

TEST_F(SaveFile, WhenBothFilesAreDamagedTheyAreSetAsideBeforeTheFirstWrite) {
    ASSERT_TRUE(eng::Files::write(mainFile(), "main is broken"));
    ASSERT_TRUE(eng::Files::write(backupFile(), "backup is broken"));
    SaveManager& save = boot();
    // Owning just the default map marks a new game; a record with missing unlocks would show an
    // empty list.
    EXPECT_EQ(save.Data.unlocks.ownedMapIds, std::vector<std::string>{std::string(core::Settings::DefaultMapId)});
    // A new game, in memory only: nothing is written until the first change.
    EXPECT_EQ(readAll(mainFile()), "main is broken");
    EXPECT_EQ(readAll(backupFile()), "backup is broken");

    // The first change triggers the first save, which must move both broken files away before
    // writing. No backup appears, because there is no readable former main file to keep.
    save.AddCoins(3);
    EXPECT_EQ(readAll(asideFile(mainFile())), "main is broken");
    EXPECT_EQ(readAll(asideFile(backupFile())), "backup is broken");
    EXPECT_EQ(decode(mainFile()).currencies.coins, 3);
    EXPECT_FALSE(fs::exists(backupFile()));
}

TEST_F(SaveFile, ASecondIncidentKeepsTheFirstDamagedCopy) {
    // This text does not read as a save, so the start cannot restore it and falls through to a new
    // game. It only occupies the first set-aside name, which forces the second copy to "-2".
    ASSERT_TRUE(eng::Files::write(asideFile(mainFile()), "first incident"));
    ASSERT_TRUE(eng::Files::write(mainFile(), "second incident"));
    boot().AddCoins(1);
    EXPECT_EQ(readAll(asideFile(mainFile())), "first incident");
    EXPECT_EQ(readAll(asideFile(mainFile()).string() + "-2"), "second incident");
}

TEST_F(SaveFile, DeletingTheSaveStartsANewGameAndKeepsTheBackup) {
    SaveManager& save = boot();
    save.AddCoins(4);
    save.AddCoins(1);
    // At this point main holds 5 coins and the backup 4. Deleting writes a new game at once
    // without rotating, so the backup stays at 4; an ordinary save would have put the 5 there.
    save.DeleteSaveFile();
    EXPECT_EQ(save.Data.currencies.coins, 0);
    EXPECT_EQ(decode(mainFile()).currencies.coins, 0);
    EXPECT_EQ(decode(backupFile()).currencies.coins, 4);
}

TEST_F(SaveFile, ARestartLoadsWhatWasSaved) {
    SaveManager& save = boot();
    save.UnlockMap("map_lava");
    save.SelectMap("map_lava");
    restart();
    SaveManager& again = boot();
    EXPECT_EQ(again.Data.equipped.selectedMapId, "map_lava");
    // Items keep the order in which they were gained, with the starting map first.
    EXPECT_EQ(again.debugOwnedMapIds, (std::vector<std::string>{"map_city", "map_lava"}));
}

// ---- Failures of the disk, of access and of the key ------------------------------------------------

// Every step of a save, failed as a full disk, a denied access or a failing device would: the main
// file and the backup each still hold a whole earlier record, and the next start loads the last
// one saved.
TEST_F(SaveFile, AFailedStepOfASaveLeavesBothFilesWholeAndTheNextStartLoadsTheLastSave) {
    using Step = eng::Files::FaultStep;
    // The step and the skip count together pick one operation of the save. For example, rename
    // with skip 1 lets the backup's rename through and fails the one over the main file.
    struct Case {
        const char* where;
        Step step;
        int skip;  // operations of that step that succeed first
    };
    // The save writes its new file beside the main one (open, write, flush), copies the former
    // main file to a new file beside the backup (open, write, flush) and renames it over the
    // backup, then renames the new file over the main one.
    const Case cases[] = {
        {"creating the new file", Step::open, 0},   {"writing the new file", Step::write, 0},
        {"flushing the new file", Step::fsync, 0},  {"creating the backup copy", Step::open, 3},
        {"writing the backup copy", Step::write, 1}, {"flushing the backup copy", Step::fsync, 2},
        {"renaming the backup copy", Step::rename, 0}, {"renaming the new file over the main one", Step::rename, 1},
    };
    for (const Case& c : cases) {
        for (int error : {ENOSPC, EACCES, EIO}) {
            SCOPED_TRACE(std::string(c.where) + ", " + std::strerror(error));
            // A new report for each round, so that a saved=0 or saved=1 found in its line cannot
            // stem from an earlier case.
            auto report = engine->setService(std::make_shared<eng::RunReport>());
            SaveManager& save = boot();
            save.AddCoins(1);
            save.AddCoins(1);  // main 2, backup 1
            {
                // The fault lasts for this block only; the checks and the later save run with a
                // working disk.
                eng::Files::FaultScope fault(c.step, error, c.skip);
                EXPECT_FALSE(save.SaveGame());
                // Exactly one failure shows that the fault was really reached and that the save
                // gave up instead of trying the step again.
                EXPECT_EQ(fault.failures(), 1);
            }
            EXPECT_FALSE(save.saving());
            EXPECT_FALSE(save.savingProblem().empty());
            EXPECT_EQ(report->line().find("saved=0") != std::string::npos, true) << report->line();
            EXPECT_EQ(decode(mainFile()).currencies.coins, 2);
            const int backupCoins = decode(backupFile()).currencies.coins;
            // Up to the backup's rename the backup keeps its 1 coin. When only the last rename
            // fails, the backup has already become a copy of the main file and holds 2.
            EXPECT_TRUE(backupCoins == 1 || backupCoins == 2) << backupCoins;
            for (const auto& entry : fs::directory_iterator(dataDir)) {
                EXPECT_FALSE(eng::Files::isTempOf(mainFile(), entry.path())) << entry.path();
                EXPECT_FALSE(eng::Files::isTempOf(backupFile(), entry.path())) << entry.path();
            }
            save.AddCoins(1);  // the next save tries again
            EXPECT_TRUE(save.saving());
            EXPECT_NE(report->line().find("saved=1"), std::string::npos) << report->line();

            restart();
            EXPECT_EQ(boot().Data.currencies.coins, 3);
            restart();
            // Without this the next round would start from 3 coins, and the numbers above would no
            // longer hold.
            for (const auto& entry : fs::directory_iterator(dataDir)) fs::remove_all(entry.path());
        }
    }
}

TEST_F(SaveFile, AFolderInTheBackupsPlaceFailsTheSaveAndLeavesTheMainFileWhole) {
    SaveManager& save = boot();
    save.AddCoins(4);
    // The backup left by AddCoins has to go first, since a folder cannot be created where a file
    // of that name exists.
    fs::remove(backupFile());
    fs::create_directory(backupFile());
    EXPECT_FALSE(save.SaveGame());
    save.AddCoins(1);
    EXPECT_FALSE(save.saving());
    // The fifth coin exists in memory only. The backup comes before the main file in a save, so a
    // backup that cannot be put in place stops the save while main still holds the earlier record.
    EXPECT_EQ(decode(mainFile()).currencies.coins, 4);
    EXPECT_TRUE(fs::is_directory(backupFile()));
}

// A file that cannot be opened is not damaged: it stays where it is, nothing is written, and the
// run says it does not save.
TEST_F(SaveFile, AFileThatCannotBeOpenedIsKeptAndTheRunPlaysWithoutSaving) {
    writeSave(mainFile(), withCoins(8));
    writeSave(backupFile(), withCoins(7));
    const std::string mainText = readAll(mainFile()), backupText = readAll(backupFile());
    auto report = engine->setService(std::make_shared<eng::RunReport>());
    SaveManager* save = nullptr;
    {
        // With repeat set and nothing skipped, every open made through eng::Files fails until the
        // block ends, for the main file and the backup alike.
        eng::Files::FaultScope denied(eng::Files::FaultStep::open, EACCES, 0, /*repeat=*/true);
        save = &boot();
    }
    EXPECT_FALSE(save->saving());
    EXPECT_NE(save->savingProblem().find("cannot open"), std::string::npos) << save->savingProblem();
    // Opening works again by now, yet nothing may be written: the decision not to save holds for
    // the rest of the run. A save here would replace 8 coins with a game that started without
    // them.
    save->AddCoins(5);
    save->AddXP(3.f);
    EXPECT_EQ(readAll(mainFile()), mainText);
    EXPECT_EQ(readAll(backupFile()), backupText);
    EXPECT_FALSE(fs::exists(asideFile(mainFile())));
    EXPECT_NE(report->line().find("saved=0"), std::string::npos) << report->line();
}

TEST_F(SaveFile, ProgressSavedUnderTheRightKeyIsLoadedAgainAfterARunUnderAWrongOne) {
    const std::string keyVariable(core::Settings::SaveKeyVariable);
    SaveManager& first = boot();
    first.AddCoins(21);
    // Leaves 22 coins in the main file and 21 in the backup, so the final check can tell which of
    // the two came back.
    first.AddCoins(1);
    restart();

    setenv(keyVariable.c_str(), "a mistyped key", 1);
    {
        LogCapture log;
        SaveManager& wrong = boot();
        EXPECT_EQ(wrong.Data.currencies.coins, 0) << "another key reads a new game";
        EXPECT_TRUE(log.contains("written with another key, or damaged"));
        // This save sets the two files of the right key aside and puts a 3-coin game, enciphered
        // with the other key, in the main file's place.
        wrong.AddCoins(3);  // a new game is saved under the wrong key
    }
    restart();
    unsetenv(keyVariable.c_str());

    // Under the right key the main file now looks damaged and no backup reads, so the start turns
    // to the set-aside copies and brings back the 22 coins, not the older 21.
    SaveManager& right = boot();
    EXPECT_EQ(right.Data.currencies.coins, 22);
    EXPECT_EQ(decode(mainFile()).currencies.coins, 22);
    right.AddCoins(1);
    EXPECT_EQ(decode(mainFile()).currencies.coins, 23);
    restart();
    EXPECT_EQ(boot().Data.currencies.coins, 23);
}

TEST_F(SaveFile, TheNewestSetAsideCopyThatReadsIsRestoredWhenBothFilesAreDamaged) {
    writeSave(asideFile(mainFile()), withCoins(5));
    // The copies are compared by age. Dating this one two hours back settles the order without
    // relying on how finely the file system records times.
    fs::last_write_time(asideFile(mainFile()), fs::file_time_type::clock::now() - std::chrono::hours(2));
    writeSave(asideFile(mainFile()).string() + "-2", withCoins(6));
    // Written last, and so newer than "-2", but unreadable: the search has to pass over it and go
    // on to the next older copy.
    ASSERT_TRUE(eng::Files::write(asideFile(mainFile()).string() + "-3", "not a save"));
    ASSERT_TRUE(eng::Files::write(mainFile(), "main is broken"));
    ASSERT_TRUE(eng::Files::write(backupFile(), "backup is broken"));
    SaveManager& save = boot();
    EXPECT_EQ(save.Data.currencies.coins, 6);
    EXPECT_EQ(decode(mainFile()).currencies.coins, 6);
    EXPECT_EQ(decode(asideFile(mainFile())).currencies.coins, 5) << "the others stay";
    EXPECT_FALSE(fs::exists(asideFile(mainFile()).string() + "-2")) << "the restored copy is the main file";
    EXPECT_FALSE(fs::exists(backupFile()));
}

TEST_F(SaveFile, TemporaryFilesOfAKilledRunAreSweptAtStart) {
    const std::string main = mainFile().string(), backup = backupFile().string();
    // Names with ".tmp-" and six characters behind a save file's name count as leftovers. The
    // third has a longer ending and must survive, so the sweep cannot simply match the prefix.
    for (const std::string& p : {main + ".tmp-a1b2c3", backup + ".tmp-XYZ123", main + ".tmp-longer-name"})
        ASSERT_TRUE(eng::Files::write(p, "left behind"));
    boot();
    EXPECT_FALSE(fs::exists(main + ".tmp-a1b2c3"));
    EXPECT_FALSE(fs::exists(backup + ".tmp-XYZ123"));
    EXPECT_TRUE(fs::exists(main + ".tmp-longer-name")) << "not a temporary file of ours";
}

TEST_F(SaveFile, ASecondGameOnTheSameDataFolderPlaysWithoutSaving) {
    SaveManager& first = boot();
    first.AddCoins(9);
    const std::string mainText = readAll(mainFile());
    // The first engine must be gone before the lock below is taken, because its run was the one
    // saving in this folder.
    engine.reset();

    // Another running game holds the folder.
    eng::DataFolderLock other(dataDir / std::string(eng::PlatformSettings::LockFileName));
    ASSERT_TRUE(other.held());
    // Built by hand rather than with restart(), since the other lock has to be held when the
    // platform is installed. The observer belonged to the old engine and is attached again.
    engine = std::make_unique<eng::Engine>();
    engine->setExceptionObserver([this](const std::string& line) { exceptionLines.push_back(line); });
    installPlatform();
    EXPECT_FALSE(eng::platform::ownsDataFolder(*engine));
    SaveManager& second = boot();
    // Loading does not need the lock: the second game sees the 9 coins but keeps its own changes
    // in memory.
    EXPECT_EQ(second.Data.currencies.coins, 9);
    EXPECT_FALSE(second.saving());
    second.AddCoins(1);
    EXPECT_EQ(readAll(mainFile()), mainText);
}

// ---- Slot records restored from the save ----------------------------------------------------------

TEST_F(SaveFile, RestoredSlotsOutOfRangeOrOutOfOrderLeaveTheBuiltInSetUp) {
    using core::MechaControl;
    // Each case gets four valid slots and spoils one thing, so a refusal can only come from that
    // one value or order.
    struct Case {
        const char* what;
        std::function<void(std::vector<core::MechaRef>&)> damage;
    };
    const Case cases[] = {
        {"size 1e10", [](auto& v) { v[0]->size = 1e10f; }},
        {"size below the slider", [](auto& v) { v[1]->size = 0.5f; }},
        {"size above the slider", [](auto& v) { v[1]->size = 3.25f; }},
        {"size NaN", [](auto& v) { v[1]->size = std::nanf(""); }},
        {"defence 0", [](auto& v) { v[0]->defence = 0.f; }},
        {"defence above the slider", [](auto& v) { v[0]->defence = 2.5f; }},
        {"speed 11", [](auto& v) { v[2]->speed = 11; }},
        {"speed -1", [](auto& v) { v[2]->speed = -1; }},
        {"flySpeed 1000", [](auto& v) { v[3]->flySpeed = 1000; }},
        {"team 4", [](auto& v) { v[1]->team = 4; }},
        {"slot number of another slot", [](auto& v) { v[2]->numPlayer = 1; }},
        {"character past the menu kinds", [](auto& v) { v[0]->typeMecha = 1000; }},
        {"negative colour", [](auto& v) { v[0]->color = -1; }},
        {"unknown control", [](auto& v) { v[0]->mechaCont = static_cast<MechaControl>(7); }},
        {"computer, none, computer", [](auto& v) {
             // Taken slots must be consecutive: an empty one between two computer fighters is
             // refused, while an empty one at the end is allowed, as the last part of this test
             // shows.
             v[0]->mechaCont = MechaControl::cpu;
             v[1]->mechaCont = MechaControl::none;
             v[2]->mechaCont = MechaControl::cpu;
         }},
        {"computer before a human", [](auto& v) {
             v[0]->mechaCont = MechaControl::cpu;
             v[1]->mechaCont = MechaControl::player;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveManager& save = boot();
        core::GAME_STATE& state = *core::GAME_STATE::instance;
        std::vector<core::MECHA_DATA_CLASS> builtIn;
        // Copies the records themselves, not the pointers. With shared pointers, a slot changed in
        // place would later be compared with itself and always match.
        for (const auto& m : state.mechas) builtIn.push_back(*m);
        std::vector<core::MechaRef> saved;
        for (int i = 0; i < 4; ++i) {
            saved.push_back(std::make_shared<core::MECHA_DATA_CLASS>(i < 2 ? MechaControl::player : MechaControl::cpu, i, 3,
                                                                     i, 2, 1, 1, 1.5f, 1));
        }
        c.damage(saved);
        // Put straight into the loaded data, so the slot check is tested alone, without a trip
        // through the file and its JSON reader.
        save.Data.equipped.selectionAllPlayers = saved;
        state.restoreSavedSlots();
        // One bad slot rejects the whole set: the three sound slots are not taken over either.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(*state.mechas[i], builtIn[i]) << i;
        restart();
    }
    // The same slots undamaged are taken, colours past a fighter's sets included.
    SaveManager& save = boot();
    std::vector<core::MechaRef> good;
    // Values close to the limits that still pass: size 3 where 3.25 was refused and, set below,
    // defence 0.5 where 0 was refused. The order is human, computer, computer, none.
    for (int i = 0; i < 4; ++i)
        good.push_back(std::make_shared<core::MECHA_DATA_CLASS>(i < 1 ? MechaControl::player : MechaControl::cpu, i, 500, i,
                                                                2, 10, 0, 3.f, 1));
    good[3]->mechaCont = MechaControl::none;
    good[2]->defence = 0.5f;
    save.Data.equipped.selectionAllPlayers = good;
    core::GAME_STATE::instance->restoreSavedSlots();
    // Compares addresses: the game state takes over the saved object itself, so a later change to
    // the slot also shows in the save data.
    EXPECT_EQ(core::GAME_STATE::instance->mechas[2].get(), good[2].get());
}

}  // namespace

// A save asked for inside the physics step (a fighter's death books experience there) reaches the
// file once the frame's steps are over, not in the step itself.
namespace {
// Runs its callback in the first fixed step and then drops it, so a frame with several steps still
// adds the coins once.
struct CoinsInStep : eng::Component {
    std::function<void()> inStep;
    void FixedUpdate() override {
        if (inStep) inStep();
        inStep = nullptr;
    }
};
}  // namespace

TEST_F(SaveFile, ASaveAskedForInTheFixedStepIsWrittenAtTheEndOfTheFrame) {
    SaveManager& save = boot();
    auto* probe = eng::GameObject::Create("probe")->AddComponent<CoinsInStep>();
    // Starts at -1 to tell a callback that never ran from a file that holds 0 coins.
    int coinsOnDiskInStep = -1;
    probe->inStep = [&] {
        save.AddCoins(5);
        save.AddCoins(2);
        coinsOnDiskInStep = decode(mainFile()).currencies.coins;
    };
    // Inside the step the file still shows the 0 coins of the first start. Both additions are on
    // disk when the frame has ended, 5 + 2 = 7.
    engine->runFrames(1, 0.02f);
    EXPECT_EQ(coinsOnDiskInStep, 0);
    EXPECT_EQ(decode(mainFile()).currencies.coins, 7);
}
