#include "content/weapons/RiffleWeapon.h"

#include <string>

#include "body/BodySettings.h"
#include "content/weapons/ExplosionBlast.h"
#include "content/weapons/GunArt.h"
#include "content/weapons/GunParts.h"
#include "core/PhysicsLayers.h"
#include "core/WeaponId.h"
#include "content/SoundAddresses.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/growthExplosion.h"
#include "weapons/riffle.h"

namespace content::RiffleWeapon {

namespace {

using eng::Color;
using GunParts::SortingOrder;

const std::string kEffectsLayer = "Effects";
constexpr int kEffectsOrder = 30;
constexpr float kFlashRadius = 0.35f;

Color withAlpha(const Color& c, float a) { return {c.r, c.g, c.b, a}; }

// What the shots meet: the ground and the scenery, the buildings, loose weapons and every side's
// fighters and weapons (the owner's own side is taken out when the rifle is attached).
uint32_t laserMask() {
    uint32_t mask = eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::Building) |
                    eng::LayerMask::Bit(core::PhysicsLayers::DroppedWeapon);
    for (int t = 0; t < 4; ++t)
        mask |= eng::LayerMask::Bit(core::PhysicsLayers::TeamFighter[t]) | eng::LayerMask::Bit(core::PhysicsLayers::TeamWeapon[t]);
    return mask;
}

eng::render::LineRenderer* laserLine(eng::GameObject& gun, const Color& laser) {
    eng::GameObject* go = eng::GameObject::Create("laserLine", &gun.transform());
    auto* line = go->AddComponent<eng::render::LineRenderer>();
    line->setPositionCount(2);
    line->setUseWorldSpace(true);
    line->setColors(Color(1.f, 1.f, 1.f, 0.95f), withAlpha(laser, 0.85f));
    line->setSortingLayerName(kEffectsLayer);
    line->setSortingOrder(kEffectsOrder);
    line->setEnabled(false);
    return line;
}

// A few sparks thrown out of the muzzle at each shot.
eng::GameObject* muzzleSparks(eng::GameObject& muzzle, const Color& laser) {
    eng::GameObject* go = eng::GameObject::Create("shotPs", &muzzle.transform());
    // The muzzle looks back into the gun; the sparks leave forward.
    go->transform().setLocalRotation(180.f);
    auto* ps = go->AddComponent<eng::render::ParticleSystem>();
    ps->main.duration = 0.2f;
    ps->main.looping = false;
    ps->main.startLifetime = eng::render::MinMaxCurve(0.08f, 0.16f);
    ps->main.startSpeed = eng::render::MinMaxCurve(2.f, 5.f);
    ps->main.startSize = eng::render::MinMaxCurve(0.06f, 0.14f);
    ps->main.startColor = eng::render::MinMaxGradient(Color(1.f, 1.f, 1.f, 0.9f), withAlpha(laser, 0.8f));
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    ps->main.maxParticles = 12;
    ps->emission.rateOverTime = 0.f;
    ps->emission.bursts.push_back({0.f, 6, 9, 1, 0.01f, 1.f});
    ps->shape.shapeType = eng::render::ShapeType::Cone;
    ps->shape.angle = 30.f;
    ps->shape.radius = 0.05f;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    ps->setSortingLayerName(kEffectsLayer);
    ps->setSortingOrder(kEffectsOrder + 1);
    go->SetActive(false);
    return go;
}

// The flash where a shot hits: a glow that grows and fades, its flare-tagged trigger on for its
// first steps (the blocks it touches take a flare's loss). Its own object, left where it flashed.
eng::GameObject* impactFlash(const Color& laser, float size) {
    eng::GameObject* go = eng::GameObject::Create("laserFlash");
    go->setTag(std::string(body::BodySettings::FlareTag));
    auto* glow = go->AddComponent<eng::render::SpriteRenderer>(GunArt::glow());
    glow->setColor(withAlpha(laser, 1.f));
    glow->setSortingLayerName(kEffectsLayer);
    glow->setSortingOrder(kEffectsOrder + 1);
    auto* grow = go->AddComponent<weapons::growthExplosion>();
    grow->shapeEx = eng::render::AnimationCurve({{0.f, 0.4f, 3.f, 3.f}, {0.3f, 1.f, 0.f, 0.f}, {1.f, 0.7f, 0.f, 0.f}});
    grow->speed = 0.12f;
    grow->maxSize = size;
    grow->hasSp = true;
    grow->sp = glow;
    auto* trigger = go->AddComponent<eng::CircleCollider2D>();
    trigger->setRadius(kFlashRadius / size);
    trigger->setIsTrigger(true);
    auto* blast = go->AddComponent<ExplosionBlast>();
    blast->cl = trigger;
    go->SetActive(false);
    return go;
}

}  // namespace

eng::render::SpritePtr picture(const Options& options) { return GunArt::riffle(options.body, options.laser); }

eng::GameObject* build(const Options& options) {
    eng::GameObject* go = GunParts::gunObject(core::WeaponId::riffle, Mass, {0.34f, 2.4f}, {0.f, 2.9f});
    // Turned, so the flip to the left side mirrors the rifle across its barrel.
    eng::render::SpriteRenderer* sprite =
        GunParts::child(*go, "picture", {}, GunArt::turnedRiffle(options.body, options.laser), SortingOrder);
    sprite->transform().setLocalRotation(GunArt::TurnedPictureRotation);
    // The muzzle is turned to look back into the gun: its down is the way the shots leave. The
    // rifle has no aiming line: only its shots draw a line.
    const GunParts::Muzzle muzzle = GunParts::muzzle(*go, {0.f, MuzzleY});
    muzzle.shotPoint->transform().setLocalRotation(180.f);
    const GunParts::Gauge gauge = GunParts::gauge(*go, {0.f, GaugeHolderY}, GaugeSideX, GaugeHeight);
    // The ready light: the cell in the receiver glows while a salvo is left.
    eng::render::SpriteRenderer* ready = GunParts::child(*go, "indicShot", {0.03f, 2.35f}, GunArt::glow(), SortingOrder + 3);
    ready->setColor(withAlpha(options.laser, 0.9f));
    ready->transform().setLocalScale({0.45f, 0.45f});

    auto* gun = go->AddComponent<weapons::riffle>();
    GunParts::fillGun(*gun, core::WeaponId::riffle, sprite, muzzle, gauge, 0.f, options.knockback);
    gun->shotSFXAddress = SoundAddresses::kLaserShot;
    gun->energyBarCol = options.laser;
    gun->accuracy = options.accuracy;
    gun->pushforce = options.pushforce;
    gun->layerLaser = laserMask();
    gun->laserLine = laserLine(*go, options.laser);
    gun->shotPs = muzzleSparks(*muzzle.shotPoint, options.laser);
    gun->indicShot = &ready->gameObject();
    gun->explosion = impactFlash(options.laser, options.flashSize);
    return go;
}

}  // namespace content::RiffleWeapon
