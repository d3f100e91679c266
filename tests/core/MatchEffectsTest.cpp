// The shared match effects: the hit-effect pool, the dust law and the throttled sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/services/ServiceContent.h"
#include "core/GroundImpactParticles.h"
#include "core/SoundManager.h"
#include "core/cam.h"
#include "core/particleManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineFixture.h"

namespace {

using core::GroundImpactParticles;
using eng::Vec2;

// ---- Hit effects --------------------------------------------------------------------------------

class HitEffects : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine->templates().registerTemplate("test/hit", [] {
            eng::GameObject* go = eng::GameObject::Create("hit");
            go->AddComponent<eng::render::ParticleSystem>();
            return go;
        });
        pool = eng::GameObject::Create("particleManager")->AddComponent<core::particleManager>();
        pool->prefabParticle = "test/hit";
        pool->numParticle = 2;
        steps(1);  // Start builds the pool
    }
    eng::render::ParticleSystem* system(int i) { return pool->ps[static_cast<size_t>(i)].get(); }
    void wait() { steps(3); }  // past the 0.04 s busy time

    core::particleManager* pool = nullptr;
};

TEST_F(HitEffects, StrengthSetsSpeedAndLifetimeAndWeakHitsPlayNothing) {
    ASSERT_TRUE(pool->isReady());
    ASSERT_EQ(pool->ps.size(), 2u);
    EXPECT_FALSE(system(0)->gameObject().activeSelf());

    pool->hitpsActivateAtPos(1, 2, 4.99f);
    EXPECT_FALSE(system(0)->gameObject().activeSelf());

    struct Case {
        float strength, speed, lifetime;
    };
    for (Case c : {Case{5.f, 5.f, 0.125f}, Case{9.f, 6.3f, 0.1575f}, Case{100.f, 7.f, 0.175f}}) {
        SCOPED_TRACE(c.strength);
        system(0)->gameObject().SetActive(false);
        pool->hitpsActivateAtPos(1, 2, c.strength);
        ASSERT_TRUE(system(0)->gameObject().activeSelf());
        EXPECT_EQ(system(0)->transform().position(), Vec2(1, 2));
        EXPECT_NEAR(system(0)->main.startSpeed.constant(), c.speed, 1e-5f);
        EXPECT_NEAR(system(0)->main.startLifetime.constant(), c.lifetime, 1e-6f);
        wait();
    }
}

TEST_F(HitEffects, ASecondHitWithinTheBusyTimeIsDroppedAndAFullPoolStartsNoWait) {
    pool->hitpsActivateAtPos(0, 0, 6);
    pool->hitpsActivateAtPos(5, 5, 6);
    EXPECT_FALSE(system(1)->gameObject().activeSelf());
    wait();
    pool->hitpsActivateAtPos(5, 5, 6);
    EXPECT_TRUE(system(1)->gameObject().activeSelf());
    wait();
    // Both effects still play: nothing happens and the pool stays ready.
    pool->hitpsActivateAtPos(0, 0, 6);
    EXPECT_TRUE(pool->isReady());
}

TEST(HitEffectTemplate, APlayedEffectSwitchesItselfOffWhenDoneSoThePoolCanReuseIt) {
    eng::Engine engine;
    eng::render::RenderOptions o;
    o.backend = eng::render::RenderOptions::Backend::Null;
    eng::render::install(engine, o);
    content::registerServiceContent(engine);
    auto* pool = eng::GameObject::Create("particleManager")->AddComponent<core::particleManager>();
    pool->numParticle = 1;
    engine.runFixedSteps(1);
    ASSERT_EQ(pool->ps.size(), 1u);
    eng::render::ParticleSystem* effect = pool->ps[0].get();
    pool->hitpsActivateAtPos(0, 0, 8);
    engine.runFrames(2, 1.f / 60.f);
    EXPECT_GT(effect->particleCount(), 0);
    engine.runSeconds(1.f, 1.f / 60.f);
    EXPECT_FALSE(effect->gameObject().activeSelf());
    pool->hitpsActivateAtPos(0, 0, 8);
    EXPECT_TRUE(effect->gameObject().activeSelf());
}

// ---- Dust -----------------------------------------------------------------------------------------

class Dust : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::GameObject* go = eng::GameObject::Create("dust");
        ps = go->AddComponent<eng::render::ParticleSystem>();
        dust = go->AddComponent<GroundImpactParticles>();
    }
    // A body falling straight onto the ground at the given speed, as its contact record says:
    // the normal points up from the ground, the ground moves up relative to the body. No mass.
    int impact(float speed, float size = 4.f) {
        return dust->EmitContact({0, 0}, {0, 1}, {0, speed}, nullptr, size, 1.f, dust->debrisColorA,
                                 dust->debrisColorB);
    }

    eng::render::ParticleSystem* ps = nullptr;
    GroundImpactParticles* dust = nullptr;
};

TEST_F(Dust, TheEmitterSetsItsParticleSystemUpForHandEmission) {
    EXPECT_EQ(GroundImpactParticles::Instance.get(), dust);
    EXPECT_FALSE(ps->emission.enabled);
    EXPECT_FALSE(ps->main.looping);
    EXPECT_EQ(ps->main.maxParticles, 240);
    EXPECT_FLOAT_EQ(ps->main.gravityModifier, 2.2f);
    EXPECT_EQ(ps->sortingOrder(), 10);
    ASSERT_TRUE(ps->material());
    EXPECT_EQ(ps->material()->mainTexture, dust->generatedTexture());

    // The soft texture: faint in the middle, clear at the corners.
    auto tex = GroundImpactParticles::makeParticleTexture(0.7f);
    ASSERT_EQ(tex->width(), 32);
    EXPECT_EQ(tex->GetPixel(16, 16).a, 39);  // (1 - t(0.044)) × 0.154 × 255
    EXPECT_EQ(tex->GetPixel(0, 0).a, 0);
    EXPECT_EQ(tex->GetPixel(16, 16).r, 255);

    // A second emitter stays disabled; the first keeps the instance.
    eng::GameObject* other = eng::GameObject::Create("dust 2");
    other->AddComponent<eng::render::ParticleSystem>();
    auto* second = other->AddComponent<GroundImpactParticles>();
    EXPECT_FALSE(second->enabled());
    EXPECT_EQ(GroundImpactParticles::Instance.get(), dust);
}

TEST_F(Dust, CountAndSizeFollowTheImpactSpeed) {
    struct Case {
        float speed, size;
        int count;
    };
    // Below the minimum nothing; at it the minimum count; the count grows with the speed and
    // the size (16.5 with size 4: h = 0.5 × 0.825, 2 + 16 h = 8.6) and never passes the maximum.
    for (Case c : {Case{2.4f, 4.f, 0}, Case{2.5f, 4.f, 2}, Case{16.5f, 4.f, 9}, Case{1000.f, 4.f, 15},
                   Case{1e6f, 1e6f, 18}}) {
        SCOPED_TRACE(c.speed);
        ps->Clear();
        EXPECT_EQ(impact(c.speed, c.size), c.count);
        EXPECT_EQ(ps->particleCount(), c.count);
    }

    auto at = dust->plan(16.5f, 4.f, 240);
    EXPECT_FLOAT_EQ(at.sizeFactor, 0.5f);
    EXPECT_FLOAT_EQ(at.speedFactor, 0.5f);
    EXPECT_NEAR(at.baseSize, 0.08f + 0.5f * 0.37f, 1e-6f);
    EXPECT_NEAR(at.launchSpeed, 1.5f + 0.5f * 7.5f, 1e-6f);
    EXPECT_NEAR(at.scatter, 0.8f, 1e-6f);
    ps->Clear();
    impact(16.5f);
    for (const auto& p : ps->particles()) {
        EXPECT_GE(p.startSize, at.baseSize * 0.65f - 1e-6f);
        EXPECT_LE(p.startSize, at.baseSize * 1.25f + 1e-6f);
        EXPECT_GE(p.startLifetime, 0.25f);
        EXPECT_LE(p.startLifetime, 0.65f);
        EXPECT_LE(p.velocity.magnitude(), 12.f + 1e-4f);
        EXPECT_LE(std::fabs(p.position.x), 0.8f + 1e-5f);
        EXPECT_NEAR(p.position.y, -0.015f, 1e-6f);
        // Thrown back up, away from the surface.
        EXPECT_GT(p.velocity.y, 0.f);
    }
    // Bigger impacts make bigger dust.
    EXPECT_GT(dust->plan(40.f, 4.f, 240).baseSize, dust->plan(5.f, 4.f, 240).baseSize);
    EXPECT_GT(dust->plan(10.f, 8.f, 240).baseSize, dust->plan(10.f, 1.f, 240).baseSize);
}

TEST_F(Dust, TheBudgetMassAndScaleBoundTheSpray) {
    // One free place in the budget: exactly one particle, then none.
    for (int i = 0; i < 239; ++i) ps->Emit({}, 1);
    ASSERT_EQ(ps->particleCount(), 239);
    EXPECT_EQ(impact(1000.f), 1);
    EXPECT_EQ(impact(1000.f), 0);

    EXPECT_FLOAT_EQ(dust->massFactor(10.f), 1.f);
    EXPECT_FLOAT_EQ(dust->massFactor(160.f), 1.8f);
    EXPECT_FLOAT_EQ(dust->massFactor(0.1f), 0.55f);
    EXPECT_NEAR(dust->massFactor(20.f), std::pow(2.f, 0.25f), 1e-6f);

    ps->Clear();
    // A heavy body lifts a weak impact over the minimum; a scale of 0.5 brings it back under.
    const float heavy = 100.f;
    EXPECT_GT(dust->EmitContact({0, 0}, {0, 1}, {0, -2.f}, &heavy, 1.f, 1.f, eng::Color::red(), eng::Color::red()), 0);
    EXPECT_EQ(ps->particles().front().startColor, eng::Color32::From(eng::Color::red()));
    EXPECT_EQ(dust->EmitContact({0, 0}, {0, 1}, {0, -2.f}, &heavy, 1.f, 0.5f, eng::Color::red(), eng::Color::red()), 0);
}

TEST_F(Dust, TheNormalIsTurnedTowardTheIncomingSideAndAZeroOneIsUp) {
    EXPECT_EQ(GroundImpactParticles::facingNormal({0, 0}, {0, -3}), Vec2(0, 1));
    EXPECT_EQ(GroundImpactParticles::facingNormal({0, -2}, {0, -3}), Vec2(0, 1));
    EXPECT_FLOAT_EQ(GroundImpactParticles::impactSpeed({0, 1}, {0, -3}), 3.f);
    EXPECT_FLOAT_EQ(GroundImpactParticles::impactSpeed({0, 1}, {0, 3}), 0.f);
    EXPECT_FLOAT_EQ(GroundImpactParticles::objectSize(2.f, 8.f), 4.f);
    EXPECT_FLOAT_EQ(GroundImpactParticles::objectSize(0.f, 3.f), 0.1f);
    // A disabled emitter is silent.
    dust->setEnabled(false);
    EXPECT_EQ(impact(50.f), 0);
}

// ---- Sounds ---------------------------------------------------------------------------------------

class Sounds : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend = eng::audio::install(*engine, true).backendAs<eng::NullAudioBackend>();
        ASSERT_TRUE(backend);
        eng::GameObject* camObj = eng::GameObject::Create("camera");
        camera = camObj->AddComponent<core::cam>();
        camera->setEnabled(false);  // the zoom is set by hand here
        camera->orthographicSize = 6.f;
        eng::GameObject* go = eng::GameObject::Create("SoundManager");
        go->AddComponent<eng::AudioSource>();
        sounds = go->AddComponent<core::SoundManager>();
        EXPECT_EQ(sounds->cam.get(), camera);
        clipA = eng::AudioClip::FromFloat("a", std::vector<float>(441, 0.1f));
        clipB = eng::AudioClip::FromFloat("b", std::vector<float>(441, 0.1f));
    }

    eng::NullAudioBackend* backend = nullptr;
    core::cam* camera = nullptr;
    core::SoundManager* sounds = nullptr;
    std::shared_ptr<eng::AudioClip> clipA, clipB;
};

TEST_F(Sounds, RequestsBeforeAStepPlayTheFirstClipOnceWithAFifthOfEachLaterVolume) {
    struct Case {
        float zoom, volume;
    };
    for (Case c : {Case{6.f, 0.7f}, Case{13.f, 0.35f}}) {
        SCOPED_TRACE(c.zoom);
        backend->clearHistory();
        camera->orthographicSize = c.zoom;
        sounds->playSound(clipA, 0.5f);
        sounds->playSound(clipB, 0.5f);
        sounds->playSound(clipB, 0.5f);
        steps(1);
        ASSERT_EQ(backend->history().size(), 1u);
        EXPECT_EQ(backend->history()[0].clip, "a");
        EXPECT_NEAR(backend->history()[0].volume, c.volume, 1e-5f);
        EXPECT_FALSE(sounds->enabled());
        EXPECT_FLOAT_EQ(sounds->pendingVolume(), 0.f);
        steps(15);  // re-armed after 0.3 s
        EXPECT_TRUE(sounds->readySound);
    }
}

TEST_F(Sounds, AtMostOneEffectPlaysPerReArmInterval) {
    // A request every physics step for 0.8 s: one effect at 0, 0.3 and 0.6 s. The requests
    // between two effects add a fifth of their volume each, so the later effects are louder.
    for (int i = 0; i < 40; ++i) {
        sounds->playSound(clipA, 0.1f);
        steps(1);
    }
    ASSERT_EQ(backend->history().size(), 3u);
    EXPECT_NEAR(backend->history()[0].volume, 0.1f, 1e-5f);
    // The first request after an effect starts the sum at 0.1; each later one adds 0.02.
    EXPECT_NEAR(backend->history()[1].volume, 0.1f + 14 * 0.02f, 0.021f);
    EXPECT_GT(backend->history()[1].volume, backend->history()[0].volume);
}

TEST_F(Sounds, ARequestWhileNotReadyIsNeverPlayedOnItsOwn) {
    sounds->playSound(clipA, 0.5f);
    steps(1);
    sounds->playSound(clipB, 0.5f);  // not ready: only adds to the pending volume
    steps(30);
    ASSERT_EQ(backend->history().size(), 1u);
    EXPECT_EQ(backend->history()[0].clip, "a");
    // Without a camera the zoom does not lower the volume.
    eng::Destroy(&camera->gameObject());
    steps(1);
    EXPECT_FLOAT_EQ(sounds->zoomFactor(), 1.f);
}

}  // namespace
