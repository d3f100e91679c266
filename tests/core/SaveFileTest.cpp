// The enciphered save file: its format as the openssl tool reads it, and every damaged-file path.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "core/PersistentObjects.h"
#include "core/SaveCipher.h"
#include "core/SaveDataJson.h"
#include "core/SaveManager.h"
#include "core/Settings.h"
#include "engine/platform/Files.h"
#include "support/CoreFixture.h"

namespace {

using core::SaveManager;
namespace fs = std::filesystem;

std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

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
    fs::path asideFile(const fs::path& p) const { return p.string() + std::string(core::Settings::SaveDamagedSuffix); }

    SaveManager& boot() {
        core::createPersistentObjects();
        engine->runFrames(1, 1.f / 60.f);
        return *SaveManager::Instance;
    }

    // The plain text of a save file, as the openssl command line deciphers it with the key and
    // vector given as hex (fixed arguments; the paths are this test's own folder).
    std::optional<std::string> openssl(const fs::path& in, const core::SaveCipher& cipher) const {
        fs::path out = dataDir / "openssl-plain.txt";
        std::string cmd = "openssl enc -d -aes-256-cbc -a -A -K " + hex(cipher.key()) + " -iv " + hex(cipher.iv()) +
                          " -in '" + in.string() + "' -out '" + out.string() + "' 2>/dev/null";
        if (std::system(cmd.c_str()) != 0) return std::nullopt;
        return readAll(out);
    }

    std::string encrypt(const std::string& plain) const { return *core::SaveCipher().encrypt(plain); }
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
    EXPECT_EQ(*plain,
              "{\"version\":1,\"currencies\":{\"coins\":0,\"gems\":0},\"progression\":{\"xp\":0.0,"
              "\"playerName\":\"Player\",\"playerLevel\":1,\"claimedRewardIds\":[],\"dailyProgressDate\":\"Player\","
              "\"dailyUnlocksToday\":0,\"dailyXpEarnedToday\":0.0},\"unlocks\":{\"ownedWeaponIds\":[\"weapon_gun\"],"
              "\"ownedCharacterIds\":[\"char_mechas\"],\"ownedSkinIds\":[\"skin_default\"],\"ownedMapIds\":[\"map_city\"]},"
              "\"equipped\":{\"selectedWeaponId\":\"weapon_gun\",\"selectedCharacterId\":\"char_mechas\","
              "\"selectedSkinId\":\"skin_default\",\"selectedMapId\":\"map_city\",\"selectionAllPlayers\":[]}}");
    EXPECT_FALSE(fs::exists(mainFile().string() + std::string(core::Settings::SaveTempSuffix)));
}

TEST_F(SaveFile, SlotRecordsAreWrittenFieldByFieldInTheirDeclaredOrder) {
    SaveManager& save = boot();
    save.SaveAllPlayers();
    auto plain = openssl(mainFile(), core::SaveCipher());
    ASSERT_TRUE(plain);
    auto json = nlohmann::ordered_json::parse(*plain);
    const auto& slots = json["equipped"]["selectionAllPlayers"];
    ASSERT_EQ(slots.size(), 4u);
    std::vector<std::string> keys;
    for (auto it = slots[1].begin(); it != slots[1].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"numPlayer", "typeMecha", "speed", "flySpeed", "size", "defence", "team",
                                              "color", "mechaCont"}));
    EXPECT_EQ(slots[1]["mechaCont"], 1);
    EXPECT_EQ(slots[2]["mechaCont"], 0);
    EXPECT_EQ(slots[3]["numPlayer"], 3);
}

TEST_F(SaveFile, AnInstallationCanReplaceTheKeyAndVector) {
    setenv(std::string(core::Settings::SaveKeyVariable).c_str(), "another key", 1);
    setenv(std::string(core::Settings::SaveIvVariable).c_str(), "another vector text, cut", 1);
    boot();
    core::SaveCipher custom("another key", "another vector text, cut");
    EXPECT_EQ(custom.key(), "another key                     ");
    EXPECT_EQ(custom.iv(), "another vector t");
    EXPECT_TRUE(openssl(mainFile(), custom));
    EXPECT_FALSE(openssl(mainFile(), core::SaveCipher(core::Settings::SaveKeyText, core::Settings::SaveIvText)));
    unsetenv(std::string(core::Settings::SaveKeyVariable).c_str());
    unsetenv(std::string(core::Settings::SaveIvVariable).c_str());
}

TEST_F(SaveFile, RecordsMissingFromTheFileComeBackFreshAndEmpty) {
    ASSERT_TRUE(eng::Files::write(
        mainFile(), encrypt("{\"version\":1,\"currencies\":{\"coins\":7},\"progression\":{\"xp\":12.5},\"extra\":[1,2]}")));
    SaveManager& save = boot();
    const core::SaveData& d = save.Data;
    EXPECT_EQ(d.currencies.coins, 7);
    EXPECT_EQ(d.currencies.gems, 0);
    EXPECT_FLOAT_EQ(d.progression.xp, 12.5f);
    EXPECT_EQ(d.progression.playerName, core::Settings::DefaultPlayerText);
    EXPECT_EQ(d.progression.playerLevel, 1);
    EXPECT_TRUE(d.unlocks.ownedWeaponIds.empty());
    EXPECT_TRUE(d.unlocks.ownedCharacterIds.empty());
    EXPECT_TRUE(d.unlocks.ownedSkinIds.empty());
    EXPECT_TRUE(d.unlocks.ownedMapIds.empty());
    EXPECT_EQ(d.equipped.selectedMapId, core::Settings::DefaultMapId);
    EXPECT_TRUE(d.equipped.selectionAllPlayers.empty());
    EXPECT_FLOAT_EQ(save.debugXp, 12.5f);
}

TEST_F(SaveFile, EverySaveKeepsTheFormerMainFileAsTheBackup) {
    SaveManager& save = boot();
    save.AddCoins(5);
    save.AddCoins(6);
    EXPECT_EQ(decode(mainFile()).currencies.coins, 11);
    EXPECT_EQ(decode(backupFile()).currencies.coins, 5);
}

// Texts a damaged main file may hold.
std::vector<std::pair<std::string, std::string>> damagedTexts(const std::function<std::string(const std::string&)>& enc) {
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
        writeSave(backupFile(), withCoins(42));
        const std::string backupText = readAll(backupFile());
        ASSERT_TRUE(eng::Files::write(mainFile(), text));

        SaveManager& save = boot();
        EXPECT_EQ(save.Data.currencies.coins, 42);
        EXPECT_EQ(decode(mainFile()).currencies.coins, 42);
        EXPECT_EQ(readAll(backupFile()), backupText);  // not rotated over by the damaged main
        EXPECT_EQ(readAll(asideFile(mainFile())), text);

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
    EXPECT_EQ(readAll(backupFile()), backupText);
}

TEST_F(SaveFile, WhenBothFilesAreDamagedTheyAreSetAsideBeforeTheFirstWrite) {
    ASSERT_TRUE(eng::Files::write(mainFile(), "main is broken"));
    ASSERT_TRUE(eng::Files::write(backupFile(), "backup is broken"));
    SaveManager& save = boot();
    EXPECT_EQ(save.Data.unlocks.ownedMapIds, std::vector<std::string>{std::string(core::Settings::DefaultMapId)});
    // A new game, in memory only: nothing is written until the first change.
    EXPECT_EQ(readAll(mainFile()), "main is broken");
    EXPECT_EQ(readAll(backupFile()), "backup is broken");

    save.AddCoins(3);
    EXPECT_EQ(readAll(asideFile(mainFile())), "main is broken");
    EXPECT_EQ(readAll(asideFile(backupFile())), "backup is broken");
    EXPECT_EQ(decode(mainFile()).currencies.coins, 3);
    EXPECT_FALSE(fs::exists(backupFile()));
}

TEST_F(SaveFile, ASecondIncidentKeepsTheFirstDamagedCopy) {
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
    EXPECT_EQ(again.debugOwnedMapIds, (std::vector<std::string>{"map_city", "map_lava"}));
}

}  // namespace
