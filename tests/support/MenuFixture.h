#pragma once
// The menu scene reached as the game reaches it: the entry scene makes the run's objects and
// hands over to the menu. The engine has the UI toolkit, tweens, silent sound and the asset
// registry; analytics events are recorded instead of written.
#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/SceneIndex.h"
#include "core/GAME_STATE.h"
#include "core/MECHA_DATA_CLASS.h"
#include "engine/assets/AssetModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/platform/AnalyticsService.h"
#include "engine/platform/StandIns.h"
#include "engine/tween/TweenRunner.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInstall.h"
#include "menus/MenuManager.h"
#include "support/CoreFixture.h"

namespace testing_support {

class RecordingAnalytics : public eng::AnalyticsService {
public:
    struct Entry {
        std::string name;
        std::vector<Parameter> parameters;
    };
    std::vector<Entry> events;
    int dependencyChecks = 0;
    void checkAndFixDependencies(std::function<void(DependencyStatus)> done) override {
        ++dependencyChecks;
        done(DependencyStatus::UnavailableDisabled);
    }
    void logEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        events.push_back({name, parameters});
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e.name == name ? 1 : 0;
        return n;
    }
};

}  // namespace testing_support

class MenuTest : public CoreTest {
protected:
    static constexpr float kFrame = 1.f / 30.f;

    void SetUp() override {
        CoreTest::SetUp();
        installModules();
        analytics = std::make_shared<testing_support::RecordingAnalytics>();
        engine->setService<eng::AnalyticsService>(analytics);
        content::registerContent(*engine);
        engine->scenes().LoadScene(content::kEntryScene);
        for (int i = 0; i < 10 && !menus::MenuManager::instance; ++i) engine->runFrames(1, kFrame);
        ASSERT_TRUE(menus::MenuManager::instance) << "the entry scene did not hand over to the menu";
        engine->runFrames(1, kFrame);  // the menu's start has run
    }

    // Modules the game installs before any scene; a render test adds drawing first.
    virtual void installModules() {
        eng::tween::install(*engine);
        eng::ui::install(*engine);
        eng::audio::install(*engine, true);
        eng::assets::install(*engine);
        eng::platform::installStandIns(*engine);
    }

    menus::MenuManager& menu() { return *menus::MenuManager::instance; }
    core::GAME_STATE& state() { return *core::GAME_STATE::instance; }
    core::MECHA_DATA_CLASS& slot(int i) { return *state().mechas[static_cast<size_t>(i)]; }
    void frames(int n) { engine->runFrames(n, kFrame); }
    double now() const { return engine->clock().now(); }
    // Runs frames of `dt` until the clock reaches `t` (seconds of game time).
    void runUntil(double t, float dt = kFrame) {
        while (now() + 1e-6 < t) engine->runFrames(1, dt);
    }
    eng::ui::Button* control(const std::string& name) {
        eng::GameObject* go = engine->findObject(name);
        return go ? go->GetComponent<eng::ui::Button>() : nullptr;
    }

    std::shared_ptr<testing_support::RecordingAnalytics> analytics;
};
