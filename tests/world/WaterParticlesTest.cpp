// The water's splash particles: how many a spray throws, how big and how fast, the cooldown
// between sprays, drips, and the soft round drop they are drawn with.
#include <gtest/gtest.h>

#include <cmath>

#include "WaterFixture.h"

namespace {

using watertest::WaterTest;

// One row of the spray table: speed and width are the inputs, count and size the results expected
// for them.
struct Spray {
    float speed;
    float width;
    int count;
    float size;
};

// Both results are asked for directly, without emitting anything, so neither cooldown nor
// randomness enters the check.
TEST_F(WaterTest, ASprayGrowsWithTheBodysSpeedAndWidth) {
    world::Water2D* w = water();
    for (Spray s : {Spray{0.f, 0.3f, 7, 0.2755f}, Spray{10.f, 1.f, 20, 0.4f}, Spray{30.f, 3.f, 34, 0.53125f}}) {
        SCOPED_TRACE(testing::Message() << "speed " << s.speed << ", width " << s.width);
        EXPECT_EQ(w->splashParticleCount(s.speed, s.width), s.count);
        EXPECT_NEAR(w->splashParticleSize(s.speed, s.width), s.size, 1e-4f);
    }
    // With a base of zero the still, narrow body gets 2 particles, where the table row had 7.
    w->particleCountBase = 0;
    EXPECT_EQ(w->splashParticleCount(0.f, 0.3f), 2);
    w->particleCountBase = 6;
    // The body of speed 30 and width 3 asked for 34 in the table, so here the budget of 10 decides
    // the count.
    w->particleBudget = 10;
    EXPECT_EQ(w->splashParticleCount(30.f, 3.f), 10);
    EXPECT_NEAR(w->dripParticleSize(0.5f), 0.189f, 5e-4f);
}

TEST_F(WaterTest, ParticlesAreThrownUpwardAlongTheBody) {
    world::Water2D* w = water();
    struct Launch {
        eng::Vec2 velocity;
        eng::Vec2 launch;
    };
    // A fall at 30 is turned into an upward 9.45, while a slow rise of 0.5 launches at the same
    // 1.5 as a body at rest. Pure sideways motion keeps its direction, 40 becoming 22, and gets no
    // upward part.
    for (Launch l : {Launch{{0.f, 0.f}, {0.f, 1.5f}}, Launch{{0.f, -30.f}, {0.f, 9.45f}}, Launch{{0.f, 0.5f}, {0.f, 1.5f}},
                     Launch{{40.f, 0.f}, {22.f, 0.f}}}) {
        const eng::Vec2 got = w->launchVelocity(l.velocity);
        EXPECT_NEAR(got.x, l.launch.x, 1e-4f) << l.velocity.x << "," << l.velocity.y;
        EXPECT_NEAR(got.y, l.launch.y, 1e-4f) << l.velocity.x << "," << l.velocity.y;
    }

    // A body at rest of width 0.3: seven particles about the surface, each going up near 1.5.
    w->EmitSplashParticles(2.f, -0.5f, eng::Vec2{}, 0.3f);
    ASSERT_TRUE(w->splashSystem());
    const auto& ps = w->splashSystem()->particles();
    ASSERT_EQ(ps.size(), 7u);
    // The count of 7 and this base size of 0.2755 are those of the first row in the spray table.
    // Each particle then varies around the base, here from about 0.152 to 0.372.
    const float size = w->splashParticleSize(0.f, 0.3f);
    for (const eng::render::Particle& p : ps) {
        EXPECT_GE(p.velocity.y, 1.5f - 0.27f - 1e-4f);
        EXPECT_LE(p.velocity.y, 1.5f + 0.27f + 1e-4f);
        EXPECT_LE(std::fabs(p.velocity.x), 0.33f + 0.27f + 1e-4f);
        EXPECT_GE(p.startSize, 0.55f * size - 1e-5f);
        EXPECT_LE(p.startSize, 1.35f * size + 1e-5f);
        // Particles start within half the body's width of 0.3 on either side of its x.
        EXPECT_NEAR(p.position.x, 2.f, 0.15f + 1e-4f);
        // Between the surface and the body, 0.7 of the way down, then lifted a little.
        EXPECT_GE(p.position.y, -0.35f + 0.3f * 0.02f - 1e-4f);
        // 0.7 of the depth of 0.5 gives -0.35, and the lift scales with the width, so heights run
        // from -0.344 to -0.185.
        EXPECT_LE(p.position.y, -0.35f + 0.3f * 0.55f + 1e-4f);
    }
}

TEST_F(WaterTest, ASecondSprayWithinTheCooldownThrowsNothingButDripsAlwaysLeave) {
    world::Water2D* w = water();
    engine->runFrames(1, 0.1f);
    w->EmitSplashParticles(0.f, 0.f, -5.f, 1.f);
    const int first = w->splashSystem()->particleCount();
    EXPECT_GT(first, 0);
    // Only 0.03 s have passed since the first spray, so the second is refused and the count stays
    // as it was.
    engine->runFrames(1, 0.03f);
    w->EmitSplashParticles(0.f, 0.f, -5.f, 1.f);
    EXPECT_EQ(w->splashSystem()->particleCount(), first);
    w->emitDrips(0.f, 0.f, {0.f, -1.f}, 0.5f, 3);
    EXPECT_EQ(w->splashSystem()->particleCount(), first + 3);
    // Now 0.06 s after the first spray another one leaves, though the refused spray and the drips
    // came only 0.03 s ago. Neither of them restarts the cooldown.
    engine->runFrames(1, 0.03f);
    w->EmitSplashParticles(0.f, 0.f, -5.f, 1.f);
    EXPECT_GT(w->splashSystem()->particleCount(), first + 3);
}

TEST_F(WaterTest, SwitchedOffParticlesLeaveTheSprayObjectInactive) {
    world::Water2D* w = water({}, [](world::Water2D& s) { s.enableSplashParticles = false; });
    w->EmitSplashParticles(0.f, 0.f, -5.f, 1.f);
    // Built with particles off, the water has no particle system at all, and emitting does not
    // create one.
    EXPECT_FALSE(w->splashSystem());
    w->enableSplashParticles = true;
    w->Build();
    ASSERT_TRUE(w->splashSystem());
    w->enableSplashParticles = false;
    // The changed flag is applied by Build. A system that already exists is kept when particles go
    // off, and only its object is deactivated.
    w->Build();
    EXPECT_FALSE(w->splashSystem()->gameObject().activeSelf());
}

TEST_F(WaterTest, TheDropIsASoftDiscWhoseRimHardensUpToFullHardness) {
    struct Edge {
        float hardness;
        int alphaAt60;  // pixel (32, 60): 0.891 of the radius out
        int alphaAt63;  // pixel (32, 63): 0.984 of the radius out
    };
    // Hardness 2 gives the same rim as 1, so values above 1 are clamped, and a negative value
    // still yields a usable soft disc.
    for (Edge e : {Edge{1.f, 255, 85}, Edge{2.f, 255, 85}, Edge{-1.f, 26, 0}, Edge{0.75f, 183, 6}}) {
        SCOPED_TRACE(e.hardness);
        world::Water2D* w = water({}, [&](world::Water2D& s) { s.particleEdgeHardness = e.hardness; });
        const auto& t = w->particleTexture();
        ASSERT_TRUE(t);
        EXPECT_EQ(t->width(), 64);
        EXPECT_EQ(t->GetPixel(32, 32).a, 255);
        // The corner lies about 1.39 radii from the centre, outside the disc, so it is fully
        // transparent.
        EXPECT_EQ(t->GetPixel(0, 0).a, 0);
        EXPECT_EQ(t->GetPixel(32, 60).a, e.alphaAt60);
        EXPECT_EQ(t->GetPixel(32, 63).a, e.alphaAt63);
        // The mirrored pixel must match (32, 60), as the alpha depends only on the distance from
        // the centre.
        EXPECT_EQ(t->GetPixel(60, 32).a, e.alphaAt60);
    }
}

}  // namespace
