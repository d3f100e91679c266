#include "content/weapons/BeamWeapons.h"

#include <string>

#include "body/BodySettings.h"
#include "content/SoundAddresses.h"
#include "content/weapons/ArtCanvas.h"
#include "content/weapons/GunArt.h"
#include "content/weapons/GunParts.h"
#include "content/weapons/PickupTable.h"
#include "core/PhysicsLayers.h"
#include "core/WeaponId.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/beams/laserCannon.h"

namespace content {

namespace BeamWeapons {

namespace {

using eng::Color;
using GunParts::SortingOrder;

const std::string kEffectsLayer = "Effects";
constexpr int kEffectsOrder = 30;
constexpr float kTipRadius = 0.4f;

const Color kCannonBody{0.28f, 0.3f, 0.36f};
const Color kCannonBeam{1.f, 0.25f, 0.2f};

// Tuned by play: the beam shoves a fighter's part across the field over its two seconds, and a
// shooter holding the stick down is carried back along it.
constexpr float kCannonPushMax = 700.f;
constexpr float kCannonKnockback = -120.f;

Color withAlpha(const Color& c, float a) { return {c.r, c.g, c.b, a}; }

// The first segment meets the ground, the buildings, loose weapons and every side's fighters and
// weapons (the owner's side is taken out at attach); reflections meet everything.
uint32_t beamMask() {
    uint32_t mask = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::Building) |
                    eng::LayerMask::Bit(core::PhysicsLayers::DroppedWeapon);
    for (int t = 0; t < 4; ++t)
        mask |= eng::LayerMask::Bit(core::PhysicsLayers::TeamFighter[t]) | eng::LayerMask::Bit(core::PhysicsLayers::TeamWeapon[t]);
    return mask;
}

eng::render::SpritePtr cannonPicture() {
    ArtCanvas c(-0.4f, 0.4f, -1.4f, 0.8f);
    const Color outline = darker(kCannonBody, 0.3f);
    // The grip round the hinge, the housing with its cell, the wide barrel and its emitter ring.
    c.p.fillRoundedBox(c.box(-0.14f, 0.1f, 0.14f, 0.7f), 4.f, outline);
    c.p.fillRoundedBox(c.box(-0.1f, 0.14f, 0.1f, 0.62f), 3.f, darker(kCannonBody, 0.6f));
    c.p.fillRoundedBox(c.box(-0.3f, -0.5f, 0.3f, 0.25f), 6.f, outline);
    c.p.fillRoundedBox(c.box(-0.26f, -0.46f, 0.26f, 0.21f), 5.f, kCannonBody);
    c.p.fillRoundedBox(c.box(-0.12f, -0.3f, 0.12f, 0.1f), 4.f, kCannonBeam);
    c.p.fillRect(c.box(-0.2f, -1.2f, 0.2f, -0.5f), outline);
    c.p.fillRect(c.box(-0.16f, -1.16f, 0.16f, -0.5f), lighter(kCannonBody, 0.15f));
    for (float y : {-0.7f, -0.9f}) c.p.fillRect(c.box(-0.22f, y, 0.22f, y + 0.06f), darker(kCannonBody, 0.45f));
    c.p.fillRoundedBox(c.box(-0.26f, -1.35f, 0.26f, -1.18f), 4.f, outline);
    c.p.fillEllipse(c.at(0.f, -1.27f), {0.14f * ArtCanvas::Ppu, 0.05f * ArtCanvas::Ppu}, kCannonBeam);
    return c.sprite();
}

eng::render::LineRenderer* beamLine(eng::GameObject& weapon, const Color& beam) {
    eng::GameObject* go = eng::GameObject::Create("laserLine", &weapon.transform());
    auto* line = go->AddComponent<eng::render::LineRenderer>();
    line->setPositionCount(LinePositions);
    // Flat: the cannon sets the width through the multiplier.
    line->setWidth(1.f, 1.f);
    line->setUseWorldSpace(true);
    line->setColors(Color(1.f, 0.95f, 0.9f, 1.f), withAlpha(beam, 0.9f));
    line->setSortingLayerName(kEffectsLayer);
    line->setSortingOrder(kEffectsOrder);
    go->SetActive(false);
    return line;
}

// The beam's burning end: a glow and sparks round a trigger circle that starts with the striking
// tag (the cannon switches it to the beam-damage tag every few steps). Its own object.
eng::GameObject* beamTip(const Color& beam, eng::render::ParticleSystem** particles) {
    eng::GameObject* go = eng::GameObject::Create("laserTip");
    go->setTag(std::string(body::BodySettings::DamageTag));
    auto* glow = go->AddComponent<eng::render::SpriteRenderer>(GunArt::glow());
    glow->setColor(withAlpha(beam, 1.f));
    glow->setSortingLayerName(kEffectsLayer);
    glow->setSortingOrder(kEffectsOrder + 1);
    go->transform().setLocalScale({1.4f, 1.4f});
    auto* trigger = go->AddComponent<eng::CircleCollider2D>();
    trigger->setRadius(kTipRadius / 1.4f);
    trigger->setIsTrigger(true);
    eng::GameObject* sparks = eng::GameObject::Create("psExp", &go->transform());
    auto* ps = sparks->AddComponent<eng::render::ParticleSystem>();
    ps->main.looping = true;
    ps->main.startLifetime = eng::render::MinMaxCurve(0.1f, 0.25f);
    ps->main.startSpeed = eng::render::MinMaxCurve(1.f, 4.f);
    ps->main.startSize = eng::render::MinMaxCurve(1.f, 2.f);
    ps->main.startColor = eng::render::MinMaxGradient(Color(1.f, 1.f, 1.f, 0.9f), withAlpha(beam, 0.6f));
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    ps->main.maxParticles = 24;
    ps->emission.rateOverTime = 40.f;
    ps->shape.shapeType = eng::render::ShapeType::Circle;
    ps->shape.radius = 0.1f;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(0.25f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    ps->setSortingLayerName(kEffectsLayer);
    ps->setSortingOrder(kEffectsOrder + 2);
    *particles = ps;
    go->SetActive(false);
    return go;
}

// Rises fast, holds and fades at the end of the beam's life.
eng::render::AnimationCurve beamCurve() {
    eng::render::AnimationCurve curve({{0.f, 0.2f}, {0.1f, 1.f}, {0.85f, 1.f}, {1.f, 0.f}});
    curve.SetLinearTangents();
    return curve;
}

}  // namespace

eng::GameObject* buildLaserCannon() {
    eng::GameObject* go = GunParts::gunObject(core::WeaponId::laser, Mass, {0.5f, 1.9f}, {0.f, -0.3f});
    eng::render::SpriteRenderer* sprite = GunParts::child(*go, "picture", {}, cannonPicture(), SortingOrder);
    eng::GameObject* muzzle = eng::GameObject::Create("shotPoint", &go->transform());
    muzzle->transform().setLocalPosition({0.f, MuzzleY});

    auto* cannon = go->AddComponent<weapons::beams::laserCannon>();
    cannon->WeapType = core::WeaponId::laser;
    cannon->rb = go->GetComponent<eng::RigidBody2D>();
    cannon->cl = go->GetComponent<eng::BoxCollider2D>();
    cannon->shotPoint = muzzle;
    cannon->sp = sprite;
    cannon->laserLine = beamLine(*go, kCannonBeam);
    eng::render::ParticleSystem* ps = nullptr;
    cannon->explosion = beamTip(kCannonBeam, &ps);
    cannon->psExp = ps;
    cannon->laserSFXAddress = SoundAddresses::kBeamLoop;
    cannon->layerLaser = beamMask();
    cannon->layerLaserMirror = beamMask();
    cannon->forceGraf = beamCurve();
    cannon->pushforceMax = kCannonPushMax;
    cannon->knockback = kCannonKnockback;
    return go;
}

}  // namespace BeamWeapons

void registerBeamWeapons(PickupTable& table) {
    table.registerPickup(core::WeaponId::laser, [] { return BeamWeapons::buildLaserCannon(); },
                         [] { return BeamWeapons::cannonPicture(); });
}

}  // namespace content
