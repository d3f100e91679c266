// The command line: what it refuses (each refusal ends the run with the usage and status 2).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {

// Puts a program name in front, as in a real command line. The pointers are taken after the insert
// because it may move the strings, and `args` is held by value so they stay valid during the call.
app::AppOptions parse(std::vector<std::string> args) {
    args.insert(args.begin(), "stompfield");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return app::parseOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(AppOptions, BadNumbersAreRefused) {
    // Covers negative, non-finite, non-numeric and empty values, trailing letters, and options
    // that end the line without a value. 2147483648 is one more than a 32-bit int holds.
    const std::vector<std::vector<std::string>> refused = {
        {"--seconds", "-5"},        {"--seconds", "nan"},  {"--seconds", "inf"},         {"--seconds", ""},
        {"--seconds", "-0.5"},      {"--seconds", "2s"},   {"--frames", "-3"},           {"--bots", "-1"},
        {"--bots", "2147483648"},   {"--players", "-2"},   {"--map", "-4"},              {"--seed", "abc"},
        {"--frames", "99999999999"}, {"--frames"},         {"--bots", ""},
        {"--edit-terrain", "-1"},   {"--edit-terrain", "one"}, {"--edit-terrain"},
    };
    for (const auto& args : refused) {
        std::string line;
        for (const auto& a : args) line += a + " ";
        // The joined arguments are printed on failure, since the loop would not show which entry
        // was accepted.
        EXPECT_FALSE(parse(args).errors.empty()) << line;
    }
}

TEST(AppOptions, GoodNumbersAreTaken) {
    // Zero is a value of its own and must not be refused with the negatives; 2147483647 is the
    // largest 32-bit int, the neighbour of the refused number above.
    app::AppOptions o = parse({"--seconds", "0", "--frames", "0", "--bots", "2147483647", "--players", "0", "--map", "0"});
    EXPECT_TRUE(o.errors.empty());
    EXPECT_EQ(o.seconds, 0.f);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.bots, 2147483647);
    EXPECT_EQ(parse({"--seconds", "2.5"}).seconds, 2.5f);
    EXPECT_EQ(parse({}).seconds, -1.f) << "no limit unless asked";
    EXPECT_EQ(parse({"--edit-terrain", "0"}).editTerrain, 0);
    EXPECT_EQ(parse({"--edit-terrain", "3"}).editTerrain, 3);
    // The default -1 cannot be typed by a user, as the refusals show, so it always means that the
    // option was absent.
    EXPECT_EQ(parse({}).editTerrain, -1) << "no map carries the terrain editor unless asked";
}

// The run may start at any registered scene, and only there.
TEST(AppOptions, SceneTakesOnlyARegisteredSceneNumber) {
    // -1 stands for no scene given, and the same number is refused below when passed explicitly.
    EXPECT_EQ(parse({}).scene, -1);
    for (const char* n : {"0", "2", "3", "4"}) {
        app::AppOptions o = parse({"--scene", n});
        EXPECT_TRUE(o.errors.empty()) << n;
        EXPECT_EQ(o.scene, std::stoi(n));
    }
    // 1 lies between accepted numbers, so a plain range check from 0 to 4 would fail here.
    for (const char* n : {"1", "5", "-1", "99999999999", "four"})
        EXPECT_FALSE(parse({"--scene", n}).errors.empty()) << n;
}

// The terrain editor is offered among the development tools.
TEST(AppOptions, HelpListsTheTerrainEditorAsADevelopmentTool) {
    const std::string help = app::usageText();
    const size_t tools = help.find("development:");
    ASSERT_NE(tools, std::string::npos);
    const size_t option = help.find("--edit-terrain N");
    // This must be an ASSERT: `npos` is the largest `size_t`, so a missing option would pass the
    // comparison below.
    ASSERT_NE(option, std::string::npos);
    EXPECT_GT(option, tools);
}

}  // namespace

// Match options without --match shape nothing (the menu opens with the saved set-up): the run
// goes on and says so, naming them.
TEST(AppOptions, MatchOptionsWithoutMatchAreNamedInAWarning) {
    // `--map` and `--characters` take names here, so the arguments themselves are valid and only
    // the absent `--match` is left to complain about.
    app::AppOptions menu = parse({"--map", "volcano", "--characters", "ape", "--players", "3", "--mode", "fight"});
    EXPECT_TRUE(menu.errors.empty());
    // Four ignored options share one warning, and it must name each of them.
    ASSERT_EQ(menu.warnings.size(), 1u);
    for (const char* name : {"--map", "--characters", "--players", "--mode"})
        EXPECT_NE(menu.warnings[0].find(name), std::string::npos) << name;
    // An option that was not given must not turn up in the warning.
    EXPECT_EQ(menu.warnings[0].find("--bots"), std::string::npos);
    EXPECT_TRUE(parse({"--match", "--map", "volcano", "--characters", "ape"}).warnings.empty());
    // These options are not match options, so they stay silent without `--match`.
    EXPECT_TRUE(parse({"--headless", "--seed", "4"}).warnings.empty());
}
