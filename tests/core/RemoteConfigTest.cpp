// The analytics start-up and the remote configuration of the tuning constants: the gates, the
// service steps, the fourteen values in their order, and values that are missing, malformed or
// out of range.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GAME_STATE.h"
#include "core/PersistentObjects.h"
#include "core/Settings.h"
#include "core/analyticsInit.h"
#include "engine/object/GameObject.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/RemoteConfiguration.h"
#include "engine/platform/StandInSettings.h"
#include "engine/platform/StandIns.h"
#include "engine/platform/LocalRemoteConfiguration.h"
#include "engine/platform/LogCapture.h"
#include "support/CoreFixture.h"

namespace {

using core::GAME_STATE;
using eng::RemoteConfiguration;
using Status = eng::AnalyticsService::DependencyStatus;

constexpr float kFrame = 1.f / 60.f;

// An analytics service that answers the dependency check when the test says so.
class ScriptedAnalytics : public eng::AnalyticsService {
public:
    int checks = 0;
    // Empty until a check has been asked for, and calling an empty std::function throws. A later
    // check replaces the stored callback, so the answer goes to the component that asked last.
    std::function<void(Status)> answer;
    std::vector<std::string> events;
    void checkAndFixDependencies(std::function<void(Status)> done) override {
        // Only stores the callback. The start-up stays pending until the test calls answer, which
        // lets a test look at the state before the reply.
        ++checks;
        answer = std::move(done);
    }
    void logEvent(const std::string& name, const std::vector<Parameter>&) override { events.push_back(name); }
};

// A remote configuration holding the given values; it records every key read. Like a real
// service it answers a key it does not hold with a static value ("0"), not with nothing.
class ScriptedConfig : public RemoteConfiguration {
public:
    std::map<std::string, std::string> values;
    // Starts as a successful fetch with a time other than zero. Tests replace both parts to
    // describe a failed fetch or one that never took place.
    Info information{FetchStatus::Success, 1.7e9};
    int fetches = 0;
    // A negative start value cannot be mistaken for the age of 0 that the start-up is expected to
    // pass.
    double cacheAge = -1.0;
    int activations = 0;
    std::function<void(bool)> fetchDone;
    // Mutable because getValue is const in the interface and still has to record the key.
    mutable std::vector<std::string> reads;

    void setDefaults(const std::map<std::string, std::string>&) override {}
    // Keeps the callback without calling it, so a test can set values and information first and
    // then end the fetch through fetchDone.
    void fetch(double age, std::function<void(bool)> done) override {
        ++fetches;
        cacheAge = age;
        fetchDone = std::move(done);
    }
    // Answers at once, so activation and the application of the values both happen inside the
    // test's call of fetchDone.
    void activate(std::function<void(bool)> done) override {
        ++activations;
        done(true);
    }
    Info info() const override { return information; }
    Value getValue(const std::string& key) const override {
        reads.push_back(key);
        auto it = values.find(key);
        // The source is what tells a missing key from a real one. The text "0" alone would pass as
        // a valid PUNCH_COOLDOWN or CAM_TYPE, so code that looked only at the text would overwrite
        // fields nobody configured.
        return it == values.end() ? Value("0", ValueSource::Static) : Value(it->second, ValueSource::Remote);
    }
    std::map<std::string, Value> allValues() const override {
        std::map<std::string, Value> out;
        for (const auto& [k, v] : values) out[k] = Value(v, ValueSource::Remote);
        return out;
    }
};

// The fourteen keys in the order they are written.
const std::vector<std::string> kKeysInOrder = {
    "FLY_MODE", "HAND_MOVE",        "NUM_MATCH_WITHOUT_WEAPON", "OLD_AIR_CONTROL", "BREAK_GRAB",
    "GRAVITY",  "PUNCH_COOLDOWN",   "PLAYER_2_DEFAULT",         "COLOR_2_DEFAULT", "ADS_PER_ROUND",
    "HUMAN_DEF", "CAM_TYPE",        "NEW_GRABTYPE",             "EXP_RATIO",
};

// Every field away from its built-in value.
const std::map<std::string, std::string> kAllChanged = {
    {"FLY_MODE", "false"},   {"HAND_MOVE", "false"},      {"NUM_MATCH_WITHOUT_WEAPON", "3"}, {"OLD_AIR_CONTROL", "true"},
    {"BREAK_GRAB", "true"},  {"GRAVITY", "2"},            {"PUNCH_COOLDOWN", "0"},           {"PLAYER_2_DEFAULT", "2"},
    {"COLOR_2_DEFAULT", "4"}, {"ADS_PER_ROUND", "0"},      {"HUMAN_DEF", "3"},                {"CAM_TYPE", "1"},
    {"NEW_GRABTYPE", "true"}, {"EXP_RATIO", "2"},
};

// Goes with kAllChanged: each field is compared with a value other than its built-in one, so a
// field that was skipped shows up. A new constant needs an entry in both places and in
// expectBuiltIn.
void expectAllChanged(const GAME_STATE& s) {
    EXPECT_FALSE(s.FLY_MODE);
    EXPECT_FALSE(s.HAND_MOVE);
    EXPECT_EQ(s.NUM_MATCH_WITHOUT_WEAPON, 3);
    EXPECT_TRUE(s.OLD_AIR_CONTROL);
    EXPECT_TRUE(s.BREAK_GRAB);
    EXPECT_FLOAT_EQ(s.GRAVITY, 2.f);
    EXPECT_FLOAT_EQ(s.PUNCH_COOLDOWN, 0.f);
    EXPECT_EQ(s.PLAYER_2_DEFAULT, 2);
    EXPECT_EQ(s.COLOR_2_DEFAULT, 4);
    EXPECT_EQ(s.ADS_PER_ROUND, 0);
    EXPECT_FLOAT_EQ(s.HUMAN_DEF, 3.f);
    EXPECT_EQ(s.CAM_TYPE, 1);
    EXPECT_TRUE(s.NEW_GRABTYPE);
    EXPECT_FLOAT_EQ(s.EXP_RATIO, 2.f);
}

// Repeats the defaults of GAME_STATE as literals, so changing a default there means changing it
// here, and checking that kAllChanged still differs from it.
void expectBuiltIn(const GAME_STATE& s) {
    EXPECT_TRUE(s.FLY_MODE);
    EXPECT_TRUE(s.HAND_MOVE);
    EXPECT_EQ(s.NUM_MATCH_WITHOUT_WEAPON, 10);
    EXPECT_FALSE(s.OLD_AIR_CONTROL);
    EXPECT_FALSE(s.BREAK_GRAB);
    EXPECT_FLOAT_EQ(s.GRAVITY, 1.f);
    EXPECT_FLOAT_EQ(s.PUNCH_COOLDOWN, 1.f);
    EXPECT_EQ(s.PLAYER_2_DEFAULT, 1);
    EXPECT_EQ(s.COLOR_2_DEFAULT, 1);
    EXPECT_EQ(s.ADS_PER_ROUND, 6);
    EXPECT_FLOAT_EQ(s.HUMAN_DEF, 1.f);
    EXPECT_EQ(s.CAM_TYPE, 0);
    EXPECT_FALSE(s.NEW_GRABTYPE);
    EXPECT_FLOAT_EQ(s.EXP_RATIO, 1.f);
}

// ---- The values themselves ------------------------------------------------------------------------

class TuningValues : public CoreTest {
protected:
    // Creates the record on the first call and returns the same one afterwards, so a test may call
    // state() repeatedly and see what an earlier call changed.
    GAME_STATE& state() {
        if (!GAME_STATE::instance) eng::GameObject::Create("GAME_STATE")->AddComponent<GAME_STATE>();
        return *GAME_STATE::instance;
    }
};

TEST_F(TuningValues, TheFourteenValuesAreReadInTheirOrderAndStored) {
    ScriptedConfig config;
    config.values = kAllChanged;
    EXPECT_EQ(core::analyticsInit::applyRemoteConfig(config, state()), 14);
    // Comparing the whole list checks more than the order: a key read twice or left out would fail
    // as well.
    EXPECT_EQ(config.reads, kKeysInOrder);
    expectAllChanged(state());
}

TEST_F(TuningValues, MissingKeysAreNotAppliedAndLeaveTheBuiltInValues) {
    ScriptedConfig config;
    config.values = {{"GRAVITY", "2"}, {"SOMETHING_ELSE", "7"}};
    // The result counts applied values only. The unknown key adds nothing, and neither do the
    // thirteen absent ones, although the configuration answers each of those with "0".
    EXPECT_EQ(core::analyticsInit::applyRemoteConfig(config, state()), 1);
    EXPECT_FLOAT_EQ(state().GRAVITY, 2.f);
    // Puts the one applied field back, so that expectBuiltIn can vouch for the other thirteen.
    state().GRAVITY = 1.f;
    expectBuiltIn(state());
}

TEST_F(TuningValues, MalformedAndOutOfRangeValuesKeepTheFieldAsItWas) {
    struct Case {
        const char* key;
        const char* text;
        bool applied;
    };
    // Many rows come in pairs around a limit: 63 and 64 for COLOR_2_DEFAULT, 100 and 101 for
    // ADS_PER_ROUND, 10 and 11 for GRAVITY. Numbers must be whole, even for float fields, and may
    // have spaces around them. Flags accept "FALSE" in capitals and "1", but not "2", "yes" or
    // "off". 4294967296 is 2^32, whose low 32 bits are 0, a value CAM_TYPE would accept if the
    // number were cut down.
    const Case cases[] = {
        {"GRAVITY", "0", true},            {"GRAVITY", "-2", false},        {"GRAVITY", "2.5", false},
        {"GRAVITY", "heavy", false},       {"GRAVITY", "", false},          {"GRAVITY", " 3 ", true},
        {"HUMAN_DEF", "0", false},         {"HUMAN_DEF", "2", true},        {"CAM_TYPE", "2", false},
        {"CAM_TYPE", "-1", false},         {"CAM_TYPE", "4294967296", false}, {"CAM_TYPE", "0", true},
        {"COLOR_2_DEFAULT", "-1", false},  {"COLOR_2_DEFAULT", "64", false}, {"COLOR_2_DEFAULT", "63", true},
        {"PUNCH_COOLDOWN", "-1", false},   {"PUNCH_COOLDOWN", "0", true},   {"FLY_MODE", "maybe", false},
        {"FLY_MODE", "FALSE", true},       {"ADS_PER_ROUND", "0", true},    {"ADS_PER_ROUND", "-4", false},
        {"ADS_PER_ROUND", "99999999999999999999", false},                   {"ADS_PER_ROUND", "100", true},
        {"ADS_PER_ROUND", "101", false},   {"FLY_MODE", "off", false},      {"FLY_MODE", "yes", false},
        {"FLY_MODE", "1", true},           {"FLY_MODE", "2", false},        {"PUNCH_COOLDOWN", "9000000000000000000", false},
        {"PUNCH_COOLDOWN", "10", true},    {"PUNCH_COOLDOWN", "11", false}, {"GRAVITY", "10", true},
        {"GRAVITY", "11", false},          {"EXP_RATIO", "10", true},       {"EXP_RATIO", "11", false},
        {"EXP_RATIO", "-1", false},        {"HUMAN_DEF", "11", false},      {"NUM_MATCH_WITHOUT_WEAPON", "101", false},
        {"PLAYER_2_DEFAULT", "3", false},  {"PLAYER_2_DEFAULT", "0", true}, {"GRAVITY", "nan", false},
        {"GRAVITY", "1e400", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = '" + c.text + "'");
        // Each case needs a new record; otherwise a value accepted in an earlier row would make
        // expectBuiltIn fail in a later one.
        restart();
        ScriptedConfig config;
        config.values = {{c.key, c.text}};
        GAME_STATE& s = state();
        EXPECT_EQ(core::analyticsInit::applyRemoteConfig(config, s), c.applied ? 1 : 0);
        // Accepted rows are judged by the count alone, because some carry the built-in value
        // itself: CAM_TYPE "0" leaves the field looking untouched.
        if (!c.applied) expectBuiltIn(s);
    }
}

TEST_F(TuningValues, WholeNumbersOutsideTheirRangeAreRefusedRatherThanCutToTheirLow32Bits) {
    ScriptedConfig config;
    // The first two would land in range if they were cut: 4294967299 is 2^32 + 3 and would become
    // 3, and -4294967295 would become 1. 16777217 is 2^24 + 1, the first whole number a float
    // cannot hold exactly, and it lies far above the limit of 10.
    config.values = {{"ADS_PER_ROUND", "4294967299"}, {"NUM_MATCH_WITHOUT_WEAPON", "-4294967295"}, {"GRAVITY", "16777217"}};
    EXPECT_EQ(core::analyticsInit::applyRemoteConfig(config, state()), 0);
    expectBuiltIn(state());
}

// ---- The start-up --------------------------------------------------------------------------------

class AnalyticsStartUp : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useScriptedServices();
    }
    // Separate from SetUp because a test that calls restart() has to install the services again.
    // New objects also mean counters at zero. The language is fixed to English since the start-up
    // does not run for Chinese, and the result would otherwise depend on the machine.
    void useScriptedServices() {
        analytics = std::make_shared<ScriptedAnalytics>();
        config = std::make_shared<ScriptedConfig>();
        engine->setService<eng::AnalyticsService>(analytics);
        engine->setService<RemoteConfiguration>(config);
        eng::platform::application(*engine).setLanguageOverride(eng::SystemLanguage::English);
    }
    GAME_STATE& boot() {
        core::createPersistentObjects();
        engine->runFrames(1, kFrame);
        return *GAME_STATE::instance;
    }

    // Shared with the engine, so the test can read the counters and play the callbacks while the
    // game uses the same objects.
    std::shared_ptr<ScriptedAnalytics> analytics;
    std::shared_ptr<ScriptedConfig> config;
};

TEST_F(AnalyticsStartUp, ChecksTheServiceLogsInFetchesWithNoCacheAgeAndAppliesTheValues) {
    GAME_STATE& s = boot();
    // An assertion that ends the test, because without a check there is no stored callback to call
    // on the next lines.
    ASSERT_EQ(analytics->checks, 1);
    EXPECT_EQ(config->fetches, 0);
    analytics->answer(Status::Available);
    EXPECT_EQ(analytics->events, std::vector<std::string>{eng::AnalyticsService::kEventLogin});
    ASSERT_EQ(config->fetches, 1);
    EXPECT_EQ(config->cacheAge, 0.0);
    // Fetching alone must not read any key; the values are only looked at once the fetch has
    // ended.
    EXPECT_TRUE(config->reads.empty());

    // Filled in only now, between the start of the fetch and its end. No frame runs after
    // fetchDone, so the fields must be set within that call.
    config->values = kAllChanged;
    config->fetchDone(true);
    EXPECT_EQ(config->activations, 1);
    expectAllChanged(s);
}

TEST_F(AnalyticsStartUp, AnUnavailableServiceMeansNoLoginNoFetchAndTheBuiltInValues) {
    GAME_STATE& s = boot();
    analytics->answer(Status::UnavailableMissing);
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(config->fetches, 0);
    expectBuiltIn(s);
}

TEST_F(AnalyticsStartUp, NothingIsReadWhenNoConfigurationWasEverFetched) {
    GAME_STATE& s = boot();
    analytics->answer(Status::Available);
    config->values = kAllChanged;
    // The time of 0.0 stands for no fetch ever having succeeded, and it is what stops the start-up
    // here. The failure status is not the cause: the next test has the same status with a real
    // time, and there the values are applied.
    config->information = {RemoteConfiguration::FetchStatus::Failure, 0.0};
    config->fetchDone(true);
    EXPECT_EQ(config->activations, 0);
    EXPECT_TRUE(config->reads.empty());
    expectBuiltIn(s);

    // A fetch that did not run to its end is not followed up either.
    eng::GameObject::Create("analyticsInit again")->AddComponent<core::analyticsInit>();
    // Gives the second component its start, in which it asks for a check of its own and replaces
    // the stored answer.
    engine->runFrames(1, kFrame);
    analytics->answer(Status::Available);
    // Status and time are both good now, so only the false passed to fetchDone can hold the values
    // back.
    config->information = {RemoteConfiguration::FetchStatus::Success, 1.7e9};
    config->fetchDone(false);
    EXPECT_EQ(config->activations, 0);
    expectBuiltIn(s);
}

TEST_F(AnalyticsStartUp, AFailedFetchStillAppliesWhatAnEarlierFetchBrought) {
    GAME_STATE& s = boot();
    analytics->answer(Status::Available);
    config->values = {{"GRAVITY", "3"}};
    // The status says the latest fetch failed, while the time shows that an earlier one succeeded.
    // The configuration therefore still holds usable values, and they are activated.
    config->information = {RemoteConfiguration::FetchStatus::Failure, 1.7e9};
    config->fetchDone(true);
    EXPECT_EQ(config->activations, 1);
    EXPECT_FLOAT_EQ(s.GRAVITY, 3.f);
}

TEST_F(AnalyticsStartUp, IsOffForEveryChineseLanguage) {
    struct Case {
        eng::SystemLanguage language;
        bool runs;
    };
    const Case cases[] = {{eng::SystemLanguage::Chinese, false},
                          {eng::SystemLanguage::ChineseSimplified, false},
                          {eng::SystemLanguage::ChineseTraditional, false},
                          {eng::SystemLanguage::English, true},
                          {eng::SystemLanguage::Unknown, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(eng::LanguageName(c.language));
        restart();
        useScriptedServices();
        // Has to follow useScriptedServices, which sets the language to English.
        eng::platform::application(*engine).setLanguageOverride(c.language);
        boot();
        EXPECT_EQ(analytics->checks, c.runs ? 1 : 0);
        // The check is left unanswered, so there is no fetch and no event even for the languages
        // where the start-up runs. The number of checks is the only counter that tells the cases
        // apart.
        EXPECT_EQ(config->fetches, 0);
        EXPECT_TRUE(analytics->events.empty());
        EXPECT_EQ(core::analyticsInit::shouldRun(GAME_STATE::instance.get(), c.language), c.runs);
    }
}

TEST_F(AnalyticsStartUp, DoesNothingOnceTheSetUpRecordHasMarkedItsStartUpDone) {
    GAME_STATE& s = boot();
    // Ends the first start-up without a login or a fetch, so if either appears later it must come
    // from the second component.
    analytics->answer(Status::UnavailableOther);
    // The record marks the start-up as done only after a delay; the extra tenth of a second makes
    // sure the mark, newGame, is set before the second component appears.
    engine->runSeconds(GAME_STATE::StartupDoneDelay + 0.1f, kFrame);
    ASSERT_TRUE(s.newGame);
    eng::GameObject::Create("analyticsInit")->AddComponent<core::analyticsInit>();
    engine->runFrames(2, kFrame);
    // Still the one check from boot(): the second component had two frames to ask and did not.
    EXPECT_EQ(analytics->checks, 1);
    EXPECT_EQ(config->fetches, 0);
    EXPECT_TRUE(analytics->events.empty());
}

// ---- On the local stand-ins, from a configuration file in the data folder ----------------------

class RemoteConfigFile : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        eng::platform::installStandIns(*engine);
        eng::platform::application(*engine).setLanguageOverride(eng::SystemLanguage::English);
    }
    // Call this before the persistent objects are created, so that the fetch finds the file. The
    // temporary stream closes at the end of the statement, which puts the whole text on disk by
    // the time the function returns.
    void writeConfig(const std::string& json) {
        std::ofstream(file(std::string(eng::StandInSettings::RemoteConfigFileName)), std::ios::binary) << json;
    }
    // Frames (with a moment for the worker threads between them) until the fetch has ended and
    // its values had a frame to be activated and applied.
    void runUntilFetched() {
        RemoteConfiguration& rc = eng::platform::remoteConfiguration(*engine);
        // Bounded, so a fetch that never ends cannot hang the run. In that case the loop simply
        // runs out, and the expectations of the calling test decide the result.
        for (int i = 0; i < 500; ++i) {
            auto status = rc.info().lastFetchStatus;
            if (status == RemoteConfiguration::FetchStatus::Success || status == RemoteConfiguration::FetchStatus::Failure)
                break;
            engine->runFrames(1, kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine->runFrames(3, kFrame);
    }
    // A missing log gives an empty string, so a search for an event in it fails like a search in a
    // log without that event.
    std::string analyticsLog() const {
        std::ifstream in(file(std::string(eng::StandInSettings::AnalyticsFileName)));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(RemoteConfigFile, ValuesOfTheFileReachTheSetUpRecordAndMissingKeysKeepTheirValues) {
    writeConfig(R"({"GRAVITY": 2, "CAM_TYPE": 1, "FLY_MODE": false, "HUMAN_DEF": -3, "UNRELATED": "x"})");
    core::createPersistentObjects();
    runUntilFetched();
    GAME_STATE& s = *GAME_STATE::instance;
    EXPECT_FLOAT_EQ(s.GRAVITY, 2.f);
    EXPECT_EQ(s.CAM_TYPE, 1);
    EXPECT_FALSE(s.FLY_MODE);
    // The file holds -3, which is out of range, so the field keeps its default. The two fields
    // checked next are absent from the file altogether.
    EXPECT_FLOAT_EQ(s.HUMAN_DEF, 1.f);
    EXPECT_EQ(s.ADS_PER_ROUND, 6);
    EXPECT_FLOAT_EQ(s.PUNCH_COOLDOWN, 1.f);
    EXPECT_NE(analyticsLog().find("\"login\""), std::string::npos);
}

TEST_F(RemoteConfigFile, WithoutAFileEveryTuningConstantKeepsItsBuiltInValue) {
    // Created before the persistent objects, so that errors logged during their start are counted
    // too.
    LogCapture log;
    core::createPersistentObjects();
    runUntilFetched();
    // A local install without a configuration is the normal case: a fetch of no values, no error.
    EXPECT_EQ(eng::platform::remoteConfiguration(*engine).info().lastFetchStatus, RemoteConfiguration::FetchStatus::Success);
    EXPECT_EQ(log.count(eng::LogLevel::Error), 0);
    expectBuiltIn(*GAME_STATE::instance);
}

// Hostile files: each is refused (whole, or the one key) and every default is kept.
TEST_F(RemoteConfigFile, NestedListsRecordsAndNumbersOutOfRangeAreRefused) {
    struct Case {
        const char* what;
        std::string text;
        // True when the whole text must fail to parse. False means the text parses and the
        // offending keys are dropped or refused one by one.
        bool fileRefused;
    };
    // The brackets are balanced, so the depth is the only thing wrong with the text. A parser that
    // went one call deeper per level without a limit could exhaust the stack here.
    const std::string deep = "{\"GRAVITY\":" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // The limit on nesting falls between two rows: a list directly under a key costs only that
    // key, while a list inside a list, three levels with the outer record, costs the whole file.
    // The largest integer, 2^64 - 1, would turn into -1 if it were cut to 32 bits. EXP_RATIO 0.5
    // lies between accepted whole numbers and is refused only for being a fraction.
    const Case cases[] = {
        {"deep nesting", deep, true},
        {"a list three deep", R"({"GRAVITY":[[2]]})", true},
        {"a list", R"({"GRAVITY":[2], "PUNCH_COOLDOWN":{"v":3}})", false},
        {"a record", R"({"CAM_TYPE":{"a":1}})", false},
        {"huge numbers", R"({"PUNCH_COOLDOWN":9e18, "GRAVITY":1e300, "ADS_PER_ROUND":18446744073709551615})", false},
        {"huge negative", R"({"EXP_RATIO":-9223372036854775808, "HUMAN_DEF":-1e30})", false},
        {"fractions", R"({"GRAVITY":2.5, "EXP_RATIO":0.5})", false},
        {"not finite texts", R"({"GRAVITY":"nan", "EXP_RATIO":"inf", "HUMAN_DEF":"-inf"})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto parsed = eng::LocalRemoteConfiguration::parseText(c.text);
        EXPECT_EQ(parsed.ok, !c.fileRefused);
        for (const auto& [key, text] : parsed.values) {
            // Lists and records must not come through as text, and a number must stay short: 1e300
            // written out in full would take 301 digits.
            EXPECT_LT(text.size(), 40u) << key << " is a scalar's text";
        }
    }
    // Through the start-up from a file: the game starts and keeps every built-in value, also
    // with a megabyte of nesting.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        eng::platform::installStandIns(*engine);
        eng::platform::application(*engine).setLanguageOverride(eng::SystemLanguage::English);
        // The deep case is swapped for 2^20 opening brackets that are not closed, so the file is
        // both far deeper and cut off in the middle.
        writeConfig(c.text == deep ? "{\"GRAVITY\":" + std::string(1 << 20, '[') + "}" : c.text);
        core::createPersistentObjects();
        runUntilFetched();
        // Covers both ways of refusing: keys the parser did not pass on, and keys that arrived as
        // text but failed the range check of their field.
        expectBuiltIn(*GAME_STATE::instance);
    }
}

}  // namespace
