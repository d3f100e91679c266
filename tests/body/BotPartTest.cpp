// The stand-alone sprite slicer: child sprite pieces by grid or by custom rectangles, five a
// frame, the source hidden at the end; and the event target that switches its object off.
#include <gtest/gtest.h>

#include "body/BodySettings.h"
#include "body/botPart.h"
#include "body/disableDestroy.h"
#include "engine/object/GameObject.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

class BotPartTest : public EngineTest {
protected:
    body::botPart* slicer(bool withSprite = true) {
        eng::GameObject* go = eng::GameObject::Create("slicer");
        auto* r = go->AddComponent<eng::render::SpriteRenderer>();
        if (withSprite) r->setSprite(eng::render::ShapePainter(16, 8, eng::Color::white()).toSprite(16.f));
        r->setSortingOrder(7);
        auto* s = go->AddComponent<body::botPart>();
        // Assigned after AddComponent but before any step, so the slicer finds its renderer when
        // it first runs.
        s->sourceRenderer = r;
        return s;
    }
};

TEST_F(BotPartTest, GridCellsBecomeChildPiecesFromTheBottomUpAndTheSourceIsHidden) {
    body::botPart* s = slicer();
    steps(1);
    EXPECT_LT(s->transform().childCount(), 8);  // spread over frames
    steps(3);
    // Cells of 4 by 4 pixels give 4 columns and 2 rows. At five pieces a frame the 8 cells need
    // two frames.
    ASSERT_EQ(s->transform().childCount(), 8);
    eng::Transform* first = s->transform().GetChild(0);
    EXPECT_EQ(first->gameObject().name(), body::BodySettings::blockName(0));
    // The sprite's left edge is at -0.5 and a cell is 0.25 wide, so the first centre is -0.5 +
    // 0.125. Vertically it is -0.25 + 0.125.
    EXPECT_FLOAT_EQ(first->localPosition().x, -0.375f);
    EXPECT_FLOAT_EQ(first->localPosition().y, -0.125f);
    auto* piece = first->gameObject().GetComponent<eng::render::SpriteRenderer>();
    EXPECT_EQ(piece->sprite()->rect(), (eng::render::Rect{0.f, 0.f, 4.f, 4.f}));
    EXPECT_EQ(piece->sortingOrder(), 7);
    // Cells run along a row before moving up, so index 4 opens the second row.
    EXPECT_FLOAT_EQ(s->transform().GetChild(4)->localPosition().y, 0.125f);
    EXPECT_FALSE(s->sourceRenderer->enabled());
}

TEST_F(BotPartTest, CustomRectanglesAreCutAsGivenAndTinyOnesSkipped) {
    body::botPart* s = slicer();
    s->mode = body::BlockLayoutMode::CustomRects;
    // Rectangles are x, y, width and height in units. The first has its centre at -0.5 + 0.25 =
    // -0.25; the second is 0.05 · 16 = 0.8 pixels wide.
    s->customLocalRects = {{-0.5f, -0.25f, 0.5f, 0.5f}, {0.f, 0.f, 0.05f, 0.25f}};  // the second is < 1 px wide
    steps(3);
    ASSERT_EQ(s->transform().childCount(), 1);
    EXPECT_FLOAT_EQ(s->transform().GetChild(0)->localPosition().x, -0.25f);
}

TEST_F(BotPartTest, WithoutASpriteNothingIsCut) {
    body::botPart* s = slicer(false);
    steps(3);
    EXPECT_EQ(s->transform().childCount(), 0);
    // With nothing cut the source must stay visible, or the object would vanish without pieces to
    // replace it.
    EXPECT_TRUE(s->sourceRenderer->enabled());
}

TEST_F(BotPartTest, DisableDestroySwitchesItsObjectOff) {
    auto* d = eng::GameObject::Create("target")->AddComponent<body::disableDestroy>();
    d->Removed();
    EXPECT_FALSE(d->gameObject().activeSelf());
}

}  // namespace
