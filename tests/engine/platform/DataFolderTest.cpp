/*
 * Checks where the data folder is placed, that it is created on construction, and which file names
 * it accepts. Locations are only resolved in the first test; real folders are made in the second,
 * inside a temporary one.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/DataFolder.h"
#include "EnvGuard.h"
#include "LogCapture.h"
#include "TempFolder.h"

using namespace eng;
namespace fs = std::filesystem;

// Each source points to a different place, and they are removed from the strongest down: the
// option, STOMPFIELD_DATA_DIR, XDG_DATA_HOME, then HOME. The first two are used exactly as given,
// while the others get a stompfield folder added.
TEST(DataFolder, ResolutionOrder) {
    TempFolder dir;
    EnvGuard env;
    env.set("STOMPFIELD_DATA_DIR", (dir / "env").string());
    env.set("XDG_DATA_HOME", (dir / "xdg").string());
    env.set("HOME", (dir / "home").string());

    EXPECT_EQ(DataFolder::resolve(dir / "option"), dir / "option");
    EXPECT_EQ(DataFolder::resolve(), dir / "env");
    env.set("STOMPFIELD_DATA_DIR", std::nullopt);
    EXPECT_EQ(DataFolder::resolve(), dir / "xdg" / "stompfield");
    // A relative path here is passed over, and the search goes on to HOME.
    env.set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(DataFolder::resolve(), dir / "home" / ".local" / "share" / "stompfield");
    env.set("XDG_DATA_HOME", "");
    EXPECT_EQ(DataFolder::resolve(), dir / "home" / ".local" / "share" / "stompfield");
    env.set("STOMPFIELD_DATA_DIR", "");  // empty counts as unset
    EXPECT_EQ(DataFolder::resolve(), dir / "home" / ".local" / "share" / "stompfield");
}

TEST(DataFolder, CreatesTheFolderAndJoinsPlainNames) {
    TempFolder dir;
    DataFolder folder(dir / "a" / "b");
    EXPECT_TRUE(folder.ready());
    EXPECT_TRUE(fs::is_directory(dir / "a" / "b"));
    EXPECT_EQ(folder.path("prefs.json"), dir / "a" / "b" / "prefs.json");
    EXPECT_EQ(folder.path("save.dat.bak"), dir / "a" / "b" / "save.dat.bak");

    // Two dots in a row are refused even inside a name such as x..y, though single dots as in
    // save.dat.bak are fine. A refused name gives an empty path and one warning.
    for (const char* bad : {"", ".", "..", "a/b", "../prefs.json", "/etc/passwd", "a\\b", "x..y"}) {
        LogCapture log;
        EXPECT_EQ(folder.path(bad), fs::path()) << bad;
        EXPECT_EQ(log.count(LogLevel::Warning), 1) << bad;
    }

    // A folder that cannot be made (a file is in the way) is reported, not thrown.
    std::ofstream(dir / "file") << "x";
    LogCapture log;
    DataFolder blocked(dir / "file" / "sub");
    EXPECT_FALSE(blocked.ready());
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
}
