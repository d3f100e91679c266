#pragma once
// Thrown weapons on the weapon fixture: a floating two-handed fighter (no gravity), weapons taken
// into hand 1 as an item gives them, a clock stepped in small frames so the throw's short delays
// can be told apart, the match's shared effects source (to hear the weapons go off) and the
// engine's seeded random source.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/SoundLibrary.h"
#include "core/SoundManager.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Random.h"
#include "weapons/GunTestFixture.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace weapon_tests {

class ThrownTest : public GunTest {
protected:
    // Frames this short resolve the 0.02 s between arming and launch.
    static constexpr float kFine = 1.f / 240.f;

    void SetUp() override {
        GunTest::SetUp();
        eng::Random::InitState(7);
        eng::audio::install(*engine, true);
        content::registerSounds(eng::Assets::registry());
        eng::GameObject* go = eng::GameObject::Create("SoundManager");
        sounds = go->AddComponent<core::SoundManager>();
        sounds->sfxSource = go->AddComponent<eng::AudioSource>();
        std::vector<float> samples(static_cast<size_t>(eng::AudioClip::kDefaultFrequency), 0.2f);
        boom = eng::AudioClip::FromFloat("boom", std::move(samples));
        steps(1);
    }

    // A thrown weapon of the kind in the fighter's hand 1, its explosion sound the test's own.
    template <class W>
    W* held(core::WeaponId kind, TwoHandFighter* f, const std::function<void(W&)>& tune = {}) {
        return armed<W>(kind, f, [this, &tune](W& w) {
            w.explodeSFX = boom;
            if (tune) tune(w);
        });
    }

    // Plays fine frames until `t` seconds have passed since `since`.
    void until(float since, float t) {
        while (engine->clock().now() - since < t - 1e-5f) engine->runFrames(1, kFine);
    }
    float now() const { return static_cast<float>(engine->clock().now()); }
    int booms() const { return sounds->sfxSource->oneShotsPlaying(); }
    size_t pendingCalls() { return engine->timers().size(); }

    core::SoundManager* sounds = nullptr;
    std::shared_ptr<eng::AudioClip> boom;
};

}  // namespace weapon_tests
