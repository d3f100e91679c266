/*
 * Builds the templates for the sticking mines and for the blower mine with its stream of air. Both
 * mines start from ThrownParts::roundBody, get a weapon component filled by ThrownParts::fill, and
 * carry a disabled hinge for sticking. Parts that act later, the hinge and the blower, are made
 * here in advance and left off, so the weapon code only has to switch them on.
 */
#include "content/weapons/MineTemplates.h"

#include "content/weapons/ThrownArt.h"
#include "content/weapons/ThrownParts.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/thrown/flowMine.h"
#include "weapons/thrown/mine.h"

namespace content::MineTemplates {

namespace {
using eng::Color;
using ThrownParts::SortingOrder;

// The hinge a mine sticks with, ready and off.
eng::HingeJoint2D* stickingHinge(eng::GameObject& go) {
    auto* hinge = go.AddComponent<eng::HingeJoint2D>();
    hinge->setEnabled(false);
    // Without a limit on the force, no load on the joint can tear a stuck mine loose.
    hinge->setBreakForce(eng::Joint2D::kInfinity);
    return hinge;
}
}  // namespace

// One builder serves several kinds: the look supplies the kind, colours and gravity, while mass,
// radius and hinge are common to them.
eng::GameObject* mine(const MineLook& look) {
    eng::GameObject* go = ThrownParts::roundBody(look.kind, HeldMass, MineRadius, {0.f, -0.05f}, ThrownArt::mine(look.body, look.rim));
    auto* m = go->AddComponent<weapons::mine>();
    ThrownParts::fill(*m, *go, look.kind);
    m->explosionTemplate = ThrownParts::scaledExplosion(1.f);
    m->fireTemplate = ThrownParts::registered(weapons::WeaponSettings::FirePatchTemplate);
    m->iceTemplate = ThrownParts::registered(weapons::WeaponSettings::IceBlockTemplate);
    // Sized in advance so that indices 0 to 4 exist; the entries themselves stay at their default.
    m->elementalExplosion.resize(MineSlots);
    m->col = look.col;
    m->gravity = look.gravity;
    m->hjConnect = stickingHinge(*go);
    eng::render::SpriteRenderer* light = ThrownParts::picture(*go, "spIndic", {0.f, 0.04f}, ThrownArt::glow(), SortingOrder + 1, 0.26f);
    // The light is kept twice: as the indicator itself and in the overlays list. Replacing it
    // means updating both.
    m->spIndic = light;
    m->overlays.emplace_back(light);
    return go;
}

eng::GameObject* souffle() {
    eng::GameObject* go = eng::GameObject::Create("souffle");
    go->setLayer(core::PhysicsLayers::Building);
    auto* body = go->AddComponent<eng::RigidBody2D>();
    // Kinematic, so gravity and the effector forces of others don't carry the blower away from its
    // place.
    body->setBodyType(eng::BodyType2D::Kinematic);
    auto* area = go->AddComponent<eng::BoxCollider2D>();
    area->setSize({BlowWidth, BlowLength});
    area->setIsTrigger(true);
    auto* push = go->AddComponent<eng::AreaEffector2D>();
    push->setForceAngle(90.f);
    // The 90 degrees are measured from the object's own axes, so the push turns with the mine: one
    // stuck on a wall and rotated a quarter turn to the left blows to the left.
    push->setUseGlobalAngle(false);
    push->setForceMagnitude(BlowForce);
    // A fifth of the force, 44 on 220, makes the stream uneven.
    push->setForceVariation(BlowForce * 0.2f);
    // Streaks of air from the mouth of the blower along its length.
    auto* air = go->AddComponent<eng::render::ParticleSystem>();
    // Lifetime and speed together give a streak a reach of 0.35 * 7 = 2.45 up to 0.5 * 10 = 5
    // units, in keeping with the area's length of 4.4. Change BlowLength and these need to follow.
    air->main.startLifetime = eng::render::MinMaxCurve(0.35f, 0.5f);
    air->main.startSpeed = eng::render::MinMaxCurve(7.f, 10.f);
    air->main.startSize = eng::render::MinMaxCurve(0.08f, 0.18f);
    air->main.startColor = eng::render::MinMaxGradient(Color(0.85f, 0.95f, 1.f, 0.55f), Color(0.6f, 0.8f, 1.f, 0.35f));
    air->main.maxParticles = 64;
    air->emission.rateOverTime = 60.f;
    air->shape.shapeType = eng::render::ShapeType::Edge;
    air->shape.radius = BlowWidth * 0.3f;
    // The area is centred on the object, so its near edge, the mouth, lies at y -2.2.
    air->shape.position = {0.f, -BlowLength / 2.f};
    air->sizeOverLifetime.enabled = true;
    air->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 0.6f, 1.f, 1.4f));
    air->setSortingLayerName("Effects");
    air->setSortingOrder(SortingOrder);
    return go;
}

eng::GameObject* blowerMine() {
    const Color body(0.3f, 0.52f, 0.62f);
    const Color fan(0.85f, 0.92f, 0.95f);
    eng::GameObject* go = ThrownParts::roundBody(core::WeaponId::flow, 1.5f * HeldMass, 0.34f, {0.f, -0.05f}, ThrownArt::blowerMine(body, fan));
    auto* f = go->AddComponent<weapons::flowMine>();
    ThrownParts::fill(*f, *go, core::WeaponId::flow);
    f->hjConnect = stickingHinge(*go);
    eng::GameObject* blower = souffle();
    // False keeps the blower's local values rather than its world pose, so it takes on the mine's
    // frame before its offset is set.
    blower->transform().SetParent(&go->transform(), false);
    blower->transform().setLocalPosition({0.f, weapons::flowMine::SouffleDistance});
    // Inactive, the blower neither pushes nor shows streaks until the weapon activates it through
    // souffle.
    blower->SetActive(false);
    f->souffle = blower;
    return go;
}

}  // namespace content::MineTemplates
