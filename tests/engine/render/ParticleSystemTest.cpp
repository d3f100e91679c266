/*
 * Drives particle systems through short, exact time steps on the Null back end and checks particle
 * counts, motion and drawn triangles. Systems come from makeSystem with their steady emission
 * turned off, so a test sees only the particles it asks for. Time passes either through engine
 * frames, which also handle playing, stopping and stop actions, or through Simulate, which steps
 * one system directly. The render system rs keeps the live total that all systems share, and the
 * budget is checked against it.
 */
#include <gtest/gtest.h>

#include "engine/render/NullBackend.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTestFixture.h"

using namespace eng;
using namespace eng::render;

class ParticleTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        installRender(RenderOptions::Backend::Null);
    }
    // Builds the system on an inactive object, so the settings are in place before activation lets
    // playOnAwake act. Zero speed and zero rate leave particles still and emission to the test.
    ParticleSystem* makeSystem(bool play = false) {
        GameObject* go = GameObject::Create("ps");
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.playOnAwake = play;
        ps->main.startLifetime = 1.f;
        ps->main.startSpeed = 0.f;
        ps->emission.rateOverTime = 0.f;
        go->SetActive(true);
        return ps;
    }
    void frames(int n) { engine->runFrames(n, 0.1f); }
};

TEST_F(ParticleTest, BurstCountsAndLifetime) {
    ParticleSystem* ps = makeSystem();
    ps->main.looping = false;
    ps->main.duration = 0.5f;
    // The first burst gives 30 particles at the start; the second gives 5 at 0.35 s and 5 more 0.1
    // s later, so 40 are alive at 0.5 s.
    ps->emission.bursts = {Burst{0.f, 30, 30, 1, 0.01f, 1.f}, Burst{0.35f, 5, 5, 2, 0.1f, 1.f}};
    ps->Play();
    frames(1);
    EXPECT_EQ(ps->particleCount(), 30);
    EXPECT_EQ(rs->liveParticles(), 30);
    frames(4);  // t = 0.5: both repeats of the second burst
    EXPECT_EQ(ps->particleCount(), 40);
    // Emission ends with the 0.5 s duration because looping is off, but the system counts as
    // playing while particles are still alive.
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    frames(6);  // the first 30 are a second old
    EXPECT_EQ(ps->particleCount(), 10);
    // 1.6 s in all: the last particles, born before 0.5 s, have outlived their one second, and
    // only now is the system stopped.
    frames(5);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(rs->liveParticles(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, RateOverTimeAndDistanceAndLoops) {
    ParticleSystem* ps = makeSystem();
    ps->emission.rateOverTime = 20.f;
    ps->main.duration = 1.f;
    ps->Play();
    frames(10);
    // 20 a second for one second, with a lifetime of one second; the tolerance of 1 covers a
    // particle born or dying right at the edge.
    EXPECT_NEAR(ps->particleCount(), 20, 1);
    ps->Stop(StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);

    ParticleSystem* trail = makeSystem();
    trail->emission.rateOverDistance = 2.f;
    trail->Play();
    frames(1);
    for (int i = 0; i < 5; ++i) {
        trail->transform().Translate({1.f, 0.f});
        frames(1);
    }
    // Five moves of 1 unit at 2 particles a unit make 10, and the half second they take is too
    // short for any to die.
    EXPECT_EQ(trail->particleCount(), 10);
}

TEST_F(ParticleTest, ExplicitEmissionOverridesSettingsAndMovesUnderGravity) {
    ParticleSystem* ps = makeSystem();
    ps->main.simulationSpace = SimulationSpace::World;
    ps->main.gravityModifier = 2.f;
    ps->shape.enabled = false;
    EmitParams p;
    p.position = Vec2{3.f, 4.f};
    p.velocity = Vec2{1.f, 0.f};
    p.startLifetime = 0.45f;
    p.startSize = 0.3f;
    p.startColor = Color32{10, 20, 30, 255};
    ps->Emit(p, 1);
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& q = ps->particles()[0];
    EXPECT_EQ(q.position, (Vec2{3.f, 4.f}));
    EXPECT_FLOAT_EQ(q.startSize, 0.3f);
    ps->Simulate(0.1f);
    EXPECT_NEAR(ps->particles()[0].position.x, 3.1f, 1e-4f);
    // Gravity of 9.81 doubled by the modifier over 0.1 s: -9.81 * 2 * 0.1 = -1.962.
    EXPECT_NEAR(ps->particles()[0].velocity.y, -1.962f, 1e-3f);
    // Not playing, yet emitted particles still live out their life.
    frames(5);
    // 0.1 s from Simulate and 0.5 s of frames exceed the 0.45 s lifetime.
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, TheGlobalBudgetAndTheSystemMaximumCapEmission) {
    rs->setParticleBudget(50);
    ParticleSystem* a = makeSystem();
    ParticleSystem* b = makeSystem();
    a->main.maxParticles = 30;
    a->Emit(100);
    EXPECT_EQ(a->particleCount(), 30);
    b->Emit(100);
    // The first system holds 30 of the budget of 50, so only 20 of the 100 asked for fit.
    EXPECT_EQ(b->particleCount(), 20);
    EXPECT_EQ(rs->liveParticles(), 50);
    // Deactivating a system frees its share.
    a->gameObject().SetActive(false);
    EXPECT_EQ(rs->liveParticles(), 20);
    b->Emit(5);
    EXPECT_EQ(b->particleCount(), 25);
}

TEST_F(ParticleTest, StopActionDisablesTheObjectAndPlayOnAwakeRestarts) {
    ParticleSystem* ps = makeSystem(true);
    ps->main.looping = false;
    ps->main.duration = 0.1f;
    ps->main.startLifetime = 0.2f;
    ps->main.stopAction = StopAction::Disable;
    ps->emission.bursts = {Burst{0.f, 3, 3}};
    // makeSystem already activated the object before the burst and stop action were set, so it is
    // switched off and on to start afresh with the final settings.
    ps->gameObject().SetActive(false);
    ps->gameObject().SetActive(true);
    frames(1);
    EXPECT_EQ(ps->particleCount(), 3);
    // 0.5 s in all, longer than the 0.1 s duration plus the 0.2 s lifetime; the stop action waits
    // until the last particle is gone.
    frames(4);
    EXPECT_FALSE(ps->gameObject().activeSelf());
    ps->gameObject().SetActive(true);
    frames(1);
    EXPECT_EQ(ps->particleCount(), 3);
}

TEST_F(ParticleTest, OverLifetimeModulesShapeTheDrawnParticles) {
    ParticleSystem* ps = makeSystem();
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color = Gradient({{Color::white(), 0.f}, {Color::white(), 1.f}}, {{1.f, 0.f}, {0.f, 1.f}});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = MinMaxCurve::Curve(1.f, AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    ps->velocityOverLifetime.enabled = true;
    ps->velocityOverLifetime.y = 2.f;
    ps->Emit(4);
    ps->Simulate(0.5f);
    // A lifetime velocity of 2 units a second for 0.5 s adds 1 unit, although the start speed is
    // zero.
    EXPECT_NEAR(ps->particles()[0].position.y, 1.f, 1e-4f);
    rs->renderFrame();
    auto& nb = static_cast<NullBackend&>(rs->backend());
    // At half life the particles are half faded and half sized but still visible: 4 quads of 2
    // triangles.
    EXPECT_EQ(nb.trianglesThisFrame(), 8);
    // Faded out completely at the end of life: nothing drawn.
    ps->Simulate(0.4999f);
    // At age 0.9999 the particles are still alive, so the empty frame comes from their alpha. The
    // new gradient makes it exactly zero, where the old one would leave a trace.
    ps->colorOverLifetime.color = Gradient({}, {{0.f, 0.f}, {0.f, 1.f}});
    rs->renderFrame();
    EXPECT_EQ(nb.trianglesThisFrame(), 0);
}

TEST_F(ParticleTest, FixedClockSystemsStepOnlyInTheFixedStep) {
    ParticleSystem* ps = makeSystem();
    ps->main.clock = SimulationClock::Fixed;
    ps->main.startLifetime = 0.1f;
    ps->Emit(1);
    engine->runFrames(1, 0.01f);  // no fixed step yet
    EXPECT_EQ(ps->particleCount(), 1);
    // 0.13 s in all, so the fixed steps have carried the particle past its 0.1 s lifetime.
    engine->runFrames(12, 0.01f);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleTest, NoiseDriftsEachParticleSmoothlyWithinItsStrength) {
    ParticleSystem* ps = makeSystem();
    ps->main.simulationSpace = SimulationSpace::World;
    // Far longer than the 3 s simulated, so no particle dies and index i means the same particle
    // throughout.
    ps->main.startLifetime = 100.f;
    ps->shape.enabled = false;
    EmitParams at;
    at.position = Vec2{0.f, 0.f};
    at.velocity = Vec2{0.f, 0.f};
    ps->Emit(at, 20);
    ps->noise.enabled = true;
    ps->noise.strength = 2.f;
    ps->noise.frequency = 1.f;
    const float dt = 0.05f;
    std::vector<Vec2> last(20, Vec2{});
    std::vector<Vec2> lastStep(20, Vec2{});
    bool apart = false;
    for (int k = 0; k < 60; ++k) {
        ps->Simulate(dt);
        for (size_t i = 0; i < 20; ++i) {
            const Vec2 step = ps->particles()[i].position - last[i];
            // Never faster than the strength along an axis, and no jump between steps.
            EXPECT_LE(std::abs(step.x), 2.f * dt + 1e-5f);
            EXPECT_LE(std::abs(step.y), 2.f * dt + 1e-5f);
            // The first step has no earlier one to compare with, as lastStep still holds zeros.
            if (k > 0) {
                EXPECT_LT((step - lastStep[i]).magnitude(), 0.6f * dt) << "particle " << i << " at step " << k;
            }
            lastStep[i] = step;
            last[i] = ps->particles()[i].position;
        }
    }
    // One particle more than 0.2 units from the first is enough to show that they do not all share
    // one path.
    for (size_t i = 1; i < 20; ++i) apart = apart || (last[i] - last[0]).magnitude() > 0.2f;
    EXPECT_TRUE(apart) << "each particle drifts its own way";
    EXPECT_GT(last[0].magnitude(), 0.05f) << "and the drift moves it";
}
