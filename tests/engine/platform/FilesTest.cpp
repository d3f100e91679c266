/*
 * Exercises file operations on real files in a temporary folder per test. The checks read the
 * files back and count folder entries, so a leftover temporary or backup file shows up. Failures
 * are provoked with bad paths or with a FaultScope, which makes a chosen step fail with a given
 * errno while it lives. The last test covers the lock that lets one holder at a time use a data
 * folder.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>

#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Files.h"
#include "LogCapture.h"
#include "TempFolder.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {
// Counts direct entries of any kind, subfolders included, without descending into them.
int filesIn(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}
}  // namespace

TEST(Files, ReplaceAtomicKeepsThePreviousFileAsBackup) {
    TempFolder dir;
    const fs::path main = dir / "save.dat", backup = dir / "save.dat.bak";

    // First write: nothing to back up yet.
    ASSERT_TRUE(Files::replaceAtomic(main, "one", backup));
    EXPECT_EQ(Files::readBytes(main), "one");
    EXPECT_FALSE(Files::exists(backup));

    // The second write finds "one" in place, so that content moves to the backup before "two"
    // becomes current.
    ASSERT_TRUE(Files::replaceAtomic(main, "two", backup));
    EXPECT_EQ(Files::readBytes(main), "two");
    EXPECT_EQ(Files::readBytes(backup), "one");

    // The backup is a copy of its own: later in-place writes to the main file leave it alone.
    ASSERT_TRUE(Files::replaceAtomic(main, "three", backup));
    // A plain write changes the file in place. If the backup were a hard link to the same data, it
    // would now read "scribbled" instead of "two".
    ASSERT_TRUE(Files::write(main, "scribbled"));
    EXPECT_EQ(Files::readBytes(backup), "two");

    // Without a backup path the old backup is untouched; no temporary file is left behind.
    ASSERT_TRUE(Files::replaceAtomic(main, "four"));
    EXPECT_EQ(Files::readBytes(main), "four");
    EXPECT_EQ(Files::readBytes(backup), "two");
    // The two entries are save.dat and save.dat.bak.
    EXPECT_EQ(filesIn(dir.path), 2);
}

TEST(Files, ReplaceMovesAnExistingFileIntoPlace) {
    TempFolder dir;
    const fs::path main = dir / "save.dat", tmp = dir / "save.dat.tmp", backup = dir / "save.dat.bak";
    ASSERT_TRUE(Files::write(main, "old"));
    ASSERT_TRUE(Files::write(tmp, "new"));
    // Unlike replaceAtomic, the new content already sits in a file of its own, which is used up by
    // the call: tmp is gone afterwards.
    ASSERT_TRUE(Files::replace(tmp, main, backup));
    EXPECT_EQ(Files::readBytes(main), "new");
    EXPECT_EQ(Files::readBytes(backup), "old");
    EXPECT_FALSE(Files::exists(tmp));
}

// Runs each failing call against the same folder, whose save.dat must still hold "kept" after each
// one.
TEST(Files, FailuresLeaveTheTargetAndLogThePath) {
    TempFolder dir;
    const fs::path main = dir / "save.dat", missing = dir / "missing.dat", noFolder = dir / "no" / "such.dat";
    ASSERT_TRUE(Files::write(main, "kept"));

    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; the paths come
        // in as arguments.
        bool (*run)(const fs::path& main, const fs::path& missing, const fs::path& noFolder);
        // Text that must appear in the log: the path that caused the failure, or a fixed phrase
        // where there is no path to name.
        std::string loggedPath;
    };
    const Case cases[] = {
        {"replace from a missing source", [](auto& m, auto& x, auto&) { return Files::replace(x, m, m.string() + ".bak"); },
         missing.string()},
        {"replace into a missing folder", [](auto&, auto&, auto& n) { return Files::replaceAtomic(n, "x"); }, noFolder.string()},
        {"backup equal to the target", [](auto& m, auto&, auto&) { return Files::replaceAtomic(m, "x", m); }, main.string()},
        {"read a missing file", [](auto&, auto& x, auto&) { return Files::readBytes(x).has_value(); }, missing.string()},
        {"read a folder", [](auto& m, auto&, auto&) { return Files::readText(m.parent_path()).has_value(); },
         main.parent_path().string()},
        {"write into a missing folder", [](auto&, auto&, auto& n) { return Files::write(n, "x"); }, noFolder.string()},
        {"copy a missing file", [](auto& m, auto& x, auto&) { return Files::copy(x, m); }, missing.string()},
        {"rename a missing file", [](auto& m, auto& x, auto&) { return Files::rename(x, m); }, missing.string()},
        {"empty path", [](auto&, auto&, auto&) { return Files::write("", "x"); }, "empty path"},
    };
    for (const Case& c : cases) {
        // A fresh capture per case keeps one case's warnings from satisfying the next.
        LogCapture log;
        EXPECT_FALSE(c.run(main, missing, noFolder)) << c.what;
        EXPECT_GE(log.count(LogLevel::Warning), 1) << c.what;
        EXPECT_TRUE(log.contains(c.loggedPath)) << c.what;
        EXPECT_EQ(Files::readBytes(main), "kept") << c.what;
    }
    // Writing to no/such.dat must not create the missing parent folder.
    EXPECT_FALSE(Files::exists(dir / "no"));
    // Only save.dat remains, so the failed calls left neither a .bak file nor a temporary one.
    EXPECT_EQ(filesIn(dir.path), 1);
}

TEST(Files, BasicOperations) {
    TempFolder dir;
    const fs::path a = dir / "a.txt", b = dir / "b.txt", c = dir / "c.txt";
    // The explicit length of 8 matters: the text starts with a zero byte, at which the constructor
    // without a length would stop and give an empty string.
    const std::string binary("\0\xff\x01 text", 8);
    ASSERT_TRUE(Files::write(a, binary));
    EXPECT_EQ(Files::readBytes(a), binary);

    ASSERT_TRUE(Files::copy(a, b));
    ASSERT_TRUE(Files::write(a, "\xEF\xBB\xBFtext"));  // overwrite truncates; a byte-order mark...
    EXPECT_EQ(Files::readText(a), "text");               // ...is dropped from text
    EXPECT_EQ(Files::readBytes(a)->size(), 7u);          // ...but kept as bytes
    EXPECT_EQ(Files::readBytes(b), binary);

    ASSERT_TRUE(Files::rename(b, c));
    EXPECT_FALSE(Files::exists(b));
    EXPECT_EQ(Files::readBytes(c), binary);

    LogCapture log;
    EXPECT_TRUE(Files::remove(c));
    EXPECT_FALSE(Files::exists(c));
    // Removing an absent file counts as success, and the empty log below shows that it causes no
    // warning either.
    EXPECT_TRUE(Files::remove(c));  // already gone
    EXPECT_TRUE(log.lines.empty());
}

TEST(Files, AnAppendThatStopsPartWayIsCutBackToTheFormerEnd) {
    TempFolder dir;
    const fs::path log = dir / "events.jsonl";
    ASSERT_TRUE(Files::appendWhole(log, "{\"a\":1}\n"));
    // A full disk and an I/O error must both end the same way.
    for (int error : {ENOSPC, EIO}) {
        // The scope ends with each loop pass, so the append after the loop runs without a fault.
        Files::FaultScope full(Files::FaultStep::write, error);
        EXPECT_FALSE(Files::appendWhole(log, "{\"b\":2, \"long\":\"a line the disk has no room for\"}\n"));
    }
    ASSERT_TRUE(Files::appendWhole(log, "{\"c\":3}\n"));
    // Neither failed line left a fragment; otherwise the third event would be glued to a broken
    // line and the file could not be read line by line.
    EXPECT_EQ(Files::readBytes(log), "{\"a\":1}\n{\"c\":3}\n");
    // A link in the file's place is never followed.
    const fs::path target = dir / "elsewhere", link = dir / "linked.jsonl";
    ASSERT_TRUE(Files::write(target, "kept"));
    fs::create_symlink(target, link);
    // The append through the link must fail, and the file it points to must keep its content.
    EXPECT_FALSE(Files::appendWhole(link, "x\n"));
    EXPECT_EQ(Files::readBytes(target), "kept");
}

TEST(Files, AtomicWritesUseNewUniqueTemporaryFilesThatASweepRemoves) {
    TempFolder dir;
    const fs::path main = dir / "prefs.json";
    // A temporary name is the target's full name, then ".tmp-" and six characters. No suffix,
    // seven characters or another file's name do not match.
    EXPECT_TRUE(Files::isTempOf(main, dir / "prefs.json.tmp-Ab12Cd"));
    EXPECT_FALSE(Files::isTempOf(main, dir / "prefs.json.tmp"));
    EXPECT_FALSE(Files::isTempOf(main, dir / "prefs.json.tmp-Ab12Cd7"));
    EXPECT_FALSE(Files::isTempOf(main, dir / "other.json.tmp-Ab12Cd"));

    // A write that fails leaves no temporary file; one left by a killed run is swept.
    {
        // The fault hits the write of the temporary file, so prefs.json never comes into being and
        // the folder ends up empty.
        Files::FaultScope full(Files::FaultStep::write, ENOSPC);
        EXPECT_FALSE(Files::replaceAtomic(main, "{}"));
    }
    EXPECT_EQ(filesIn(dir.path), 0);
    ASSERT_TRUE(Files::write(dir / "prefs.json.tmp-Ab12Cd", "left behind"));
    // "keepme!" has seven characters, so the sweep must leave this file alone although its name
    // starts like a temporary one.
    ASSERT_TRUE(Files::write(dir / "prefs.json.tmp-keepme!", "not ours"));
    // The result is the number of files removed: one of the two.
    EXPECT_EQ(Files::sweepStaleTemps(main), 1);
    EXPECT_EQ(filesIn(dir.path), 1);
}

TEST(Files, OneGameAtATimeHoldsTheDataFolderLock) {
    TempFolder dir;
    // Held through a pointer so that the test can release the lock midway with reset().
    auto first = std::make_unique<DataFolderLock>(dir / "stompfield.lock");
    EXPECT_TRUE(first->held());
    // A refused lock does not throw; held() is false and problem() carries the reason.
    DataFolderLock second(dir / "stompfield.lock");
    EXPECT_FALSE(second.held());
    EXPECT_NE(second.problem().find("another running game"), std::string::npos) << second.problem();
    first.reset();
    // Once the first holder is gone the same path can be locked again, even if the lock file
    // itself is still there.
    EXPECT_TRUE(DataFolderLock(dir / "stompfield.lock").held());
}
