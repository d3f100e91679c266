/*
 * Builds the black hole orb, the hole it opens and the turbo knife. The orb carries a complete but
 * inactive black hole as a child, and the knife an inactive flame and a disabled hinge, so the
 * effects exist before they are needed and are only switched on. The hole joins a wide trigger
 * that pulls, a small core collider driven by weapons::blackHoleCollider, and a timer that ends
 * it.
 */
#include "content/weapons/OrbKnifeTemplates.h"

#include <string>

#include "body/BodySettings.h"
#include "content/SoundAddresses.h"
#include "content/weapons/ThrownArt.h"
#include "content/weapons/ThrownParts.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/destroyInTime.h"
#include "weapons/thrown/BlackHole.h"
#include "weapons/thrown/Boomerang.h"
#include "weapons/thrown/blackHoleCollider.h"

namespace content::OrbKnifeTemplates {

namespace {
using eng::Color;
using ThrownParts::SortingOrder;
const Color kOrbGlow(0.62f, 0.3f, 1.f, 0.85f);
}  // namespace

eng::GameObject* blackHole() {
    eng::GameObject* go = eng::GameObject::Create("blackHole");
    go->setLayer(core::PhysicsLayers::Building);
    auto* area = go->AddComponent<eng::CircleCollider2D>();
    area->setRadius(PullRadius);
    // A trigger, so bodies can enter the pull's reach instead of bumping into its rim.
    area->setIsTrigger(true);
    auto* pull = go->AddComponent<eng::PointEffector2D>();
    // The magnitude is negative, which turns the effector's push away from the centre into a pull
    // toward it.
    pull->setForceMagnitude(PullForce);
    // Constant mode pulls as hard at the rim as near the core; a falloff with distance would leave
    // the outer part of the radius weak.
    pull->setForceMode(eng::EffectorForceMode2D::Constant);
    pull->setDrag(1.f);
    // The core sits on its own child object, apart from the pulling circle, so its collider can be
    // changed without touching the pull.
    eng::GameObject* coreObject = eng::GameObject::Create("core", &go->transform());
    coreObject->setLayer(core::PhysicsLayers::Building);
    auto* coreCollider = coreObject->AddComponent<eng::CircleCollider2D>();
    coreCollider->setRadius(CoreRadius);
    coreCollider->setIsTrigger(true);
    auto* core = go->AddComponent<weapons::blackHoleCollider>();
    core->blackCl = coreCollider;

    ThrownParts::picture(*go, "picture", {}, ThrownArt::blackHole(), SortingOrder, PictureSize)->setSortingLayerName("Effects");
    // Motes drawn in from the rim.
    auto* motes = go->AddComponent<eng::render::ParticleSystem>();
    motes->main.startLifetime = eng::render::MinMaxCurve(0.8f, 1.f);
    // Negative speed sends motes inward from the rim. They cover between 0.8 * 4.5 = 3.6 and 1 *
    // 5.5 = 5.5 units, about the pull radius of 5, so they die near the centre.
    motes->main.startSpeed = eng::render::MinMaxCurve(-5.5f, -4.5f);
    motes->main.startSize = eng::render::MinMaxCurve(0.08f, 0.2f);
    motes->main.startColor = eng::render::MinMaxGradient(Color(0.9f, 0.7f, 1.f, 0.9f), Color(0.5f, 0.2f, 0.9f, 0.7f));
    // At 80 a second and at most one second of life, about 80 motes are alive at once, so the cap
    // of 90 doesn't cut the stream.
    motes->main.maxParticles = 90;
    motes->emission.rateOverTime = 80.f;
    motes->shape.shapeType = eng::render::ShapeType::Circle;
    motes->shape.radius = PullRadius;
    // Births are kept to the outer twentieth of the radius, from 4.75 to 5, so that motes start at
    // the rim and not in the middle.
    motes->shape.radiusThickness = 0.05f;
    motes->sizeOverLifetime.enabled = true;
    motes->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.2f));
    motes->setSortingLayerName("Effects");
    motes->setSortingOrder(SortingOrder + 1);
    go->AddComponent<weapons::destroyInTime>()->destroyTime = OpenSteps;
    return go;
}

// The orb's own collider is the one roundBody made; it is fetched by type here, so adding another
// collider to the orb beforehand could make the wrong one come back.
eng::GameObject* orb() {
    eng::GameObject* go = ThrownParts::roundBody(core::WeaponId::blackHole, OrbMass, OrbRadius, {}, ThrownArt::orb(kOrbGlow));
    auto* o = go->AddComponent<weapons::BlackHole>();
    ThrownParts::fill(*o, *go, core::WeaponId::blackHole);
    // Off in the template: it comes on only as the orb leaves the hand.
    go->GetComponent<eng::Collider2D>()->setEnabled(false);
    eng::render::SpriteRenderer* light = ThrownParts::picture(*go, "indicExplosion", {}, ThrownArt::glow(), SortingOrder + 1, 1.1f);
    light->setColor(Color(0.85f, 0.55f, 1.f, 0.7f));
    // The weapon keeps the light's object, not its renderer, so the light is shown by activating
    // the object, which starts inactive.
    o->indicExplosion = &light->gameObject();
    o->overlays.emplace_back(light);
    light->gameObject().SetActive(false);
    eng::GameObject* hole = blackHole();
    // Keeps local values, so the hole lies at the orb's centre and moves with it. While inactive
    // it pulls nothing.
    hole->transform().SetParent(&go->transform(), false);
    hole->SetActive(false);
    o->explosion = hole;
    return go;
}

eng::GameObject* knife() {
    eng::GameObject* go = weaponRoot(core::WeaponId::throwingKnife, KnifeMass, Striking::Yes);
    auto* blade = go->AddComponent<eng::BoxCollider2D>();
    blade->setSize({0.2f, 1.6f});
    // The box runs from y -0.95 to 0.65, short of the nozzle at y 0.8, so the flame lies outside
    // it. Like the orb's collider it starts disabled.
    blade->setOffset({0.f, -0.15f});
    blade->setEnabled(false);
    go->AddComponent<eng::render::SpriteRenderer>(ThrownArt::knife(Color(0.78f, 0.8f, 0.84f), Color(0.2f, 0.2f, 0.24f)))
        ->setSortingOrder(SortingOrder);
    auto* hinge = go->AddComponent<eng::HingeJoint2D>();
    hinge->setEnabled(false);

    auto* k = go->AddComponent<weapons::Boomerang>();
    ThrownParts::fill(*k, *go, core::WeaponId::throwingKnife);
    k->spareHinge = hinge;
    k->startFuserSFXAddress = SoundAddresses::kTurboStart;
    // Must come after fill, so that no address fill may have set is left: the knife has no
    // explosion sound.
    k->explodeSFXAddress.clear();
    // The turbo flame out of the nozzle, pointing back along the handle.
    eng::GameObject* flame = eng::GameObject::Create("drillTurbo", &go->transform());
    flame->transform().setLocalPosition({0.f, 0.8f});
    ThrownParts::sparks(*flame, Color(1.f, 0.95f, 0.6f, 1.f), Color(1.f, 0.35f, 0.05f, 0.6f), 90.f, 6.f, 0.28f);
    // The glow is a child of the flame rather than of the knife, so one switch of the flame object
    // shows or hides both.
    eng::render::SpriteRenderer* glow = ThrownParts::picture(*flame, "glow", {0.f, 0.1f}, ThrownArt::glow(), SortingOrder + 1, 0.5f);
    glow->setColor(Color(1.f, 0.7f, 0.25f, 0.8f));
    flame->SetActive(false);
    k->drillTurbo = flame;
    return go;
}

}  // namespace content::OrbKnifeTemplates
