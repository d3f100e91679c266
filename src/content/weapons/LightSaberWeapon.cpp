/*
 * Assembles the light saber from three separate pictures over a single collider. build takes a
 * scaled root with a rigid body, adds the box, then hangs the hilt, halo, core and trail on it as
 * children and passes their components to weapons::lightSaber. The same three layouts are merged
 * into one sprite for the menu and pick-up picture, so a change to a segment shows in both places.
 */
#include "content/weapons/LightSaberWeapon.h"

#include <string>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/melee/lightSaber.h"
#include "content/weapons/WeaponArtCache.h"

namespace content::LightSaberWeapon {

namespace {
using eng::Color;
const Color kHilt{0.62f, 0.64f, 0.7f};
const Color kGrip{0.2f, 0.2f, 0.24f};
const Color kHalo{0.3f, 0.85f, 1.f, 0.55f};
const Color kCore{0.92f, 1.f, 1.f};
constexpr int kSortingOrder = 15;
// The blade's box over blade and hilt, y -3.7 to 4.4.
constexpr float kBladeWidth = 0.6f;
// Top and bottom follow the layouts: the bare hilt ends at 3.34 + 1.045 = 4.385 and the halo at
// -0.75 - 2.95 = -3.7. Move these when the segments move.
constexpr float kBladeTop = 4.4f;
constexpr float kBladeBottom = -3.7f;

// The grip runs from y 4.4 to 6.0, wholly above the collider's top, so the part in the hand
// strikes nothing.
const WeaponSegments::Layout& hilt() {
    // The wrapped grip reaches past the hinge (y 4) to the holding hand, as the sword's does; the
    // hilt's box (the bare hilt's collider) stays where it is.
    static const WeaponSegments::Layout kHiltLayout = {
        {"grip", {0.f, 5.2f}, {0.38f, 1.6f}, 1, kGrip, {}},
        {"hilt", {0.f, 3.34f}, {0.44f, 2.09f}, 1, kHilt, {}},
        {"emitter", {0.f, 2.2f}, {0.6f, 0.25f}, 1, Color(0.3f, 0.3f, 0.34f), {}},
    };
    return kHiltLayout;
}
const WeaponSegments::Layout& halo() {
    static const WeaponSegments::Layout kHaloLayout = {{"halo", {0.f, -0.75f}, {0.8f, 5.9f}, 1, kHalo, {}}};
    return kHaloLayout;
}
// Slightly smaller than the halo, 5.7 by 0.3 against 5.9 by 0.8, so a coloured rim of 0.1 shows at
// the ends and 0.25 at the sides. The name doesn't hide the core namespace, since a lookup before
// :: ignores functions.
const WeaponSegments::Layout& core() {
    static const WeaponSegments::Layout kCoreLayout = {{"core", {0.f, -0.75f}, {0.3f, 5.7f}, 1, kCore, {}}};
    return kCoreLayout;
}

// Each part gets its own child object and renderer, so the weapon can treat hilt, halo and core
// apart from one another. The layout is drawn unscaled because the child inherits the root's
// scale.
eng::render::SpriteRenderer* addPicture(eng::GameObject& saber, const char* name, const WeaponSegments::Layout& layout, int order) {
    eng::GameObject* go = eng::GameObject::Create(name, &saber.transform());
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(WeaponSegments::picture(layout));
    r->setSortingOrder(order);
    return r;
}

eng::render::ParticleSystem* trail(eng::GameObject& saber) {
    eng::GameObject* go = eng::GameObject::Create("trail", &saber.transform());
    go->transform().setLocalPosition({0.f, -2.f});
    auto* ps = go->AddComponent<eng::render::ParticleSystem>();
    ps->main.looping = true;
    ps->main.startLifetime = eng::render::MinMaxCurve(0.25f);
    // With no speed of their own and world space below, particles hang where the blade passed and
    // so draw its path.
    ps->main.startSpeed = eng::render::MinMaxCurve(0.f);
    ps->main.startSize = eng::render::MinMaxCurve(0.25f, 0.35f);
    ps->main.startColor = eng::render::MinMaxGradient(Color(0.4f, 0.9f, 1.f, 0.5f), Color(0.8f, 1.f, 1.f, 0.35f));
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    ps->main.maxParticles = 60;
    // Nothing is emitted at these rates; the weapon holds the system through ps, and a rate has to
    // be raised before a trail shows.
    ps->emission.rateOverTime = eng::render::MinMaxCurve(0.f);
    ps->emission.rateOverDistance = eng::render::MinMaxCurve(0.f);
    ps->sizeOverLifetime.enabled = true;
    // Size falls in a straight line to zero over the 0.25 lifetime, so a particle shrinks away
    // instead of popping out.
    ps->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    ps->setSortingLayerName("Effects");
    ps->setSortingOrder(20);
    return ps;
}
}  // namespace

namespace {
eng::render::SpritePtr paintPicture() {
    // A copy on purpose: appending to the static layout itself would add the core and hilt to the
    // halo of every saber built afterwards.
    WeaponSegments::Layout all = halo();
    all.push_back(core()[0]);
    for (const WeaponSegments::Segment& s : hilt()) all.push_back(s);
    return WeaponSegments::picture(all, Scale);
}
}  // namespace

// Passes the painter itself, not a finished sprite, so that drawing is left to the cache.
eng::render::SpritePtr picture() { return WeaponArtCache::get(&paintPicture); }

eng::GameObject* build() {
    const std::string name(core::WeaponIdNames[static_cast<size_t>(core::WeaponId::lightsaber)]);
    eng::GameObject* go = weaponRoot(core::WeaponId::lightsaber, Mass, Striking::Yes, Scale);
    auto* body = go->GetComponent<eng::RigidBody2D>();
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    // Gives a height of 4.4 + 3.7 = 8.1 centred at y 0.35, in the root's unscaled units.
    box->setSize({kBladeWidth, kBladeTop - kBladeBottom});
    box->setOffset({0.f, (kBladeTop + kBladeBottom) / 2.f});

    auto* weapon = go->AddComponent<weapons::lightSaber>();
    weapon->WeapType = core::WeaponId::lightsaber;
    weapon->rb = body;
    weapon->bc = box;
    // The order of this list is part of the contract with the weapon: hilt, then halo, then core.
    // All three share one sorting order.
    weapon->sp = {addPicture(*go, "hilt", hilt(), kSortingOrder), addPicture(*go, "halo", halo(), kSortingOrder),
                  addPicture(*go, "core", core(), kSortingOrder)};
    weapon->hitEffect = body::hitEffector::create("hit " + name);
    weapon->ps = trail(*go);
    weapon->pushForce = PushForce;
    weapon->forceHandle = ForceHandle;
    return go;
}

}  // namespace content::LightSaberWeapon
