// The black cover fades in from clear each time it is switched on, whatever its screen's tweens
// were doing; the entry scene hands over to the menu scene as soon as it starts.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiInstall.h"
#include "engine/ui/UiTweens.h"
#include "menus/MenuSettings.h"
#include "menus/blackScreenUI.h"
#include "menus/tutorialSkip.h"
#include "support/EngineFixture.h"

namespace {

constexpr float kFrame = 0.02f;

class CoverAndEntry : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::ui::install(*engine);
        eng::tween::install(*engine);
    }
};

TEST_F(CoverAndEntry, EachEnableOfTheCoverStartsItsScreenClearAndFadesItToBlackWithOutQuadEasing) {
    eng::GameObject* go = eng::GameObject::Create("blackScreen", true);
    go->SetActive(false);
    auto* image = go->AddComponent<eng::ui::Image>();
    image->color = eng::Color(1.f, 1.f, 1.f, 1.f);
    auto* cover = go->AddComponent<menus::blackScreenUI>();
    cover->screen = image;
    // A tween the screen still runs from before: the cover stops it.
    eng::tween::ColorTo(*image, eng::Color(1.f, 0.f, 0.f, 1.f), 10.f);

    for (int enable = 0; enable < 2; ++enable) {
        SCOPED_TRACE(enable == 0 ? "first enable" : "enabled again halfway through the fade");
        go->SetActive(true);
        EXPECT_EQ(image->color, eng::Color(0.f, 0.f, 0.f, 0.f)) << "transparent black at once";
        engine->runFrames(10, kFrame);  // half of the 0.4 s
        EXPECT_NEAR(image->color.a, 0.75f, 0.02f) << "out-quad: three quarters at half time";
        EXPECT_EQ(image->color.r, 0.f) << "the screen's earlier tween is stopped";
        if (enable == 0) go->SetActive(false);
    }
    engine->runFrames(10, kFrame);
    EXPECT_FLOAT_EQ(image->color.a, 1.f);
    engine->runFrames(10, kFrame);
    EXPECT_EQ(image->color, eng::Color(0.f, 0.f, 0.f, 1.f)) << "black, and it stays";
}

TEST_F(CoverAndEntry, TheEntrySceneLoadsTheMenuSceneInPlaceOfItselfWhenItStarts) {
    engine->scenes().registerScene(0, "entry", [] {
        eng::GameObject::Create("entryThing");
        eng::GameObject::Create("tutorialSkip")->AddComponent<menus::tutorialSkip>();
    });
    engine->scenes().registerScene(menus::Settings::MenuSceneIndex, "menu", [] { eng::GameObject::Create("menuThing"); });
    engine->scenes().LoadScene(0);
    engine->runFrames(1, kFrame);
    ASSERT_EQ(engine->scenes().activeSceneIndex(), 0);
    engine->runFrames(2, kFrame);  // the load is ready in one frame and goes in the next
    EXPECT_EQ(engine->scenes().activeSceneIndex(), menus::Settings::MenuSceneIndex);
    EXPECT_EQ(engine->findObject("entryThing"), nullptr) << "the entry scene is replaced";
    EXPECT_NE(engine->findObject("menuThing"), nullptr);
}

}  // namespace
