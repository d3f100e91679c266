/*
 * Assembles the reward pop-up and hands its parts to an InGameReward component. The holder made
 * here carries that component and is also its content; the rays and the glow hang under it, while
 * the sparks are a particle system in the world and hang on the main camera instead. Rays, glow
 * and sparks are built switched off. No card is made here: the component gets a builder to call
 * for them, and the fanfares are added as their loads succeed.
 */
#include "content/match/UnlockPopUp.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/SoundAddresses.h"
#include "content/menu/MenuArt.h"
#include "content/menu/RewardCardTemplate.h"
#include "core/ServicesSettings.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "menus/InGameReward.h"
#include "menus/ItemExp_UI.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::ShapePainter;
using eng::ui::RectTransform;

// Where the cards stand: above the end screen's band, a little over the middle.
constexpr Vec2 kContentAt{0.f, 40.f};
constexpr Vec2 kContentSize{760.f, 320.f};
constexpr Vec2 kLightsSize{620.f, 620.f};
constexpr Vec2 kGlowSize{360.f, 360.f};
constexpr int kRays = 14;
const Color kRayColour{1.f, 0.93f, 0.55f, 0.55f};
const Color kGlowColour{1.f, 0.95f, 0.7f, 0.85f};
constexpr int kSparks = 40;

// Painted when the pop-up first shows.
eng::render::SpritePtr paintRays() {
    constexpr int n = 256;
    return eng::render::ShapePainter::DeferredSprite(n, n, 100.f, [](ShapePainter& p) {
        const Vec2 c{n * 0.5f, n * 0.5f};
        const float r = n * 0.5f;
        const auto paint = eng::render::Paint::radial(c, r, Color::white(), Color::white().withAlpha(0.f));
        for (int i = 0; i < kRays; ++i) {
            const float a = 2.f * std::numbers::pi_v<float> * static_cast<float>(i) / kRays;
            // Half a ray's angle: rays start every 360 / 14 = 25.7 degrees and w is about 7.1, so
            // a ray is 14.1 degrees wide with a gap of 11.6. With a factor of 1 in place of 0.55,
            // neighbours would touch.
            const float w = std::numbers::pi_v<float> / kRays * 0.55f;
            p.fillPolygon({c, c + Vec2{std::cos(a - w), std::sin(a - w)} * r, c + Vec2{std::cos(a + w), std::sin(a + w)} * r},
                          paint);
        }
    });
}

eng::render::SpritePtr paintGlow() {
    constexpr int n = 128;
    return eng::render::ShapePainter::DeferredSprite(n, n, 100.f, [](ShapePainter& p) {
        const Vec2 c{n * 0.5f, n * 0.5f};
        p.fillCircle(c, n * 0.5f, eng::render::Paint::radial(c, n * 0.5f, Color::white(), Color::white().withAlpha(0.f)));
    });
}

eng::GameObject* image(eng::Transform* parent, const char* name, Vec2 size, eng::render::SpritePtr sprite, Color c) {
    eng::GameObject* go = eng::ui::UiFactory::CreateImage(parent, name, size, c);
    auto* im = go->GetComponent<eng::ui::Image>();
    im->sprite = std::move(sprite);
    // The decoration must not take touches meant for what lies under it.
    im->raycastTarget = false;
    go->SetActive(false);
    return go;
}

// Sparks flying out from the middle of the view once, over the field.
eng::GameObject* buildSparks() {
    eng::render::Camera* view = eng::render::Camera::main();
    // The main camera must exist by now if the sparks are to follow the view. Without one the
    // object has no parent, and its offset (0, 2) counts from the world's origin.
    eng::GameObject* go = eng::GameObject::Create("RewardSparks", view ? &view->transform() : nullptr);
    auto* ps = go->AddComponent<eng::render::ParticleSystem>();
    ps->main.looping = false;
    ps->main.duration = 1.f;
    ps->main.startLifetime = eng::render::MinMaxCurve(0.6f, 1.2f);
    ps->main.startSpeed = eng::render::MinMaxCurve(4.f, 9.f);
    ps->main.startSize = eng::render::MinMaxCurve(0.15f, 0.4f);
    ps->main.startColor = eng::render::MinMaxGradient(Color(1.f, 0.95f, 0.5f), Color(1.f, 0.6f, 0.9f));
    ps->main.gravityModifier = 0.4f;
    // Sparks already flying keep their place in the world if the camera moves.
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    ps->main.maxParticles = kSparks;
    // With no steady flow, the sparks come from the one burst at time 0. The burst and
    // maxParticles share kSparks, so the limit never cuts the burst short.
    ps->emission.rateOverTime = 0.f;
    ps->emission.bursts = {eng::render::Burst{0.f, kSparks, kSparks, 1, 0.01f, 1.f}};
    ps->shape.shapeType = eng::render::ShapeType::Circle;
    ps->shape.radius = 0.5f;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    ps->setSortingLayerName(std::string(core::ServicesSettings::DustSortingLayer));
    go->transform().setLocalPosition({0.f, 2.f});
    go->SetActive(false);
    return go;
}

}  // namespace

void buildUnlockPopUp(eng::Transform* canvasRoot, MenuArt& art) {
    eng::GameObject* holder = eng::GameObject::Create("InGameReward", canvasRoot, true);
    RectTransform* hr = RectTransform::Of(holder);
    hr->setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    hr->setSizeDelta(kContentSize);
    hr->setAnchoredPosition(kContentAt);
    auto* popup = holder->AddComponent<menus::InGameReward>();
    popup->content = holder;
    popup->lights = image(&holder->transform(), "lights", kLightsSize, paintRays(), kRayColour);
    popup->glow = image(&holder->transform(), "glow", kGlowSize, paintGlow(), kGlowColour);
    popup->particle = buildSparks();

    // The reward track's card, hung by its centre; its icon stays empty until its sprite comes.
    eng::TemplateRegistry::Builder card = RewardCardTemplate::make(art);
    // The builder is copied into the lambda, which is called after this function has returned. It
    // must give an object; a missing RectTransform, ItemExp_UI or icon only skips that step.
    popup->prefabItem = [card] {
        eng::GameObject* root = card();
        if (RectTransform* rt = RectTransform::Of(root)) rt->setAnchorsAndPivot({0.5f, 0.5f}, {0.5f, 0.5f});
        if (auto* c = root->GetComponent<menus::ItemExp_UI>())
            if (eng::ui::Image* icon = c->iconImage.get()) icon->sprite = nullptr;
        return root;
    };

    // Clips join the list when their loads call back, so do not rely on their order. A failed load
    // leaves the list shorter, even empty.
    for (const char* address : {SoundAddresses::kRewardFanfareA, SoundAddresses::kRewardFanfareB})
        eng::Assets::Load<eng::AudioClip>(address, popup, [popup](const eng::AssetResult<eng::AudioClip>& r) {
            if (r.succeeded()) popup->sfx_Reward.push_back(r.asset);
        });
}

}  // namespace content
