/*
 * Runs the local replacements for analytics, remote configuration and adverts inside a real
 * engine. Each test gets a data folder of its own, through which the services read or write plain
 * files. Results arrive through callbacks on later frames, so the tests start a request, run
 * frames and then look at what was recorded. The advert fixtures add the user interface, an event
 * log and finally keyboard and gamepad input, each SetUp calling the one below it first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/input/InputModule.h"
#include "engine/object/Time.h"
#include "engine/platform/AdvertProvider.h"
#include "engine/ui/UiFactory.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LocalAdvertProvider.h"
#include "engine/platform/Platform.h"
#include "engine/platform/RemoteConfiguration.h"
#include "engine/platform/StandIns.h"
#include "engine/platform/StandInSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInstall.h"
#include "engine/ui/UiModule.h"
#include "support/EngineFixture.h"

using namespace eng;
namespace fs = std::filesystem;

// An engine whose data folder is a fresh folder of its own, with the stand-ins installed.
class StandInsTest : public EngineTest {
protected:
    // The folder is emptied before the platform is installed on it, so files from an earlier run
    // cannot influence the test.
    void SetUp() override {
        EngineTest::SetUp();
        const char* base = std::getenv("STOMPFIELD_DATA_DIR");
        // The test's own name becomes the subfolder, under the environment's folder or else the
        // system's temporary one.
        dir = fs::path(base ? base : fs::temp_directory_path().string()) /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(dir);
        platform::install(*engine, dir.string());
        platform::installStandIns(*engine);
    }
    fs::path file(std::string_view name) const { return dir / std::string(name); }
    void frame() { engine->frame(1.f / 60.f); }
    // Frames until cond holds; worker threads get a moment between frames.
    bool frameUntil(const std::function<bool()>& cond, int maxFrames = 500) {
        // The condition is tested before the first frame, so nothing runs if it already holds. The
        // limit turns a missing callback into a failed test instead of an endless loop.
        for (int i = 0; i < maxFrames; ++i) {
            if (cond()) return true;
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Looks once more, since the last frame may have fulfilled the condition.
        return cond();
    }
    void writeFile(std::string_view name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the whole text is in the
        // file before a service reads it.
        std::ofstream(file(name), std::ios::binary) << text;
    }
    fs::path dir;
};

TEST_F(StandInsTest, AnalyticsEventsAppearInTheFileAsJsonLines) {
    AnalyticsService& a = platform::analytics(*engine);
    a.logEvent(AnalyticsService::kEventLogin);
    a.logEvent("match_start", {{"numTotalGame", 3}, {"ratio", 1.5}, {"map", "city"}});
    a.logEvent("");  // dropped with a warning
    std::ifstream in(file(StandInSettings::AnalyticsFileName));
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    // Three events were logged, but the one with the empty name leaves no line.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "login");
    // An event without parameters still has a "params" entry, which is empty.
    EXPECT_TRUE(lines[0]["params"].empty());
    EXPECT_EQ(lines[1]["event"], "match_start");
    EXPECT_EQ(lines[1]["params"]["numTotalGame"], 3);
    EXPECT_DOUBLE_EQ(lines[1]["params"]["ratio"].get<double>(), 1.5);
    EXPECT_EQ(lines[1]["params"]["map"], "city");
    EXPECT_GT(lines[1]["time"].get<double>(), 1.6e9);
}

TEST_F(StandInsTest, AnalyticsDependencyCheckSucceedsOnALaterFrame) {
    bool called = false;
    // Starts as a failure value so that Available can only come from the callback.
    AnalyticsService::DependencyStatus status = AnalyticsService::DependencyStatus::UnavailableOther;
    std::thread::id where;
    platform::analytics(*engine).checkAndFixDependencies([&](AnalyticsService::DependencyStatus s) {
        called = true;
        status = s;
        where = std::this_thread::get_id();
    });
    // The callback must not run inside the call itself; callers may rely on finishing their own
    // work first.
    EXPECT_FALSE(called);
    ASSERT_TRUE(frameUntil([&] { return called; }));
    EXPECT_EQ(status, AnalyticsService::DependencyStatus::Available);
    // The callback runs on the thread that drives the frames, so game code in it needs no locking.
    EXPECT_EQ(where, std::this_thread::get_id());
}

// A local install without a configuration file: the fetch succeeds with no values.
TEST_F(StandInsTest, RemoteConfigurationWithoutItsFileFetchesNoValues) {
    RemoteConfiguration& rc = platform::remoteConfiguration(*engine);
    bool done = false, completed = false;
    rc.fetch(0.0, [&](bool c) {
        done = true;
        completed = c;
    });
    EXPECT_FALSE(done);
    ASSERT_TRUE(frameUntil([&] { return done; }));
    EXPECT_TRUE(completed);
    EXPECT_EQ(rc.info().lastFetchStatus, RemoteConfiguration::FetchStatus::Success);
    // Both flags start opposite to the expected result, so a callback that never ran could not
    // pass.
    bool changed = true, activated = false;
    rc.activate([&](bool ch) {
        activated = true;
        changed = ch;
    });
    frame();
    EXPECT_TRUE(activated);
    // Activation works but reports no change, because the fetch brought no values.
    EXPECT_FALSE(changed);
    EXPECT_EQ(rc.getValue("GRAVITY").asLong(), 0);
    // With neither a remote value nor a default, the answer is a zero value whose source is
    // Static.
    EXPECT_EQ(rc.getValue("GRAVITY").source(), RemoteConfiguration::ValueSource::Static);
}

TEST_F(StandInsTest, RemoteConfigurationCorruptFileFailsTheFetch) {
    // Unlike a missing file, one that cannot be parsed makes the fetch fail; the callback still
    // comes, so a waiting caller is not left hanging.
    writeFile(StandInSettings::RemoteConfigFileName, "{ not json");
    RemoteConfiguration& rc = platform::remoteConfiguration(*engine);
    bool done = false;
    rc.fetch(0.0, [&](bool) { done = true; });
    ASSERT_TRUE(frameUntil([&] { return done; }));
    EXPECT_EQ(rc.info().lastFetchStatus, RemoteConfiguration::FetchStatus::Failure);
}

TEST_F(StandInsTest, RemoteConfigurationValuesArriveAfterActivationOnALaterFrame) {
    writeFile(StandInSettings::RemoteConfigFileName,
              R"({"GRAVITY": 2, "FLY_MODE": true, "PUNCH_COOLDOWN": 3.0, "EXP_RATIO": "4", "HALF": 2.5, "NEW_GRABTYPE": false})");
    RemoteConfiguration& rc = platform::remoteConfiguration(*engine);
    // GRAVITY is in both the defaults and the file, to show which one answers at each stage;
    // CAM_TYPE exists only as a default.
    rc.setDefaults({{"CAM_TYPE", "1"}, {"GRAVITY", "9"}});
    bool fetched = false;
    rc.fetch(0.0, [&](bool) {
        fetched = true;
        // Activation asked for from the fetch's completion.
        rc.activate([](bool) {});
    });
    ASSERT_TRUE(frameUntil([&] { return fetched; }));
    EXPECT_EQ(rc.info().lastFetchStatus, RemoteConfiguration::FetchStatus::Success);
    EXPECT_GT(rc.info().fetchTime, 0.0);
    // Fetched but not active yet in this frame: the defaults still answer.
    EXPECT_EQ(rc.getValue("GRAVITY").asLong(), 9);
    EXPECT_EQ(rc.getValue("GRAVITY").source(), RemoteConfiguration::ValueSource::Default);
    // The activation requested inside the fetch's callback takes effect in this frame, and GRAVITY
    // goes from 9 to 2.
    frame();
    EXPECT_EQ(rc.getValue("GRAVITY").asLong(), 2);
    EXPECT_EQ(rc.getValue("GRAVITY").source(), RemoteConfiguration::ValueSource::Remote);
    EXPECT_TRUE(rc.getValue("FLY_MODE").asBool());
    EXPECT_FALSE(rc.getValue("NEW_GRABTYPE").asBool());
    // Whole numbers are readable as integers in any of these forms: 3.0 gives 3, and the string
    // "4" gives 4 on the next line.
    EXPECT_EQ(rc.getValue("PUNCH_COOLDOWN").asLong(), 3);
    EXPECT_EQ(rc.getValue("EXP_RATIO").asLong(), 4);
    EXPECT_EQ(rc.getValue("HALF").asLong(), 0);  // not a whole number: 0, with a warning
    EXPECT_DOUBLE_EQ(rc.getValue("HALF").asDouble(), 2.5);
    // Activated remote values do not wipe the defaults; a key missing from the file still gets its
    // default.
    EXPECT_EQ(rc.getValue("CAM_TYPE").asLong(), 1);
    EXPECT_FALSE(rc.getValue("MISSING").asBool());
    // Six keys from the file plus CAM_TYPE; GRAVITY, present in both, counts once.
    EXPECT_EQ(rc.allValues().size(), 7u);
}

class AdvertStandInTest : public StandInsTest {
protected:
    // The listeners are added before a test makes its first request, so log holds the complete
    // order of advert events, each with its unit name.
    void SetUp() override {
        StandInsTest::SetUp();
        ui = &ui::install(*engine);
        ads = &platform::adverts(*engine);
        ads->sdkInitialized.add([this] { log.push_back("init"); });
        ads->interstitialLoaded.add([this](const std::string& u) { log.push_back("loaded " + u); });
        ads->interstitialLoadFailed.add([this](const std::string& u, const AdvertError&) { log.push_back("loadfail " + u); });
        ads->interstitialDisplayed.add([this](const std::string& u) { log.push_back("shown " + u); });
        ads->interstitialDisplayFailed.add([this](const std::string& u, const AdvertError&) { log.push_back("showfail " + u); });
        ads->interstitialHidden.add([this](const std::string& u) { log.push_back("hidden " + u); });
    }
    ui::UiModule* ui = nullptr;
    AdvertProvider* ads = nullptr;
    std::vector<std::string> log;
};

TEST_F(AdvertStandInTest, LoadShowAndCloseThePlaceholder) {
    ads->setSdkKey("key");
    ads->initialize();
    // Initialisation completes in the next frame, not in the call.
    EXPECT_FALSE(ads->isInitialized());
    frame();
    EXPECT_TRUE(ads->isInitialized());
    // Fails with a "showfail" event and does not queue the advert for later.
    ads->showInterstitial("unit");  // nothing loaded
    ads->loadInterstitial("unit");
    // Loading takes time: after 20 frames, about 0.33 s, the advert is not ready, and after 35
    // frames, about 0.58 s, it is. A change to the load delay has to stay between these two or the
    // counts here must follow.
    engine->runFrames(20, 1.f / 60.f);
    EXPECT_FALSE(ads->isInterstitialReady("unit"));
    engine->runFrames(15, 1.f / 60.f);
    EXPECT_TRUE(ads->isInterstitialReady("unit"));
    ads->showInterstitial("unit");
    // placeholder() is reached through the local provider, hence the cast from the general
    // interface.
    auto* local = dynamic_cast<LocalAdvertProvider*>(ads);
    ASSERT_NE(local, nullptr);
    GameObject* panel = local->placeholder();
    ASSERT_NE(panel, nullptr);
    frame();
    // The close button sits at the top-right corner; a tap there closes the advert.
    auto* close = ui::RectTransform::Of(*panel->transform().Find("Close"));
    ui::Rect r = close->worldRect();
    // World coordinates grow to the right and upwards, so the top-right corner has large values in
    // both.
    EXPECT_GT(r.x, 1500.f);
    EXPECT_GT(r.y, 850.f);
    ui->eventSystem().pointerDown(0, r.center());
    ui->eventSystem().pointerUp(0, r.center());
    frame();
    frame();
    EXPECT_EQ(local->placeholder(), nullptr);
    // Compares the whole sequence, so a missing, repeated or misplaced event fails as well.
    EXPECT_EQ(log, (std::vector<std::string>{"init", "showfail unit", "loaded unit", "shown unit", "hidden unit"}));
    // Showing uses the advert up; another must be loaded before the next show.
    EXPECT_FALSE(ads->isInterstitialReady("unit"));
}

TEST_F(AdvertStandInTest, LoadsFailBeforeInitialisationAndWhenAskedTo) {
    // A load before initialisation is not postponed: its failure is logged ahead of "init".
    ads->loadInterstitial("unit");
    frame();
    ads->initialize();
    frame();
    // Makes just the next load fail, so the failure path can be tested on an initialised provider.
    dynamic_cast<LocalAdvertProvider*>(ads)->failNextLoads(1);
    ads->loadInterstitial("unit");
    // 40 frames, about 0.67 s, are more than the load in the test above needed, so an advert that
    // wrongly loaded would show up in the log.
    engine->runFrames(40, 1.f / 60.f);
    EXPECT_EQ(log, (std::vector<std::string>{"loadfail unit", "init", "loadfail unit"}));
}

// The placeholder as a keyboard or gamepad player meets it: it holds game time and the focus, and
// every close key or button (also after a click on its body) closes it and gives both back.
class AdvertPlaceholderKeysTest : public AdvertStandInTest {
protected:
    void SetUp() override {
        AdvertStandInTest::SetUp();
        // Input is installed after the user interface that the base SetUp creates.
        input = &eng::input::install(*engine, true).system();
        // The pad's id 3 is the one the button presses below refer to.
        input->gamepads().connect(3, "pad");
        ads->initialize();
        // Lets the initialisation complete, since loads before it fail.
        frame();
    }
    LocalAdvertProvider& local() { return *dynamic_cast<LocalAdvertProvider*>(ads); }
    void showLoaded() {
        ads->loadInterstitial("unit");
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next line.
        ASSERT_TRUE(frameUntil([this] { return ads->isInterstitialReady("unit"); }));
        ads->showInterstitial("unit");
        ASSERT_NE(local().placeholder(), nullptr);
    }
    InputSystem* input = nullptr;
};

TEST_F(AdvertPlaceholderKeysTest, HoldsTimeAndFocusUntilAnyCloseKeyOrAClickOnClose) {
    GameObject* canvas = ui::UiFactory::CreateCanvas("Match", 0);
    // A button of the game behind the advert; it has the focus before each advert and must get it
    // back.
    ui::Button* resume = ui::UiFactory::CreateButton(&canvas->transform(), "Resume", "Resume", {200.f, 100.f});
    struct Case {
        const char* name;
        std::function<void(bool)> press;
    };
    // Each helper returns a function that sets the key or button down or up, so the loop can treat
    // keys, pad buttons and the mouse alike.
    auto key = [this](Key k) { return [this, k](bool down) { input->keyboard().setKey(k, down); }; };
    auto pad = [this](GamepadButton b) { return [this, b](bool down) { input->gamepads().setButton(3, b, down); }; };
    const Case cases[] = {
        {"Enter", key(Key::Enter)},
        {"Escape", key(Key::Escape)},
        {"pad A", pad(GamepadButton::South)},
        {"pad B", pad(GamepadButton::East)},
        {"pad Start", pad(GamepadButton::Start)},
        {"click on Close",
         [this](bool down) {
             // The click does its press and release in the call with true, so the later release
             // call has nothing to do.
             if (!down) return;
             ui::Rect r = ui::RectTransform::Of(*local().closeButton())->worldRect();
             // The pointer's y runs from the top of the screen and the rectangle's from the
             // bottom, so y is flipped: a centre 100 units below the top edge becomes y = 100.
             input->pointers().mouseButton(MouseButton::Left, true, {r.center().x, ui->screenSize().y - r.center().y});
             input->pointers().mouseButton(MouseButton::Left, false, {r.center().x, ui->screenSize().y - r.center().y});
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from normal speed and with the focus on Resume, whatever the case
        // before it left.
        engine->clock().timeScale = 1.f;
        resume->Select();
        showLoaded();
        frame();
        const float gameTime = Time::time();
        // Sixty frames would advance game time by a second if the advert did not hold it.
        engine->runFrames(60, 1.f / 60.f);
        EXPECT_FLOAT_EQ(Time::time(), gameTime) << c.name;
        EXPECT_EQ(ui->eventSystem().currentSelectedGameObject(), local().closeButton()) << c.name;
        // A click on the panel's body, far from the button: the focus stays on Close.
        input->pointers().mouseButton(MouseButton::Left, true, {300.f, 800.f});
        input->pointers().mouseButton(MouseButton::Left, false, {300.f, 800.f});
        // Two frames let the click take full effect before the focus is checked; the advert must
        // still be open as well.
        frame();
        frame();
        EXPECT_EQ(ui->eventSystem().currentSelectedGameObject(), local().closeButton()) << c.name;
        ASSERT_NE(local().placeholder(), nullptr) << c.name;
        // Press and release fall into separate frames, as they do for a player, and the advert
        // must be closed after both.
        c.press(true);
        frame();
        c.press(false);
        frame();
        EXPECT_EQ(local().placeholder(), nullptr) << c.name;
        EXPECT_FLOAT_EQ(engine->clock().timeScale, 1.f) << c.name;
        // The focus returns to the button that had it before the advert, not to nothing.
        EXPECT_EQ(ui->eventSystem().currentSelectedGameObject(), &resume->gameObject()) << c.name;
        const float after = Time::time();
        frame();
        // The restored scale must also have an effect: one more frame moves game time on.
        EXPECT_GT(Time::time(), after) << c.name;
    }
}

TEST_F(AdvertPlaceholderKeysTest, ClosingGivesBackAHeldTimeScale) {
    // A scale other than 1 shows that closing restores the former value and does not simply set
    // normal speed.
    engine->clock().timeScale = 0.5f;
    showLoaded();
    EXPECT_FLOAT_EQ(engine->clock().timeScale, 0.f);
    // Closes the advert directly, without input or a frame; the scale is back as soon as the call
    // returns.
    local().closeAdvert();
    EXPECT_FLOAT_EQ(engine->clock().timeScale, 0.5f);
}
