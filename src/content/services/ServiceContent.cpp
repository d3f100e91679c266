/*
 * Registers factories for the shared effects, placeholder pictures, character previews and contact
 * sounds, and makes the scene objects that carry the shared managers. Registration hands over
 * functions that make each thing, while the build functions create their objects at once. The
 * icon, character and sound helpers pass over an address that is already registered, so content
 * that should win over them has to be registered first.
 */
#include "content/services/ServiceContent.h"

#include <memory>
#include <string>

#include "content/SoundRecipes.h"
#include "content/SoundSynth.h"
#include "content/services/PlaceholderArt.h"
#include "content/services/PlaceholderPreview.h"
#include "content/weapons/WeaponContent.h"
#include "core/CharIconKind.h"
#include "core/CharIconManager.h"
#include "core/CharacterKind.h"
#include "core/GroundImpactParticles.h"
#include "core/KindAddresses.h"
#include "core/ServicesSettings.h"
#include "core/SoundManager.h"
#include "core/WeaponId.h"
#include "core/charManager.h"
#include "core/laserManager.h"
#include "core/particleManager.h"
#include "core/powerUpManager.h"
#include "core/soundReceip.h"
#include "core/spriteManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/elementManager.h"

namespace content {

namespace {

using eng::render::SpritePtr;

// One-shots the match's sound source makes room for (hits of four fighters in a brawl).
constexpr int kMatchOneShots = 256;

// The pooled hit effect: a quick burst of sparks that switches its object off when done.
eng::GameObject* buildHitEffect() {
    eng::GameObject* go = eng::GameObject::Create("hit effect");
    auto* ps = go->AddComponent<eng::render::ParticleSystem>();
    ps->main.looping = false;
    ps->main.duration = 0.2f;
    ps->main.startSize = eng::render::MinMaxCurve(0.12f, 0.3f);
    ps->main.startColor = eng::render::MinMaxGradient(eng::Color(1.f, 0.95f, 0.6f), eng::Color(1.f, 0.6f, 0.2f));
    // Sparks already in flight stay where they are in the world if the effect's object is moved.
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    ps->main.stopAction = eng::render::StopAction::Disable;
    ps->main.maxParticles = 24;
    ps->emission.rateOverTime = 0.f;
    // The steady rate is zero, so this burst at time zero is the only source of sparks. Its 10 to
    // 14 sparks stay below the limit of 24.
    ps->emission.bursts = {eng::render::Burst{0.f, 10, 14, 1, 0.01f, 1.f}};
    ps->shape.shapeType = eng::render::ShapeType::Circle;
    ps->shape.radius = 0.1f;
    ps->sizeOverLifetime.enabled = true;
    // The curve falls from 1 to 0 over a spark's life, so sparks shrink to nothing instead of
    // vanishing at full size.
    ps->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    ps->setSortingLayerName(std::string(core::ServicesSettings::DustSortingLayer));
    return go;
}

// The index counts skipped addresses too, so an entry's hue depends on its place in the whole list
// and does not shift when another entry already has its own picture.
void registerSprites(eng::AssetRegistry& assets, const std::vector<std::string>& addresses,
                     SpritePtr (*paint)(int, int)) {
    const int n = static_cast<int>(addresses.size());
    for (int i = 0; i < n; ++i) {
        if (assets.isRegistered(addresses[static_cast<size_t>(i)])) continue;
        // The painter, index and count are captured by value because the factory can run after
        // this loop has ended.
        assets.registerAsset<eng::render::Sprite>(addresses[static_cast<size_t>(i)], [paint, i, n] { return paint(i, n); });
    }
}

// One index picks both the address and the name, so characterTemplates and CharacterKindNames must
// keep the same order, with a name for each address.
void registerCharacterPlaceholders(eng::AssetRegistry& assets) {
    const auto addresses = core::KindAddresses::characterTemplates();
    const int n = static_cast<int>(addresses.size());
    for (int i = 0; i < n; ++i) {
        const std::string& address = addresses[static_cast<size_t>(i)];
        if (assets.isRegistered(address)) continue;
        const std::string label(core::CharacterKindNames[static_cast<size_t>(i)]);
        assets.registerAsset<eng::TemplateAsset>(address, [label, i, n] {
            auto t = std::make_shared<eng::TemplateAsset>();
            t->name = "placeholder " + label;
            // There are two stages: the outer function makes the template asset, and this inner
            // one makes a new preview object on each call. The label is copied into both, so
            // neither depends on the loop's variables.
            t->build = [label, i, n] {
                eng::GameObject* go = eng::GameObject::Create("preview " + label);
                go->AddComponent<eng::render::SpriteRenderer>(PlaceholderArt::tile(i, n));
                // The tile is one unit across, so this scale shows it two units wide.
                go->transform().setLocalScale({2.f, 2.f});
                go->AddComponent<PlaceholderPreview>();
                return go;
            };
            return t;
        });
    }
}

void registerSoundLists(eng::AssetRegistry& assets) {
    using W = SoundRecipes::HitWeight;
    // Takes the weights by value and copies them into the factory, which makes one clip for each
    // weight in the order given. The address is turned into an owned string for the registry.
    auto list = [&assets](std::string_view address, std::vector<W> weights) {
        if (assets.isRegistered(std::string(address))) return;
        assets.registerAsset<core::soundReceip>(std::string(address), [weights] {
            auto r = std::make_shared<core::soundReceip>();
            for (W w : weights) r->sounds.push_back(SoundSynth::makeDeferredClip(SoundRecipes::hit(w)));
            return r;
        });
    };
    // Medium is in both lists, so the ordinary and the heavy sounds overlap in strength.
    list(core::ServicesSettings::ImpactSoundsAddress, {W::Light, W::Medium});
    list(core::ServicesSettings::HeavyImpactSoundsAddress, {W::Medium, W::Heavy});
}

}  // namespace

// The placeholder helpers keep whatever is already at their addresses, but the hit effect is
// registered here without such a check.
void registerServiceContent(eng::Engine& engine) {
    engine.templates().registerTemplate(std::string(core::ServicesSettings::HitEffectTemplate), buildHitEffect);
    eng::AssetRegistry& assets = eng::Assets::registry();
    registerSprites(assets, core::KindAddresses::charIcons(), &PlaceholderArt::tile);
    registerCharacterPlaceholders(assets);
    // The weapons, their pick-up items and weapon sprites.
    registerWeapons(engine);
    registerSoundLists(assets);
}

// Each call creates a new set of objects and does not look for earlier ones.
void buildMatchServices() {
    eng::GameObject* effects = eng::GameObject::Create("particleManager");
    effects->AddComponent<core::particleManager>();

    eng::GameObject* dust = eng::GameObject::Create("GroundImpactParticles");
    dust->AddComponent<eng::render::ParticleSystem>();
    dust->AddComponent<core::GroundImpactParticles>();

    eng::GameObject* sound = eng::GameObject::Create("SoundManager");
    // Every fighter's hits sound through this one source.
    sound->AddComponent<eng::AudioSource>()->reserveOneShots(kMatchOneShots);
    // The audio source is added first, so it is already on the object when the manager joins it.
    // The dust object above follows the same order with its particle system.
    sound->AddComponent<core::SoundManager>();

    eng::GameObject::Create("laserManager")->AddComponent<core::laserManager>();
    eng::GameObject::Create("powerUpManager")->AddComponent<core::powerUpManager>();
    eng::GameObject::Create("elementManager")->AddComponent<weapons::elementManager>();
}

void buildIconLoaders() {
    eng::GameObject::Create("CharIconManager")->AddComponent<core::CharIconManager>();
    eng::GameObject::Create("spriteManager")->AddComponent<core::spriteManager>();
}

// Goes through buildIconLoaders, so a loader added there reaches both its direct callers and the
// menu.
void buildMenuLoaders() {
    eng::GameObject::Create("charManager")->AddComponent<core::charManager>();
    buildIconLoaders();
}

}  // namespace content
