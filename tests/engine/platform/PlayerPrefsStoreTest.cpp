/*
 * Checks that preferences survive on disk through a store that loads its file when built, keeps
 * changes in memory and writes them on Save or in its destructor. Most tests reopen the same path
 * with a second store to see what really reached the file. Damaged files, failing writes and a
 * data folder owned by another engine are covered too, with LogCapture counting the warnings.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefsStore.h"
#include "LogCapture.h"
#include "TempFolder.h"

using namespace eng;
namespace fs = std::filesystem;

TEST(PlayerPrefsStore, ValuesSurviveSaveIntoANewStore) {
    TempFolder dir;
    const fs::path file = dir / "prefs.json";
    {
        PlayerPrefsStore prefs(file);
        EXPECT_EQ(prefs.GetInt("missing", 7), 7);
        prefs.SetInt("difficulty", 2);
        // The smallest int, written as a difference because 2147483648 does not fit an int
        // literal.
        prefs.SetInt("negative", -2147483647 - 1);
        prefs.SetFloat("volMusic", 0.1f);
        prefs.SetFloat("whole", 3.f);
        // The float range's ends: their shortest texts read a little past them.
        prefs.SetFloat("largest", std::numeric_limits<float>::max());
        prefs.SetFloat("lowest", std::numeric_limits<float>::lowest());
        prefs.SetString("name", "St\xC3\xB6mp \"quoted\"");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        ASSERT_TRUE(prefs.Save());
        // A successful save clears the dirty flag, so the destructor at the end of this block has
        // nothing left to write.
        EXPECT_FALSE(prefs.dirty());
    }
    PlayerPrefsStore again(file);
    EXPECT_EQ(again.GetInt("difficulty", 0), 2);
    EXPECT_EQ(again.GetInt("negative", 0), -2147483647 - 1);
    EXPECT_EQ(again.GetFloat("volMusic", 0.f), 0.1f);
    EXPECT_EQ(again.GetFloat("whole", 0.f), 3.f);
    EXPECT_EQ(again.GetFloat("largest", 0.f), std::numeric_limits<float>::max());
    EXPECT_EQ(again.GetFloat("lowest", 0.f), std::numeric_limits<float>::lowest());
    EXPECT_EQ(again.GetString("name"), "St\xC3\xB6mp \"quoted\"");
    EXPECT_FALSE(again.HasKey("gone"));
    // Widened to double, 0.1f is 0.100000001490116..., so this text would appear if the value were
    // written with a double's digits.
    EXPECT_EQ(Files::readText(file)->find("0.10000000"), std::string::npos) << "floats are written in short form";

    // Reading a key as another type gives the default; ints read as floats.
    EXPECT_EQ(again.GetInt("volMusic", -1), -1);
    // "whole" holds 3.0 but was set as a float, and it stays a float across the save: reading it
    // as an int gives the default.
    EXPECT_EQ(again.GetInt("whole", -1), -1);
    EXPECT_EQ(again.GetString("difficulty", "d"), "d");
    EXPECT_EQ(again.GetFloat("name", 0.5f), 0.5f);
    EXPECT_EQ(again.GetFloat("difficulty", 0.f), 2.f);

    // Setting a key again changes its type.
    again.SetString("difficulty", "hard");
    // The key now holds only the string "hard"; the former int 2 is gone, so the default 9 comes
    // back.
    EXPECT_EQ(again.GetInt("difficulty", 9), 9);
    again.DeleteAll();
    EXPECT_FALSE(again.HasKey("name"));
    ASSERT_TRUE(again.Save());
    EXPECT_FALSE(PlayerPrefsStore(file).HasKey("difficulty"));
}

TEST(PlayerPrefsStore, DestructorSavesUnsavedChanges) {
    TempFolder dir;
    const fs::path file = dir / "prefs.json";
    { PlayerPrefsStore(file).SetInt("games", 5); }
    // The temporary store above dies at the end of its statement, and that alone must have written
    // the value.
    EXPECT_EQ(PlayerPrefsStore(file).GetInt("games", 0), 5);
}

// For each damaged content, the store starts empty, warns once and keeps the original bytes in
// prefs.json.corrupt.
TEST(PlayerPrefsStore, CorruptFileGivesDefaultsAndIsKeptAside) {
    const char* contents[] = {
        "",                           // empty
        "{\"games\": 3,",             // cut short
        "not json at all",            //
        "[1, 2, 3]",                  // not an object
        "{\"games\": true}",          // unsupported value type
        "{\"games\": [1]}",           //
        "{\"games\": null}",          //
        "{\"games\": 99999999999}",   // beyond int
        "{\"games\": 1e300}",         // beyond float
    };
    for (const char* content : contents) {
        TempFolder dir;
        const fs::path file = dir / "prefs.json", aside = dir / "prefs.json.corrupt";
        ASSERT_TRUE(Files::write(file, content));
        LogCapture log;
        {
            PlayerPrefsStore prefs(file);
            EXPECT_EQ(prefs.GetInt("games", 42), 42) << content;
            EXPECT_FALSE(prefs.HasKey("games")) << content;
            // One warning per damaged file, even when both the syntax and a value could be blamed.
            EXPECT_EQ(log.count(LogLevel::Warning), 1) << content;
            EXPECT_TRUE(log.contains("prefs.json")) << content;
            EXPECT_EQ(Files::readBytes(aside), content) << content;

            prefs.SetInt("games", 1);
            ASSERT_TRUE(prefs.Save()) << content;
        }
        EXPECT_EQ(Files::readBytes(aside), content) << "the save must not overwrite the kept file";
        // The rewritten file loads normally, and the count on the next line shows that reopening
        // it adds no warning.
        EXPECT_EQ(PlayerPrefsStore(file).GetInt("games", 0), 1) << content;
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << content;
    }
}

TEST(PlayerPrefsStore, UnwritableFileFailsSaveWithoutCrashing) {
    TempFolder dir;
    LogCapture log;
    PlayerPrefsStore prefs(dir / "no-such-folder" / "prefs.json");
    prefs.SetInt("games", 1);
    EXPECT_FALSE(prefs.Save());
    // A failed save keeps the changes marked as unsaved, so a later save can try again, and the
    // values stay readable in memory.
    EXPECT_TRUE(prefs.dirty());
    EXPECT_GE(log.count(LogLevel::Warning), 1);
    EXPECT_EQ(prefs.GetInt("games", 0), 1);

    // NaN has no JSON form, so it is refused when set and the key does not appear.
    prefs.SetFloat("bad", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(prefs.HasKey("bad"));
    prefs.DeleteAll();
    EXPECT_TRUE(prefs.dirty());
}

// The preferences reach the file at the end of the frame that changed them (a kill after it
// keeps them); a second game on the folder, or a file that cannot be opened, writes nothing.
TEST(PlayerPrefsStore, ChangesAreWrittenAtTheEndOfTheirFrameByTheGameOwningTheFolder) {
    TempFolder dir;
    const fs::path file = dir / "prefs.json";
    Engine first;
    platform::install(first, dir.path.string());
    EXPECT_TRUE(platform::ownsDataFolder(first));
    platform::prefs(first).SetInt("games", 3);
    // The change is still only in memory; the file appears once the frame has run.
    EXPECT_FALSE(Files::exists(file));
    first.runFrames(1, 1.f / 60.f);
    EXPECT_EQ(PlayerPrefsStore(file).GetInt("games", 0), 3);

    {
        Engine second;
        platform::install(second, dir.path.string());
        EXPECT_FALSE(platform::ownsDataFolder(second));
        // The second engine may read the saved preferences although it does not own the folder.
        EXPECT_EQ(platform::prefs(second).GetInt("games", 0), 3);
        platform::prefs(second).SetInt("games", 99);
        second.runFrames(1, 1.f / 60.f);
        // Neither the end of a frame nor a direct call writes for the second engine. Its value 99
        // is lost when the block ends, so the file still holds 3.
        EXPECT_FALSE(platform::prefs(second).Save());
    }
    EXPECT_EQ(PlayerPrefsStore(file).GetInt("games", 0), 3);

    const std::string before = *Files::readText(file);
    {
        // Declared before the store, so the fault outlives it and also covers the store's
        // destructor. The block must end before the file is read again below.
        Files::FaultScope denied(Files::FaultStep::open, EACCES, 0, /*repeat=*/true);
        PlayerPrefsStore unreadable(file);
        // A file that exists but cannot be opened is not treated as empty: saving over it would
        // lose the values it holds.
        EXPECT_FALSE(unreadable.writable());
        unreadable.SetInt("games", 1);
        EXPECT_FALSE(unreadable.Save());
    }
    EXPECT_EQ(Files::readText(file), before);
}
