// Contact records from the physics feed the dust emitter and the sound player, as the block
// parts' contact handlers do: dust sized by the impact, one throttled impact sound.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <vector>

#include "content/services/ServiceContent.h"
#include "core/GroundImpactParticles.h"
#include "core/ServicesSettings.h"
#include "core/SoundManager.h"
#include "core/soundReceip.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

namespace {

constexpr int kGroundLayer = 8;

// What a block part does on contact: dust at the contact, an impact sound by the speed.
class BlockContact : public eng::Component {
public:
    std::shared_ptr<core::soundReceip> sounds;
    int dust = 0;
    float meanSize = 0.f;

    void OnCollisionEnter2D(const eng::Collision2D& collision) override {
        auto* ps = core::GroundImpactParticles::Instance->particleSystem();
        const int before = ps->particleCount();
        core::GroundImpactParticles::Emit(collision);
        dust = ps->particleCount() - before;
        float sum = 0.f;
        for (int i = before; i < ps->particleCount(); ++i) sum += ps->particles()[static_cast<size_t>(i)].startSize;
        meanSize = dust > 0 ? sum / dust : 0.f;
        if (core::SoundManager* s = core::SoundManager::Instance.get())
            s->playSound(sounds->pick(), collision.relativeVelocity.magnitude() / 40.f);
    }
};

class ContactEffects : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        backend = eng::audio::install(*engine, true).backendAs<eng::NullAudioBackend>();
        content::registerServiceContent(*engine);
        content::buildMatchServices();
        dust = core::GroundImpactParticles::Instance.get();
        ASSERT_TRUE(dust);
        dust->groundLayers = 1u << kGroundLayer;
        eng::Assets::Load<core::soundReceip>(std::string(core::ServicesSettings::ImpactSoundsAddress),
                                            [this](const eng::AssetResult<core::soundReceip>& r) { sounds = r.asset; });
        engine->runFrames(1, 1.f / 60.f);
        ASSERT_TRUE(sounds);
        ASSERT_FALSE(sounds->sounds.empty());

        eng::GameObject* ground = eng::GameObject::Create("ground");
        ground->setLayer(kGroundLayer);
        ground->transform().setPosition({0.f, -0.5f});
        ground->AddComponent<eng::BoxCollider2D>()->setSize({60.f, 1.f});
        backend->clearHistory();
    }
    // A 1 x 1 block of 10 kg just above the ground, moving down at the given speed.
    BlockContact* block(float x, float speed, int layer = 0) {
        eng::GameObject* go = eng::GameObject::Create("block");
        go->setLayer(layer);
        go->transform().setPosition({x, 0.55f});
        go->AddComponent<eng::BoxCollider2D>();
        auto* body = go->AddComponent<eng::RigidBody2D>();
        body->setMass(10.f);
        body->setVelocity({0.f, -speed});
        auto* contact = go->AddComponent<BlockContact>();
        contact->sounds = sounds;
        return contact;
    }

    eng::NullAudioBackend* backend = nullptr;
    core::GroundImpactParticles* dust = nullptr;
    std::shared_ptr<core::soundReceip> sounds;
};

TEST_F(ContactEffects, HarderImpactsThrowMoreAndBiggerDustAndOneSoundPlays) {
    BlockContact* hard = block(-10.f, 20.f);
    BlockContact* soft = block(10.f, 5.f);
    steps(10);
    ASSERT_GT(soft->dust, 0);
    EXPECT_GT(hard->dust, soft->dust);
    EXPECT_GT(hard->meanSize, soft->meanSize);
    // Every grain flies up, away from the ground.
    for (const auto& p : dust->particleSystem()->particles()) EXPECT_GT(p.velocity.y, 0.f);
    // Both contacts asked for a sound within one re-arm interval: one plays.
    EXPECT_EQ(backend->history().size(), 1u);
}

TEST_F(ContactEffects, ContactsOffTheGroundLayersRaiseNoDust) {
    dust->groundLayers = 1u << 3;
    BlockContact* b = block(0.f, 20.f);
    steps(10);
    EXPECT_EQ(b->dust, 0);
    EXPECT_EQ(dust->particleSystem()->particleCount(), 0);
}

}  // namespace
