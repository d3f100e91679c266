#include <gtest/gtest.h>

#include "engine/object/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiFixture.h"

using namespace eng;
using namespace eng::ui;

class RectLayoutTest : public UiTest {};

TEST_F(RectLayoutTest, CreateWithRectMakesRectTransform) {
    GameObject* go = GameObject::Create("r", true);
    EXPECT_NE(RectTransform::Of(*go), nullptr);
    EXPECT_EQ(RectTransform::Of(*GameObject::Create("plain")), nullptr);
}

// Stretched and corner-anchored rectangles land where their anchors say, at several screen
// sizes; the anchored layout is kept when the screen (and so the canvas) changes.
TEST_F(RectLayoutTest, StretchedAndCornerAnchorsAtTwoScales) {
    GameObject* stretched = GameObject::Create("stretched", root(), true);
    rt(stretched).stretchToParent();
    rt(stretched).setOffsetMin({10.f, 20.f});
    rt(stretched).setOffsetMax({-30.f, -40.f});

    GameObject* corner = GameObject::Create("corner", root(), true);
    rt(corner).setAnchorsAndPivot({1.f, 0.f}, {1.f, 0.f});
    rt(corner).setSizeDelta({200.f, 100.f});
    rt(corner).setAnchoredPosition({-50.f, 60.f});

    // Top-left corner of the stretched one, 5 units in.
    GameObject* inner = GameObject::Create("inner", &stretched->transform(), true);
    rt(inner).setAnchorsAndPivot({0.f, 1.f}, {0.f, 1.f});
    rt(inner).setSizeDelta({40.f, 30.f});
    rt(inner).setAnchoredPosition({5.f, -5.f});

    struct Case {
        Vec2 screen;
        float match;
        float scale;
        bool expand = false;
    };
    const Case cases[] = {
        {{1920.f, 1080.f}, 0.f, 1.f},
        {{960.f, 540.f}, 0.f, 0.5f},
        {{2400.f, 1080.f}, 1.f, 1.f},   // wider screen, matched on height: more canvas width
        {{1280.f, 1080.f}, 0.5f, std::sqrt(1280.f / 1920.f)},
        // Expanding, the whole reference fits whatever the match: a phone-wide window keeps the
        // height's scale (the width grows), a squarer one the width's (the height grows).
        {{1280.f, 576.f}, 0.f, 576.f / 1080.f, true},
        {{800.f, 600.f}, 1.f, 800.f / 1920.f, true},
        {{960.f, 540.f}, 0.f, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match << " expand " << c.expand);
        canvas->setMatchWidthOrHeight(c.match);
        canvas->setExpand(c.expand);
        ui->setScreenSize(c.screen);
        const float s = c.scale;
        const float W = c.screen.x, H = c.screen.y;
        EXPECT_NEAR(canvas->scaleFactor(), s, 1e-5f);
        expectRect(rt(canvasObject).worldRect(), 0.f, 0.f, W, H, 1e-2f);
        EXPECT_NEAR(rt(canvasObject).size().x, W / s, 1e-2f);

        expectRect(rt(stretched).worldRect(), 10.f * s, 20.f * s, W - 40.f * s, H - 60.f * s, 1e-2f);
        expectRect(rt(stretched).rect(), -(W / s - 40.f) / 2.f, -(H / s - 60.f) / 2.f, W / s - 40.f, H / s - 60.f, 1e-2f);
        expectRect(rt(corner).worldRect(), W - 250.f * s, 60.f * s, 200.f * s, 100.f * s, 1e-2f);
        EXPECT_NEAR(rt(corner).anchoredPosition().x, -50.f, 1e-4f);
        EXPECT_NEAR(rt(corner).anchoredPosition().y, 60.f, 1e-4f);
        expectRect(rt(inner).worldRect(), 15.f * s, H - 75.f * s, 40.f * s, 30.f * s, 1e-2f);
    }
}

TEST_F(RectLayoutTest, PivotSizeDeltaAndOffsetsAgree) {
    GameObject* go = GameObject::Create("go", root(), true);
    RectTransform& r = rt(go);
    r.setSizeDelta({100.f, 50.f});
    r.setPivot({0.f, 0.f});
    expectRect(r.rect(), 0.f, 0.f, 100.f, 50.f);
    // The pivot sits on the anchor point (the canvas centre).
    expectRect(r.worldRect(), 960.f, 540.f, 100.f, 50.f);
    r.setOffsetMax({150.f, 80.f});
    EXPECT_NEAR(r.sizeDelta().x, 150.f, 1e-4f);
    EXPECT_NEAR(r.sizeDelta().y, 80.f, 1e-4f);
    r.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300.f);
    EXPECT_NEAR(r.size().x, 300.f, 1e-4f);
}

TEST_F(RectLayoutTest, DirectPositionWritesBecomeTheAnchoredPosition) {
    GameObject* go = GameObject::Create("go", root(), true);
    RectTransform& r = rt(go);
    r.setAnchorsAndPivot({1.f, 0.f}, {1.f, 0.f});
    r.setSizeDelta({100.f, 100.f});
    r.setPosition({1800.f, 300.f});  // a screen position under the canvas
    EXPECT_NEAR(r.anchoredPosition().x, -120.f, 1e-3f);
    EXPECT_NEAR(r.anchoredPosition().y, 300.f, 1e-3f);
    // And it stays anchored to the corner when the screen changes.
    ui->setScreenSize({960.f, 540.f});
    EXPECT_NEAR(r.position().x, 960.f - 60.f, 1e-3f);
    EXPECT_NEAR(r.position().y, 150.f, 1e-3f);
}

TEST_F(RectLayoutTest, ReparentKeepsAnchoredLayoutOrWorldPose) {
    GameObject* a = GameObject::Create("a", true);
    rt(a).setAnchorsAndPivot({0.f, 0.f}, {0.f, 0.f});
    rt(a).setAnchoredPosition({10.f, 10.f});
    rt(a).setSizeDelta({20.f, 20.f});
    a->transform().SetParent(root(), false);
    expectRect(rt(a).worldRect(), 10.f, 10.f, 20.f, 20.f);
    GameObject* b = GameObject::Create("b", true);
    b->transform().setPosition({500.f, 400.f});
    b->transform().SetParent(root(), true);
    EXPECT_NEAR(b->transform().position().x, 500.f, 1e-3f);
    EXPECT_NEAR(rt(b).anchoredPosition().x, 500.f - 960.f, 1e-3f);
}

TEST_F(RectLayoutTest, ScreenPointToLocalPoint) {
    GameObject* go = GameObject::Create("go", root(), true);
    RectTransform& r = rt(go);
    r.setSizeDelta({200.f, 100.f});
    r.setLocalRotation(90.f);
    Vec2 local;
    ASSERT_TRUE(r.ScreenPointToLocalPoint({960.f, 600.f}, local));
    EXPECT_NEAR(local.x, 60.f, 1e-3f);
    EXPECT_NEAR(local.y, 0.f, 1e-3f);
    EXPECT_TRUE(r.ContainsScreenPoint({960.f, 1030.f - 400.f}));
    EXPECT_FALSE(r.ContainsScreenPoint({960.f + 80.f, 540.f}));
    r.setLocalScale({0.f, 1.f});
    local = {7.f, 7.f};
    EXPECT_FALSE(r.ScreenPointToLocalPoint({960.f, 600.f}, local));
    EXPECT_EQ(local.x, 7.f);
}

TEST_F(RectLayoutTest, SafeAreaFollowsTheScreen) {
    GameObject* go = GameObject::Create("safe", root(), true);
    go->AddComponent<SafeArea>();
    expectRect(rt(go).worldRect(), 0.f, 0.f, 1920.f, 1080.f, 1e-2f);
    ui->setSafeArea(Rect{100.f, 0.f, 1720.f, 1080.f});
    frame();
    expectRect(rt(go).worldRect(), 100.f, 0.f, 1720.f, 1080.f, 1e-2f);
}

// The replay button's slide: an anchored-position tween lands on its target, in unscaled time
// too (the game may be paused), and stops when its object goes.
TEST_F(RectLayoutTest, AnchoredPositionTweensSlideAndStopWithTheirObject) {
    GameObject* go = GameObject::Create("replay", root(), true);
    rt(go).setAnchoredPosition({0.f, -300.f});
    engine->clock().timeScale = 0.f;
    tween::AnchorPos(rt(go), {0.f, 100.f}, 1.f)->SetUpdate(true);
    engine->runFrames(30, 1.f / 60.f);
    EXPECT_GT(rt(go).anchoredPosition().y, -300.f);
    EXPECT_LT(rt(go).anchoredPosition().y, 100.f);
    engine->runFrames(40, 1.f / 60.f);
    EXPECT_NEAR(rt(go).anchoredPosition().y, 100.f, 1e-3f);
    tween::SizeDelta(rt(go), {10.f, 10.f}, 1.f)->SetUpdate(true);
    Destroy(go);
    engine->runFrames(5, 1.f / 60.f);  // the tween ends quietly with its object
}
