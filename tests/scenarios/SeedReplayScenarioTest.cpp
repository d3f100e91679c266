// A seed replays a match: the same set-up and seed, characters and map given, play the same
// computer fight in a fresh data folder and in one that already holds progress; the summary
// names the characters and the map.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/MatchScenarioFixture.h"

namespace {

constexpr unsigned kSeed = 15;
// Long enough for a kaiju and an ape to settle their duel.
constexpr float kLongest = 90.f;

class SeedReplay : public MatchScenarioFixture {
protected:
    // Plays the match to its end (or kLongest) and returns its summary fields apart from those the
    // save changes, with the frame the run was told to stop at.
    std::map<std::string, std::string> play() {
        report = nullptr;
        installModules();
        engine->random().setSeed(kSeed);
        bootMatch({.characters = {"kaiju", "ape"}, .mode = "fight", .map = "plain"});
        int frames = 0;
        for (; frames < static_cast<int>(kLongest / kFrame) && !report->finished; ++frames)
            engine->runFrames(1, kFrame);
        std::map<std::string, std::string> out;
        for (const auto& [k, v] : report->fields())
            if (k != "wall_s" && k != "xp" && k != "saved") out[k] = v;
        out["stopped_at_frame"] = std::to_string(frames);
        return out;
    }
};

TEST_F(SeedReplay, TheSameSeedPlaysTheSameMatchInAFreshFolderAndInOneWithProgress) {
    const auto fresh = play();
    EXPECT_EQ(fresh.at("characters"), "kaiju,ape");
    EXPECT_EQ(fresh.at("map"), "plain");
    ASSERT_NE(fresh.at("winner_team"), "none") << "the duel did not end";

    // The first match has left progress behind: experience, a victory and a game counted. The
    // weapon its reward switched on rightly joins the next match's pick-ups, so the power-up file
    // goes back to a fresh one: what is compared is the save's part alone.
    restart();
    std::filesystem::remove(file("powerups.json"));
    const auto again = play();
    EXPECT_EQ(again, fresh);
}

}  // namespace
