// The water's surface: columns, waves, splashes on the columns, the fixed-rate springs and their
// rest, the lookup among waters and the water's lifecycle.
#include <gtest/gtest.h>

#include <cmath>

#include "WaterFixture.h"
#include "engine/object/Object.h"
#include "engine/render/MeshRenderer.h"

namespace {

using watertest::WaterTest;

// The raised resolution is written back to the field. Eight columns have seven gaps between them,
// so a width of 14 gives a spacing of 2.
TEST_F(WaterTest, AFewColumnsAreRaisedToEightSpreadOverTheWidth) {
    world::Water2D* w = water({}, [](world::Water2D& s) {
        s.resolution = 3;
        s.width = 14.f;
    });
    EXPECT_EQ(w->resolution, 8);
    EXPECT_EQ(w->columnHeights().size(), 8u);
    EXPECT_FLOAT_EQ(w->columnSpacing(), 2.f);
    // Three rows of eight vertices and two bands of seven quads.
    ASSERT_TRUE(w->waterMesh());
    EXPECT_EQ(w->waterMesh()->vertices.size(), 24u);
    // The triangle list holds indices: 2 bands of 7 quads with 6 indices each make 84.
    EXPECT_EQ(w->waterMesh()->triangles.size(), 84u);
    // The trigger covers the water body from the rest line down.
    ASSERT_TRUE(w->triggerBox());
    EXPECT_TRUE(w->triggerBox()->isTrigger());
    EXPECT_EQ(w->triggerBox()->size(), (eng::Vec2{14.f, 20.f}));
    // The offset is the box's centre, so half the depth of 20 below the object puts its top edge
    // on the rest line.
    EXPECT_EQ(w->triggerBox()->offset(), (eng::Vec2{0.f, -10.f}));
}

TEST_F(WaterTest, AtRestWithoutWavesTheSurfaceIsFlatAtTheObjectsHeight) {
    world::Water2D* w = water({3.f, 2.5f});
    // The points at -40 and 80 lie beyond the ends of the water and still get the rest height, so
    // a caller need not check the range first.
    for (float x : {-40.f, -27.f, 0.f, 3.f, 11.3f, 33.f, 80.f}) EXPECT_FLOAT_EQ(w->GetSurfaceY(x), 2.5f) << x;
}

TEST_F(WaterTest, TheAmbientWaveMatchesItsThreeWavesSharpenedAndSwelled) {
    world::Water2D* w = water({}, [](world::Water2D& s) { s.waveHeight = 0.35f; });
    // sin parts -0.013086, 0.940036, -0.998109; g 0.079443 sharpened to ^1.45; swell 0.934111.
    EXPECT_NEAR(w->ambientWaveHeight(4.f, 2.f), 0.0259731f, 2e-5f);
    w->waveHeight = 0.0001f;
    // Below a small wave height the result is exactly zero, not merely tiny: the plain product
    // would be about 7e-6.
    EXPECT_EQ(w->ambientWaveHeight(4.f, 2.f), 0.f);
}

TEST_F(WaterTest, ANarrowSplashMovesOnlyTheCentreColumnByTheClampedImpulse) {
    world::Water2D* w = water();
    // Aiming exactly at column 20 means that a splash of zero width has one clear nearest column
    // to move.
    const float x = w->LeftX() + 20.f * w->columnSpacing();
    w->Splash(x, -5.f, 0.f);
    EXPECT_FLOAT_EQ(w->columnVelocities()[20], -1.5f);
    EXPECT_EQ(moved(w->columnVelocities()), 1);
    // Too weak, or outside the water: nothing.
    w->Splash(x, 0.0004f, 3.f);
    // The centre decides whether a splash counts. With a width of 3 these two would reach the edge
    // columns from 0.1 outside, yet they are ignored.
    w->Splash(w->LeftX() - 0.1f, -1.f, 3.f);
    w->Splash(w->RightX() + 0.1f, -1.f, 3.f);
    EXPECT_EQ(moved(w->columnVelocities()), 1);
}

TEST_F(WaterTest, ASplashOnTheFirstColumnSkipsTheColumnsBeforeIt) {
    world::Water2D* w = water();
    // Reach 2: full at the centre, half one column out, nothing at two.
    w->Splash(w->LeftX(), 1.f, 4.f * w->columnSpacing());
    // An impulse of 1 is under the clamp of 1.5, so each velocity equals the column's share of the
    // splash.
    EXPECT_FLOAT_EQ(w->columnVelocities()[0], 1.f);
    EXPECT_NEAR(w->columnVelocities()[1], 0.5f, 1e-6f);
    EXPECT_EQ(moved(w->columnVelocities()), 2);
}

TEST_F(WaterTest, AZeroWidthAndAHugeSplashStayWithinTheColumns) {
    world::Water2D* w = water({}, [](world::Water2D& s) { s.width = 0.f; });
    // A zero width is raised to 0.01, which keeps the column spacing above zero and the surface
    // lookup finite.
    EXPECT_FLOAT_EQ(w->width, 0.01f);
    EXPECT_TRUE(std::isfinite(w->GetSurfaceY(0.f)));
    w->Splash(0.f, -1.f, 0.f);
    EXPECT_EQ(moved(w->columnVelocities()), 1);

    world::Water2D* wide = water({0.f, 50.f});
    // The reach is far larger than the water, so it has to be cut to the existing columns. The
    // falloff across them is then negligible, and every column gets practically the full impulse.
    wide->Splash(0.f, -1.f, 1e9f);
    EXPECT_FLOAT_EQ(lowest(wide->columnVelocities()), -1.f);
    EXPECT_EQ(moved(wide->columnVelocities()), static_cast<int>(wide->columnVelocities().size()));
}

TEST_F(WaterTest, WithNoBodiesASplashRingsDownToExactlyZeroAndTheWaterIsCalm) {
    // The still settings have no springs, so a splash would never settle. This case needs
    // stiffness, damping and spread of its own.
    world::Water2D* w = water({}, [](world::Water2D& s) {
        s.stiffness = 0.02f;
        s.damping = 0.025f;
        s.spread = 0.12f;
    });
    w->Splash(0.f, -1.5f, 2.f);
    EXPECT_FALSE(w->isCalm());
    engine->runFrames(3, 1.f / 30.f);
    EXPECT_NE(lowest(w->columnHeights()), 0.f);
    int frames = 0;
    // The limit of 3000 frames, 100 s of water time, makes a surface that never settles fail the
    // assertion below and not hang the run.
    while (!w->isCalm() && frames < 3000) {
        engine->runFrames(1, 1.f / 30.f);
        ++frames;
    }
    ASSERT_TRUE(w->isCalm());
    EXPECT_GT(frames, 30);
    // A damped spring only approaches zero, and moved() counts any value other than exact zero, so
    // this holds only if the remains are snapped to zero when the water turns calm.
    EXPECT_EQ(moved(w->columnHeights()), 0);
    EXPECT_EQ(moved(w->columnVelocities()), 0);
}

TEST_F(WaterTest, AFrameRunsAtMostFourSpringStepsAndKeepsTheRestOfAShortOne) {
    struct Case {
        float frame;
        float height;  // after the frame, from a column moving 0.1 down a step
        float left;
    };
    // Steps last 1/30 s. A frame of 0.5 s would need 15 but runs 4, giving 4 * -0.1 = -0.4, and
    // the surplus time is dropped. A frame of 0.05 s runs one step and carries about 0.0167 s over
    // to the next frame.
    for (Case c : {Case{0.5f, -0.4f, 0.f}, Case{0.05f, -0.1f, 0.05f - 1.f / 30.f}}) {
        SCOPED_TRACE(c.frame);
        world::Water2D* w = water();
        w->Splash(0.f, -0.1f, 0.f);
        engine->runFrames(1, c.frame);
        EXPECT_NEAR(lowest(w->columnHeights()), c.height, 1e-6f);
        EXPECT_NEAR(w->stepAccumulator(), c.left, 1e-5f);
        // Each case starts with a fresh water, and the zero-length frame lets the removal finish
        // without adding time.
        eng::Destroy(&w->gameObject());
        engine->runFrames(1, 0.f);
    }
}

TEST_F(WaterTest, ACalmWaterOutOfSightSleepsAndASplashWakesIt) {
    world::Water2D* w = water();
    engine->runFrames(1, 1.f / 30.f);
    ASSERT_TRUE(w->isCalm());
    w->OnBecameInvisible();
    engine->runFrames(1, 0.01f);
    // An awake water would have gathered 0.01 s here, so the zero shows that a sleeping one skips
    // its update and does not save up time.
    EXPECT_EQ(w->stepAccumulator(), 0.f);
    w->Splash(0.f, -0.2f, 0.f);
    engine->runFrames(1, 0.01f);
    // The water is still out of sight, so the splash alone woke it. 0.01 s is less than one step
    // and stays in the accumulator.
    EXPECT_NEAR(w->stepAccumulator(), 0.01f, 1e-6f);
}

TEST_F(WaterTest, FindAtTakesTheNearestEnabledWaterOverThePoint) {
    world::Water2D* low = water({0.f, 0.f});
    world::Water2D* high = water({5.f, 10.f});
    EXPECT_EQ(world::Water2D::activeWaters().size(), 2u);
    // Both waters span x = 2, so the vertical distance decides: at height 7 the high one is 3 away
    // and the low one 7, and at height 3 it is the other way round.
    EXPECT_EQ(world::Water2D::FindAt({2.f, 7.f}), high);
    EXPECT_EQ(world::Water2D::FindAt({2.f, 3.f}), low);
    EXPECT_EQ(world::Water2D::FindAt({-28.f, 7.f}), low) << "only the low one reaches that far left";
    EXPECT_EQ(world::Water2D::FindAt({100.f, 7.f}), nullptr);
    high->setEnabled(false);
    EXPECT_EQ(world::Water2D::FindAt({2.f, 7.f}), low);
    eng::Destroy(&low->gameObject());
    engine->runFrames(1, 0.f);
    // The high water still exists but is disabled, so destroying the low one empties the list: it
    // holds enabled waters only.
    EXPECT_TRUE(world::Water2D::activeWaters().empty());
}

TEST_F(WaterTest, DestroyedWaterTakesItsGeneratedMeshAndTextureWithIt) {
    world::Water2D* w = water();
    auto* renderer = w->gameObject().GetComponent<eng::render::MeshRenderer>();
    ASSERT_TRUE(renderer->mesh());
    ASSERT_TRUE(renderer->material());
    // The handle is copied, as it must outlive the water to be asked whether the texture was
    // destroyed.
    auto texture = w->particleTexture();
    ASSERT_TRUE(texture);
    // Only the component is destroyed. The object and its renderer stay, so the renderer can still
    // be asked for its mesh afterwards.
    eng::Destroy(w);
    engine->runFrames(1, 0.f);
    EXPECT_TRUE(texture->isDestroyed());
    EXPECT_FALSE(renderer->mesh());
}

}  // namespace
