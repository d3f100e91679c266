#include "content/weapons/GunWeapons.h"

#include <string>
#include <string_view>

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
#include "weapons/blaster.h"
#include "weapons/destroyOnHit.h"
#include "weapons/destroyInTime.h"
#include "weapons/flameThrower.h"
#include "weapons/shotgun.h"
#include "weapons/WeaponSettings.h"

namespace content {

namespace GunWeapons {

namespace {

using eng::Color;

// The full gauge's height in the holder's space: each shot takes GaugeShrink of it and moves the
// bar by GaugeStep, so its far end stays in place.
constexpr float kGaugeHeight = 2.f * weapons::GunBase::GaugeStep / weapons::GunBase::GaugeShrink;

// A shared template looked up when it is made (the effects register after the weapons).
eng::TemplateRegistry::Builder registeredTemplate(std::string_view address) {
    return [name = std::string(address)]() -> eng::GameObject* {
        const auto* b = eng::Engine::current().templates().find(name);
        return b ? (*b)() : nullptr;
    };
}

eng::TemplateRegistry::Builder bulletTemplate() { return registeredTemplate(weapons::WeaponSettings::BulletTemplate); }

eng::render::SpriteRenderer* child(eng::GameObject& parent, const std::string& name, eng::Vec2 at,
                                   eng::render::SpritePtr picture, int order) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent.transform());
    go->transform().setLocalPosition(at);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(std::move(picture));
    r->setSortingOrder(order);
    return r;
}

// The body every gun of this size shares: its rigid body, its collider and its picture.
eng::GameObject* gunObject(core::WeaponId kind, eng::render::SpritePtr picture) {
    const std::string name(core::WeaponIdNames[static_cast<size_t>(kind)]);
    eng::GameObject* go = eng::GameObject::Create("weapon " + name);
    go->setTag(std::string(body::BodySettings::DamageTag));
    go->setLayer(core::PhysicsLayers::DroppedWeapon);
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(Mass);
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->setSize({0.36f, 1.4f});
    box->setOffset({0.f, 0.85f});
    go->AddComponent<eng::render::SpriteRenderer>(std::move(picture))->setSortingOrder(SortingOrder);
    return go;
}

}  // namespace

eng::GameObject* buildGun(const GunOptions& options) {
    eng::GameObject* go = gunObject(options.kind, GunArt::gun(options.body, options.trim));
    auto* body = go->GetComponent<eng::RigidBody2D>();
    auto* box = go->GetComponent<eng::BoxCollider2D>();
    auto* sprite = go->GetComponent<eng::render::SpriteRenderer>();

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

eng::GameObject* buildBlaster(const BlasterOptions& options) {
    eng::GameObject* go = gunObject(core::WeaponId::blaster, GunArt::blaster(options.body, options.glow));
    eng::GameObject* muzzle = eng::GameObject::Create("shotPoint", &go->transform());
    muzzle->transform().setLocalPosition({0.f, MuzzleY});
    // The muzzle is the charge light, lit from the punch until the shot.
    eng::render::SpriteRenderer* light = child(*muzzle, "indic", {}, GunArt::glow(), SortingOrder + 1);
    light->setColor(options.glow);
    light->transform().setLocalScale({0.9f, 0.9f});
    muzzle->SetActive(false);

    auto* gun = go->AddComponent<weapons::blaster>();
    gun->WeapType = core::WeaponId::blaster;
    gun->rb = go->GetComponent<eng::RigidBody2D>();
    gun->cl = go->GetComponent<eng::BoxCollider2D>();
    gun->sp = go->GetComponent<eng::render::SpriteRenderer>();
    gun->shotPoint = muzzle;
    gun->speedBullet = options.speedBullet;
    gun->knockback = options.knockback;
    gun->bulletCount = 1;
    gun->shotSFXAddress = SoundAddresses::kShot;
    gun->energyBarCol = options.glow;
    // Its own bullet: a big exploding charge, armed here.
    const eng::Color glow = options.glow;
    const float scale = options.bulletScale;
    gun->bulletTemplate = [glow, scale]() -> eng::GameObject* {
        eng::GameObject* b = bulletTemplate()();
        if (!b) return nullptr;
        b->transform().setLocalScale({scale, scale});
        if (auto* bullet = b->GetComponent<weapons::destroyOnHit>()) bullet->initBullet(glow, weapons::BulletElement::explosion);
        return b;
    };
    return go;
}

eng::GameObject* buildShotgun(const ShotgunOptions& options) {
    const std::string name(core::WeaponIdNames[static_cast<size_t>(core::WeaponId::shotGun)]);
    eng::GameObject* go = eng::GameObject::Create("weapon " + name);
    go->setTag(std::string(body::BodySettings::DamageTag));
    go->setLayer(core::PhysicsLayers::DroppedWeapon);
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(1.6f * Mass);
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->setSize({0.4f, 2.6f});
    box->setOffset({0.f, 2.7f});
    // The picture: the gun drawing stretched long, its grip at the hinge (y 2).
    eng::render::SpriteRenderer* sprite =
        child(*go, "picture", {0.1f, 1.4f}, GunArt::gun(options.body, options.trim), SortingOrder);
    sprite->transform().setLocalScale({1.3f, 1.6f});

    eng::GameObject* muzzle = eng::GameObject::Create("shotPoint", &go->transform());
    muzzle->transform().setLocalPosition({0.f, 3.95f});
    eng::GameObject* ray = eng::GameObject::Create("targetRay", &muzzle->transform());
    ray->transform().setLocalScale({AimRayLength, AimRayLength});
    ray->AddComponent<eng::render::SpriteRenderer>(GunArt::ray())->setColor(options.energyBarCol);

    eng::GameObject* holder = eng::GameObject::Create("gauge", &go->transform());
    holder->transform().setLocalPosition({0.f, 2.6f});
    holder->transform().setLocalScale({GaugeHolderScale, GaugeHolderScale});
    eng::render::SpriteRenderer* empty =
        child(*holder, "spNoBullet", {0.55f, 0.f}, GunArt::bar(GaugeWidth, kGaugeHeight), SortingOrder + 1);
    empty->setColor({0.08f, 0.08f, 0.1f, 0.85f});
    eng::render::SpriteRenderer* full =
        child(*holder, "spBullet", {0.55f, 0.f}, GunArt::bar(GaugeWidth, kGaugeHeight), SortingOrder + 2);

    auto* gun = go->AddComponent<weapons::shotgun>();
    gun->WeapType = core::WeaponId::shotGun;
    gun->rb = body;
    gun->cl = box;
    gun->sp = sprite;
    gun->spBullet = full;
    gun->spNoBullet = empty;
    gun->shotPoint = muzzle;
    gun->targetRay = ray;
    gun->speedBullet = options.speedBullet;
    gun->knockback = options.knockback;
    gun->pelletCount = options.pellets < 2 ? 2 : options.pellets;
    gun->shotSFXAddress = SoundAddresses::kShot;
    gun->energyBarCol = options.energyBarCol;
    const eng::Color colour = options.energyBarCol;
    const float scale = options.pelletScale;
    const int steps = options.pelletSteps;
    // A pellet: a small bullet that knocks what it meets and goes out after a short flight.
    gun->pelletTemplate = [colour, scale, steps]() -> eng::GameObject* {
        eng::GameObject* p = bulletTemplate()();
        if (!p) return nullptr;
        p->transform().setLocalScale({scale, scale});
        if (auto* bullet = p->GetComponent<weapons::destroyOnHit>())
            if (eng::render::SpriteRenderer* s = bullet->sp.get()) s->setColor(colour);
        p->AddComponent<weapons::destroyInTime>()->destroyTime = steps;
        return p;
    };
    return go;
}

eng::GameObject* buildFlameThrower(const FlameOptions& options) {
    eng::GameObject* go = gunObject(core::WeaponId::flamethrower, GunArt::flameThrower(options.tank, options.nozzle));
    eng::GameObject* muzzle = eng::GameObject::Create("shotPoint", &go->transform());
    muzzle->transform().setLocalPosition({0.f, MuzzleY});
    eng::render::SpriteRenderer* pilot = child(*muzzle, "pilotFlame", {}, GunArt::glow(), SortingOrder + 1);
    pilot->setColor({1.f, 0.55f, 0.1f, 0.8f});
    pilot->transform().setLocalScale({0.3f, 0.3f});

    auto* gun = go->AddComponent<weapons::flameThrower>();
    gun->WeapType = core::WeaponId::flamethrower;
    gun->rb = go->GetComponent<eng::RigidBody2D>();
    gun->cl = go->GetComponent<eng::BoxCollider2D>();
    gun->sp = go->GetComponent<eng::render::SpriteRenderer>();
    gun->shotPoint = muzzle;
    gun->drillTurbo = &pilot->gameObject();
    gun->speedBullet = options.speedBullet;
    gun->knockback = options.knockback;
    gun->shotSFXAddress = SoundAddresses::kShot;
    gun->fire = registeredTemplate(weapons::WeaponSettings::FirePatchTemplate);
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

const GunWeapons::BlasterOptions kBlaster{{0.3f, 0.32f, 0.42f}, {0.45f, 0.85f, 1.f}};
const GunWeapons::ShotgunOptions kShotgun{{0.42f, 0.3f, 0.2f}, {0.75f, 0.7f, 0.62f}, {1.f, 0.85f, 0.5f}};
const GunWeapons::FlameOptions kFlameThrower{{0.78f, 0.16f, 0.12f}, {0.42f, 0.42f, 0.45f}};

void addGun(PickupTable& table, const GunOptions& o) {
    table.registerPickup(
        o.kind, [o] { return GunWeapons::buildGun(o); }, [o] { return GunArt::gun(o.body, o.trim); });
}

}  // namespace

void registerGunWeapons(PickupTable& table) {
    for (const GunOptions* o : {&kGun, &kGunFire, &kGunIce, &kGunBounce}) addGun(table, *o);
    table.registerPickup(
        core::WeaponId::blaster, [] { return GunWeapons::buildBlaster(kBlaster); },
        [] { return GunArt::blaster(kBlaster.body, kBlaster.glow); });
    table.registerPickup(
        core::WeaponId::shotGun, [] { return GunWeapons::buildShotgun(kShotgun); },
        [] { return GunArt::gun(kShotgun.body, kShotgun.trim); });
    table.registerPickup(
        core::WeaponId::flamethrower, [] { return GunWeapons::buildFlameThrower(kFlameThrower); },
        [] { return GunArt::flameThrower(kFlameThrower.tank, kFlameThrower.nozzle); });
}

}  // namespace content
