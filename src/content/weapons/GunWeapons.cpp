/*
 * Builds the guns and enters each kind in the pickup table with two callbacks, one that makes the
 * weapon object and one that gives its picture. A builder makes the root and its child pieces
 * first, then adds the weapon component and lets fillGun connect them, and last sets what is
 * special to that gun. Bullets, pellets and fire are stored as callbacks that make a new object
 * when called, so nothing is fired or looked up while a gun is being built. The colours come from
 * the option constants near the end, shared by the object and its pickup picture.
 */
#include "content/weapons/GunWeapons.h"

#include <string>
#include <string_view>

#include "content/weapons/GunArt.h"
#include "content/weapons/GunParts.h"
#include "content/weapons/PickupTable.h"
#include "content/weapons/RiffleWeapon.h"
#include "engine/object/GameObject.h"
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
using GunParts::child;
using GunParts::SortingOrder;

// The full gauge's height in the holder's space: each shot takes GaugeShrink of it and moves the
// bar by GaugeStep, so its far end stays in place.
constexpr float kGaugeHeight = 2.f * weapons::GunBase::GaugeStep / weapons::GunBase::GaugeShrink;

// Gives a builder, not a bullet: bulletTemplate()() makes the builder and runs it at once, and the
// result is null while the template is not registered.
eng::TemplateRegistry::Builder bulletTemplate() {
    return GunParts::registeredTemplate(weapons::WeaponSettings::BulletTemplate);
}

// The body every gun of this size shares: its rigid body, its collider and its picture.
eng::GameObject* gunObject(core::WeaponId kind, eng::render::SpritePtr picture) {
    // The collider reaches from y 0.15 to 1.55 (0.85 plus and minus half of 1.4), just inside the
    // picture's 0.05 to 1.6.
    eng::GameObject* go = GunParts::gunObject(kind, Mass, {0.36f, 1.4f}, {0.f, 0.85f});
    go->AddComponent<eng::render::SpriteRenderer>(std::move(picture))->setSortingOrder(SortingOrder);
    return go;
}

}  // namespace

// The glow hangs on the muzzle point and so stays at the barrel's end when the gun turns. It takes
// the energy bar's colour at 0.6 alpha, so ray, glow and bar match.
eng::GameObject* buildGun(const GunOptions& options) {
    eng::GameObject* go = gunObject(options.kind, GunArt::gun(options.body, options.trim));
    const GunParts::Muzzle muzzle = GunParts::muzzleWithRay(*go, {0.f, MuzzleY}, options.energyBarCol);
    eng::render::SpriteRenderer* flash = child(*muzzle.shotPoint, "muzzleGlow", {}, GunArt::glow(), SortingOrder + 1);
    flash->setColor({options.energyBarCol.r, options.energyBarCol.g, options.energyBarCol.b, 0.6f});
    flash->transform().setLocalScale({0.35f, 0.35f});
    // The bar is centred, so a shot that takes GaugeShrink of its height draws each end in by
    // height * GaugeShrink / 2. With kGaugeHeight that is exactly GaugeStep, and moving the bar by
    // the same step holds one end still. Another height here would make that end drift.
    const GunParts::Gauge gauge = GunParts::gauge(*go, {0.f, GaugeHolderY}, weapons::Gun::GaugeSideX, kGaugeHeight);

    auto* gun = go->AddComponent<weapons::Gun>();
    GunParts::fillGun(*gun, options.kind, go->GetComponent<eng::render::SpriteRenderer>(), muzzle, gauge,
                      options.speedBullet, options.knockback);
    gun->drillTurbo = &flash->gameObject();
    gun->bulletCount = options.bullets;
    gun->bulletTemplate = bulletTemplate();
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
    // This gun has neither an aim ray nor a gauge: the null ray and the empty Gauge leave those
    // pointers null in the component.
    GunParts::fillGun(*gun, core::WeaponId::blaster, go->GetComponent<eng::render::SpriteRenderer>(), {muzzle, nullptr},
                      {}, options.speedBullet, options.knockback);
    gun->bulletCount = 1;
    gun->energyBarCol = options.glow;
    // Its own bullet: a big exploding charge, armed here.
    const eng::Color glow = options.glow;
    const float scale = options.bulletScale;
    // The colour and scale are captured as copies because the callback runs long after the options
    // reference has ended. Each call changes only the bullet it has just made, so the shared
    // template keeps its plain form for the other guns.
    gun->bulletTemplate = [glow, scale]() -> eng::GameObject* {
        eng::GameObject* b = bulletTemplate()();
        if (!b) return nullptr;
        b->transform().setLocalScale({scale, scale});
        if (auto* bullet = b->GetComponent<weapons::destroyOnHit>()) bullet->initBullet(glow, weapons::BulletElement::explosion);
        return b;
    };
    return go;
}

// The picture sits on a child, unlike the small guns', so that it can be turned and stretched
// without touching the root's collider or muzzle. That is why fillGun is handed this renderer
// directly and does not get one looked up on the root.
eng::GameObject* buildShotgun(const ShotgunOptions& options) {
    eng::GameObject* go = GunParts::gunObject(core::WeaponId::shotGun, 1.6f * Mass, {0.4f, 2.6f}, {0.f, 2.7f});
    // The picture: the gun drawing stretched long, its grip at the hinge (y 2); turned, so the
    // flip to the left side mirrors it across the barrel.
    eng::render::SpriteRenderer* sprite =
        child(*go, "picture", {0.1f, 1.4f}, GunArt::turnedGun(options.body, options.trim), SortingOrder);
    sprite->transform().setLocalRotation(GunArt::TurnedPictureRotation);
    // The scale works in the sprite's own axes, where x runs along the barrel: 1.6 lengthens the
    // gun and 1.3 thickens it. The drawn barrel ends at 1.56, which lands at 1.4 + 1.56 * 1.6 =
    // 3.896, just below the muzzle point at 3.95.
    sprite->transform().setLocalScale({1.6f, 1.3f});
    const GunParts::Muzzle muzzle = GunParts::muzzleWithRay(*go, {0.f, 3.95f}, options.energyBarCol);
    const GunParts::Gauge gauge = GunParts::gauge(*go, {0.f, 2.6f}, 0.55f, kGaugeHeight);

    auto* gun = go->AddComponent<weapons::shotgun>();
    GunParts::fillGun(*gun, core::WeaponId::shotGun, sprite, muzzle, gauge, options.speedBullet, options.knockback);
    // Fewer than two pellets are raised to two: 1, 0 or a negative number gives 2, while 5 stays
    // 5.
    gun->pelletCount = options.pellets < 2 ? 2 : options.pellets;
    gun->energyBarCol = options.energyBarCol;
    const eng::Color colour = options.energyBarCol;
    const float scale = options.pelletScale;
    const int steps = options.pelletSteps;
    // A pellet: a small bullet that knocks what it meets and goes out after a short flight.
    gun->pelletTemplate = [colour, scale, steps]() -> eng::GameObject* {
        eng::GameObject* p = bulletTemplate()();
        if (!p) return nullptr;
        p->transform().setLocalScale({scale, scale});
        // Only the tint is changed here, and a bullet without the component or its renderer is
        // still returned, in the colour it came with.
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
    GunParts::fillGun(*gun, core::WeaponId::flamethrower, go->GetComponent<eng::render::SpriteRenderer>(),
                      {muzzle, nullptr}, {}, options.speedBullet, options.knockback);
    // The pilot flame fills the same slot that holds the muzzle glow in buildGun.
    gun->drillTurbo = &pilot->gameObject();
    // What this gun puts out is the fire patch, so it gets a fire builder where the others get a
    // bullet or pellet one.
    gun->fire = GunParts::registeredTemplate(weapons::WeaponSettings::FirePatchTemplate);
    return go;
}

}  // namespace GunWeapons

namespace {

using eng::Color;
using GunWeapons::GunOptions;

// One gun picture, tinted per kind.
const Color kGunBody{0.34f, 0.36f, 0.4f};
// Members not listed in the braces, such as the bullet count, speed and knockback, keep the
// defaults of GunOptions, so the four guns differ only in kind and colours.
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
const RiffleWeapon::Options kRiffle{{0.22f, 0.26f, 0.32f}, {0.35f, 1.f, 0.55f}};

// Both callbacks hold their own copy of the options, so they do not depend on the argument
// outliving this call. The picture is asked for with the same two colours as in buildGun, which
// keeps the pickup and the held gun alike.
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
    // The pickup shows the upright drawing although the weapon uses turnedGun: the turned one lies
    // on its side and stands up only on an object rotated by TurnedPictureRotation.
    table.registerPickup(
        core::WeaponId::shotGun, [] { return GunWeapons::buildShotgun(kShotgun); },
        [] { return GunArt::gun(kShotgun.body, kShotgun.trim); });
    table.registerPickup(
        core::WeaponId::flamethrower, [] { return GunWeapons::buildFlameThrower(kFlameThrower); },
        [] { return GunArt::flameThrower(kFlameThrower.tank, kFlameThrower.nozzle); });
    table.registerPickup(
        core::WeaponId::riffle, [] { return RiffleWeapon::build(kRiffle); }, [] { return RiffleWeapon::picture(kRiffle); });
}

}  // namespace content
