#include "content/weapons/GunWeapons.h"

#include <string>

#include "body/BodySettings.h"
#include "content/SoundAddresses.h"
#include "content/weapons/GunArt.h"
#include "content/weapons/PickupTable.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/Gun.h"
#include "weapons/WeaponSettings.h"

namespace content {

namespace GunWeapons {

namespace {

using eng::Color;

// The full gauge's height in the holder's space: each shot takes GaugeShrink of it and moves the
// bar by GaugeStep, so its far end stays in place.
constexpr float kGaugeHeight = 2.f * weapons::GunBase::GaugeStep / weapons::GunBase::GaugeShrink;

eng::TemplateRegistry::Builder bulletTemplate() {
    return [] {
        const auto* b = eng::Engine::current().templates().find(std::string(weapons::WeaponSettings::BulletTemplate));
        return b ? (*b)() : nullptr;
    };
}

eng::render::SpriteRenderer* child(eng::GameObject& parent, const std::string& name, eng::Vec2 at,
                                   eng::render::SpritePtr picture, int order) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent.transform());
    go->transform().setLocalPosition(at);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(std::move(picture));
    r->setSortingOrder(order);
    return r;
}

}  // namespace

eng::GameObject* buildGun(const GunOptions& options) {
    const std::string name(core::WeaponIdNames[static_cast<size_t>(options.kind)]);
    eng::GameObject* go = eng::GameObject::Create("weapon " + name);
    go->setTag(std::string(body::BodySettings::DamageTag));
    go->setLayer(core::PhysicsLayers::DroppedWeapon);
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(Mass);
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->setSize({0.36f, 1.4f});
    box->setOffset({0.f, 0.85f});
    auto* sprite = go->AddComponent<eng::render::SpriteRenderer>(GunArt::gun(options.body, options.trim));
    sprite->setSortingOrder(SortingOrder);

    eng::GameObject* muzzle = eng::GameObject::Create("shotPoint", &go->transform());
    muzzle->transform().setLocalPosition({0.f, MuzzleY});
    eng::GameObject* ray = eng::GameObject::Create("targetRay", &muzzle->transform());
    ray->transform().setLocalScale({AimRayLength, AimRayLength});
    ray->AddComponent<eng::render::SpriteRenderer>(GunArt::ray())->setColor(options.energyBarCol);
    eng::render::SpriteRenderer* flash =
        child(*muzzle, "muzzleGlow", {}, GunArt::glow(), SortingOrder + 1);
    flash->setColor({options.energyBarCol.r, options.energyBarCol.g, options.energyBarCol.b, 0.6f});
    flash->transform().setLocalScale({0.35f, 0.35f});

    eng::GameObject* holder = eng::GameObject::Create("gauge", &go->transform());
    holder->transform().setLocalPosition({0.f, GaugeHolderY});
    holder->transform().setLocalScale({GaugeHolderScale, GaugeHolderScale});
    eng::render::SpriteRenderer* empty =
        child(*holder, "spNoBullet", {weapons::Gun::GaugeSideX, 0.f}, GunArt::bar(GaugeWidth, kGaugeHeight), SortingOrder + 1);
    empty->setColor({0.08f, 0.08f, 0.1f, 0.85f});
    eng::render::SpriteRenderer* full =
        child(*holder, "spBullet", {weapons::Gun::GaugeSideX, 0.f}, GunArt::bar(GaugeWidth, kGaugeHeight), SortingOrder + 2);

    auto* gun = go->AddComponent<weapons::Gun>();
    gun->WeapType = options.kind;
    gun->rb = body;
    gun->cl = box;
    gun->sp = sprite;
    gun->spBullet = full;
    gun->spNoBullet = empty;
    gun->shotPoint = muzzle;
    gun->targetRay = ray;
    gun->drillTurbo = &flash->gameObject();
    gun->speedBullet = options.speedBullet;
    gun->knockback = options.knockback;
    gun->bulletCount = options.bullets;
    gun->bulletTemplate = bulletTemplate();
    gun->shotSFXAddress = SoundAddresses::kShot;
    gun->energyBarCol = options.energyBarCol;
    gun->colTrail = eng::render::Gradient::TwoColor(options.trailStart, options.trailEnd);
    return go;
}

}  // namespace GunWeapons

namespace {

using eng::Color;
using GunWeapons::GunOptions;

// One gun picture, tinted per kind.
const Color kGunBody{0.34f, 0.36f, 0.4f};
const GunOptions kGun{core::WeaponId::gun, kGunBody, {0.95f, 0.62f, 0.2f}, {1.f, 0.72f, 0.25f},
                      {1.f, 0.85f, 0.4f, 0.9f}, {1.f, 0.35f, 0.1f, 0.f}};
const GunOptions kGunFire{core::WeaponId::gunFire, {0.45f, 0.2f, 0.16f}, {1.f, 0.42f, 0.12f}, {1.f, 0.38f, 0.1f},
                          {1.f, 0.7f, 0.2f, 0.9f}, {0.8f, 0.1f, 0.05f, 0.f}};
const GunOptions kGunIce{core::WeaponId::gunIce, {0.26f, 0.36f, 0.5f}, {0.55f, 0.9f, 1.f}, {0.5f, 0.88f, 1.f},
                         {0.85f, 0.97f, 1.f, 0.9f}, {0.3f, 0.6f, 1.f, 0.f}};
const GunOptions kGunBounce{core::WeaponId::gunBounce, {0.28f, 0.4f, 0.26f}, {0.6f, 1.f, 0.35f}, {0.55f, 1.f, 0.3f},
                            {0.85f, 1.f, 0.5f, 0.9f}, {0.2f, 0.7f, 0.1f, 0.f}};

void addGun(PickupTable& table, const GunOptions& o) {
    table.registerPickup(
        o.kind, [o] { return GunWeapons::buildGun(o); }, [o] { return GunArt::gun(o.body, o.trim); });
}

}  // namespace

void registerGunWeapons(PickupTable& table) {
    for (const GunOptions* o : {&kGun, &kGunFire, &kGunIce, &kGunBounce}) addGun(table, *o);
}

}  // namespace content
