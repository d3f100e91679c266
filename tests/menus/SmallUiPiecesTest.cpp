// The small interface pieces: the marching-squares tester's case and mesh, the safe-area fitter,
// the scrolling background and the endless pulse.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInstall.h"
#include "engine/ui/UiModule.h"
#include "menus/SafeAreaFitter.h"
#include "menus/SquareTester.h"
#include "menus/UI_Scroll.h"
#include "menus/uiGrow.h"
#include "support/EngineFixture.h"

namespace {

// Gives each test a bare engine with the interface module installed and no scene of its own. The
// tests create the one object they need, run a few frames of fixed length and read the result.
class SmallUi : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, because install needs the engine it provides.
        EngineTest::SetUp();
        ui = &eng::ui::install(*engine);
    }
    // Points at the module that install returned. The fixture does not own it.
    eng::ui::UiModule* ui = nullptr;
};

TEST_F(SmallUi, TheSquareTestersCaseCountsTheCornersAndIsLoggedEachFrame) {
    struct Case {
        bool topRight, botRight, botLeft, topLeft;
        int expected;
    };
    // Each corner adds its own bit: top right 1, bottom right 2, bottom left 4, top left 8. Top
    // right and bottom left together make 1 + 4 = 5, and all four make 15.
    const Case cases[] = {{false, false, false, false, 0}, {true, true, true, true, 15}, {false, false, true, false, 4},
                          {true, false, false, false, 1},  {false, true, false, false, 2}, {false, false, false, true, 8},
                          {true, false, true, false, 5}};
    std::vector<std::string> lines;
    // The sink holds a reference to the local list, so it has to be replaced before the test
    // returns. It keeps only debug lines.
    engine->logger().setSink([&lines](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Debug) lines.push_back(line);
    });
    for (const Case& c : cases) {
        auto* t = eng::GameObject::Create("cell")->AddComponent<menus::SquareTester>();
        t->topRightState = c.topRight;
        t->botRightState = c.botRight;
        t->botLeftState = c.botLeft;
        t->topbotLeftState = c.topLeft;
        EXPECT_EQ(t->caseIndex(), c.expected);
        // Emptied just before the two frames, so that exactly one line per frame can be counted.
        lines.clear();
        engine->runFrames(2, 0.02f);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "SquareTester: case " + std::to_string(c.expected)), 2)
            << c.expected;
        // Removed before the next case, so that one tester at a time writes to the log.
        eng::Destroy(&t->gameObject());
    }
    // Detaches the sink while the list it refers to still exists.
    engine->logger().setSink({});
}

TEST_F(SmallUi, TheSquareTesterGivesItsMeshTheFourMidpointsInTwoTriangles) {
    eng::GameObject* go = eng::GameObject::Create("cell");
    auto* filter = go->AddComponent<eng::render::MeshRenderer>();
    auto* t = go->AddComponent<menus::SquareTester>();
    // A scale of 4 puts the corners 2 away from the centre on both axes. The side midpoints are
    // then (0, 2), (2, 0), (0, -2) and (-2, 0), clockwise from the top.
    t->gridScale = 4.f;
    t->filter = filter;
    engine->runFrames(1, 0.02f);
    ASSERT_TRUE(filter->mesh());
    const eng::render::Mesh& mesh = *filter->mesh();
    EXPECT_EQ(mesh.vertices, (std::vector<eng::Vec2>{{0.f, 2.f}, {2.f, 0.f}, {0.f, -2.f}, {-2.f, 0.f}}));
    // The two triangles share the edge from vertex 0 to vertex 2 and together cover the diamond.
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(t->topRight, (eng::Vec2{2.f, 2.f}));
    EXPECT_EQ(t->botLeft, (eng::Vec2{-2.f, -2.f}));
}

TEST_F(SmallUi, TheSafeAreaFitterAnchorsItsPanelToTheSafeArea) {
    struct Case {
        const char* name;
        eng::Vec2 screen;
        std::optional<eng::ui::Rect> safe;
        eng::Vec2 min, max;
    };
    // Anchors are fractions of the screen: a safe area from 50 with width 900 on a screen of 1000
    // gives 50 / 1000 = 0.05 and 950 / 1000 = 0.95. With no safe area set, the whole screen
    // counts.
    const Case cases[] = {
        {"no cut-out", {1280.f, 720.f}, std::nullopt, {0.f, 0.f}, {1.f, 1.f}},
        {"side cut-outs", {1000.f, 500.f}, eng::ui::Rect{50.f, 0.f, 900.f, 500.f}, {0.05f, 0.f}, {0.95f, 1.f}},
    };
    for (const Case& c : cases) {
        // Screen and safe area are set before the component is added, because the anchors are
        // checked without running a frame.
        ui->setScreenSize(c.screen);
        ui->setSafeArea(c.safe);
        eng::GameObject* panel = eng::GameObject::Create("panel", true);
        eng::ui::RectTransform* rt = eng::ui::RectTransform::Of(panel);
        // Starts with both anchors in the centre, so that even the full-screen result shows that
        // the fitter has written them.
        rt->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        panel->AddComponent<menus::SafeAreaFitter>();
        EXPECT_NEAR(rt->anchorMin().x, c.min.x, 1e-6f) << c.name;
        EXPECT_NEAR(rt->anchorMin().y, c.min.y, 1e-6f) << c.name;
        EXPECT_NEAR(rt->anchorMax().x, c.max.x, 1e-6f) << c.name;
        EXPECT_NEAR(rt->anchorMax().y, c.max.y, 1e-6f) << c.name;
    }
}

TEST_F(SmallUi, TheScrollMovesTheTextureWindowByItsSpeedInScaledTime) {
    eng::GameObject* go = eng::GameObject::Create("pattern", true);
    auto* image = go->AddComponent<eng::ui::RawImage>();
    image->uvRect = {0.f, 0.f, 4.f, 2.f};
    auto* scroll = go->AddComponent<menus::UI_Scroll>();
    scroll->_img = image;
    scroll->_x = 0.5f;
    scroll->_y = -0.2f;
    // One frame goes by before the first reading, so that only a single ordinary step is measured.
    engine->runFrames(1, 0.1f);
    const eng::ui::Rect before = image->uvRect;
    engine->runFrames(1, 0.1f);
    // Speed times frame time: 0.5 * 0.1 = 0.05 across and -0.2 * 0.1 = -0.02 down. The width and
    // height of the window must stay as they were.
    EXPECT_NEAR(image->uvRect.x - before.x, 0.05f, 1e-6f);
    EXPECT_NEAR(image->uvRect.y - before.y, -0.02f, 1e-6f);
    EXPECT_FLOAT_EQ(image->uvRect.width, 4.f);
    EXPECT_FLOAT_EQ(image->uvRect.height, 2.f);
    eng::Time::setTimeScale(0.f);
    const eng::ui::Rect paused = image->uvRect;
    engine->runFrames(5, 0.1f);
    // Exact equality, since a scaled step of zero adds nothing at all.
    EXPECT_EQ(image->uvRect.x, paused.x);
    EXPECT_EQ(image->uvRect.y, paused.y);
    eng::Time::setTimeScale(1.f);
}

TEST_F(SmallUi, ThePulseReachesTwelveTenthsInHalfASecondAndComesBack) {
    eng::GameObject* go = eng::GameObject::Create("button", true);
    // Different scales on the two axes show that the pulse multiplies the starting scale: 2
    // becomes 2.4 and 1 becomes 1.2.
    go->transform().setLocalScale({2.f, 1.f});
    go->AddComponent<menus::uiGrow>();
    engine->runFrames(1, 0.01f);  // its start
    float largest = 0.f;
    // Fifty steps of 0.01 cover the half second of the rise. The largest value is kept, so the
    // peak is found even if it does not fall on the last step.
    for (int i = 0; i < 50; ++i) {
        engine->runFrames(1, 0.01f);
        largest = std::max(largest, go->transform().localScale().x);
    }
    EXPECT_NEAR(largest, 2.4f, 1e-3f);
    EXPECT_NEAR(go->transform().localScale().y, 1.2f, 1e-3f);
    engine->runSeconds(0.5f, 0.01f);
    EXPECT_NEAR(go->transform().localScale().x, 2.f, 1e-3f) << "back";
    // The third half second must be a rise again, which a pulse that ran only once would not show.
    engine->runSeconds(0.5f, 0.01f);
    EXPECT_NEAR(go->transform().localScale().x, 2.4f, 1e-3f) << "and on, without end";
}

}  // namespace
