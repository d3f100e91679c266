/*
 * Builds the template objects of the wall, bubble, emitter, glove and held shield. Four of them
 * start from `root`, which adds a box collider to the common weapon root; the bubble assembles its
 * own body and round trigger. Each function then adds its weapon component and fills in pointers
 * to the body, collider, renderer, effector or child objects of that same tree, so those parts
 * must exist before they are assigned. Sizes, forces and times come from the header's constants,
 * which keeps pictures and push areas in step.
 */
#include "content/weapons/ShieldTemplates.h"

#include <string>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "content/SoundAddresses.h"
#include "content/weapons/ShieldArt.h"
#include "content/weapons/ThrownArt.h"
#include "content/weapons/ThrownParts.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/destroyInTime.h"
#include "weapons/shields/Barrier.h"
#include "weapons/shields/ShieldLayers.h"
#include "weapons/shields/electric.h"
#include "weapons/shields/energyShield.h"
#include "weapons/shields/repulsiveGloves.h"
#include "weapons/shields/shield.h"

namespace content::ShieldTemplates {

namespace {

using eng::Color;
using core::PhysicsLayers;
using ThrownParts::SortingOrder;

// The box is added here so that the builders can fetch it, and the body, with GetComponent right
// after this returns. Size and offset are in the weapon's own space, the offset being the box's
// centre.
eng::GameObject* root(core::WeaponId kind, eng::Vec2 size, eng::Vec2 offset) {
    eng::GameObject* go = weaponRoot(kind, HeldMass, Striking::No);
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->setSize(size);
    box->setOffset(offset);
    return go;
}

// Motes drifting over an area.
eng::render::ParticleSystem* motes(eng::GameObject& go, const Color& colour, float radius, float rate, float speed) {
    auto* ps = go.AddComponent<eng::render::ParticleSystem>();
    ps->main.startLifetime = eng::render::MinMaxCurve(0.3f, 0.5f);
    // Speeds spread from 60 percent of `speed` up to all of it: the emitter's 3 gives 1.8 to 3.
    ps->main.startSpeed = eng::render::MinMaxCurve(speed * 0.6f, speed);
    ps->main.startSize = eng::render::MinMaxCurve(0.08f, 0.2f);
    ps->main.startColor = eng::render::MinMaxGradient(colour, Color(colour.r, colour.g, colour.b, 0.f));
    // In world space a mote keeps its own path once emitted and isn't dragged along when the
    // weapon moves.
    ps->main.simulationSpace = eng::render::SimulationSpace::World;
    // The field's 40 a second, living at most 0.5 s, stay near 20 alive, well under the cap. The
    // blast's 200 a second, living 0.4 s on average, would level off around 80, so raising its
    // rate also means raising this.
    ps->main.maxParticles = 80;
    ps->emission.rateOverTime = rate;
    ps->shape.shapeType = eng::render::ShapeType::Circle;
    ps->shape.radius = radius;
    ps->setSortingLayerName("Effects");
    ps->setSortingOrder(SortingOrder + 2);
    return ps;
}

}  // namespace

eng::GameObject* wall() {
    // Centred on its origin: what hits it is thrown back by the side of the origin it struck.
    eng::GameObject* go = root(core::WeaponId::barrier, {WallLength, WallHeight}, {0.f, 0.f});
    go->setTag(std::string(body::BodySettings::DamageTag));
    auto* b = go->AddComponent<weapons::Barrier>();
    ThrownParts::fill(*b, *go, core::WeaponId::barrier);
    // Must follow `fill`, so that the address ends up empty whatever the shared set-up put there.
    b->explodeSFXAddress.clear();
    // The tiled bricks on a child: it keeps the bricks their size while the wall grows.
    eng::GameObject* bricks = eng::GameObject::Create("bricks", &go->transform());
    bricks->transform().setLocalPosition({0.f, 0.f});
    bricks->transform().setLocalScale({weapons::Barrier::SpriteScale, 1.f});
    auto* tiled = bricks->AddComponent<eng::render::SpriteRenderer>(ShieldArt::wallTile(Color(0.72f, 0.3f, 0.22f)));
    tiled->setDrawMode(eng::render::SpriteDrawMode::Tiled);
    // As high as one tile, 0.3, so the pattern repeats along the wall only and both brick courses
    // stay whole.
    tiled->setSize({1.f, WallHeight});
    tiled->setSortingOrder(SortingOrder);
    b->sp = tiled;
    eng::render::SpriteRenderer* light = ThrownParts::picture(*go, "indicator", {0.f, 0.02f}, ThrownArt::glow(), SortingOrder + 1, 0.18f);
    // One renderer in two roles: the indicator light is also listed as an overlay of the wall, so
    // a change made through either reaches the same picture.
    b->spIndic = light;
    b->overlays.emplace_back(light);
    b->hp = WallHp;
    b->sizeYMax = WallSizeMax;
    return go;
}

// Skips `root` because it needs a circle instead of a box, and a light body without gravity so
// that it floats.
eng::GameObject* bubble() {
    eng::GameObject* go = eng::GameObject::Create("weapon forceField");
    go->setLayer(PhysicsLayers::DroppedWeapon);
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(0.2f);
    body->setGravityScale(0.f);
    auto* area = go->AddComponent<eng::CircleCollider2D>();
    area->setRadius(BubbleRadius);
    // A trigger reports overlaps without blocking, so bodies can enter the area and be pushed by
    // the effector instead of bouncing off its edge.
    area->setIsTrigger(true);
    auto* push = go->AddComponent<eng::PointEffector2D>();
    push->setForceMagnitude(BubblePush);
    push->setColliderMask(weapons::ShieldLayers::allPairs());
    // The picture (one unit across) on a child as wide as the trigger area, so the bubble shows
    // where it pushes.
    eng::GameObject* shown = eng::GameObject::Create("bubble", &go->transform());
    // The picture is one unit across, so the scale is the diameter: 2 * 1.7 = 3.4. Taking it from
    // BubbleRadius keeps the visible edge on the trigger's edge.
    shown->transform().setLocalScale({2.f * BubbleRadius, 2.f * BubbleRadius});
    auto* picture = shown->AddComponent<eng::render::SpriteRenderer>(ShieldArt::bubble());
    picture->setColor(Color(0.55f, 0.85f, 1.f, 0.9f));
    picture->setSortingLayerName("Effects");
    picture->setSortingOrder(SortingOrder);
    auto* s = go->AddComponent<weapons::energyShield>();
    s->WeapType = core::WeaponId::forceField;
    s->rb = body;
    s->spShield = picture;
    s->eff = push;
    // The bubble's target is its own object.
    s->target = go;
    s->visibleTime = BubbleTime;
    s->explodeSFXAddress = SoundAddresses::kHitMedium;
    return go;
}

eng::GameObject* emitter() {
    // The box runs from y -0.6 to 0.5: it takes in the emitter plate at the bottom and leaves the
    // last 0.1 of the handle free.
    eng::GameObject* go = root(core::WeaponId::magnet, {0.4f, 1.1f}, {0.f, -0.05f});
    auto* picture = go->AddComponent<eng::render::SpriteRenderer>(ShieldArt::emitter(Color(0.4f, 0.42f, 0.48f), Color(0.4f, 0.8f, 1.f)));
    picture->setSortingOrder(SortingOrder);
    auto* e = go->AddComponent<weapons::electric>();
    e->WeapType = core::WeaponId::magnet;
    e->rb = go->GetComponent<eng::RigidBody2D>();
    e->cl = go->GetComponent<eng::Collider2D>();
    e->sp = picture;

    eng::GameObject* field = eng::GameObject::Create("field", &go->transform());
    field->setLayer(PhysicsLayers::Building);
    // Its own kinematic body carries the trigger, separate from the emitter's body, and forces
    // don't move a kinematic body.
    field->AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Kinematic);
    auto* area = field->AddComponent<eng::BoxCollider2D>();
    area->setSize({FieldWidth, FieldLength});
    area->setIsTrigger(true);
    auto* push = field->AddComponent<eng::AreaEffector2D>();
    // Away from the emitter, along minus its up axis.
    push->setForceAngle(-90.f);
    // The angle is measured in the field's own frame, so the push turns with the emitter. As a
    // global angle, -90 would point down in the world however the weapon was held.
    push->setUseGlobalAngle(false);
    push->setForceMagnitude(FieldForce);
    push->setColliderMask(weapons::ShieldLayers::allPairs());
    eng::render::SpriteRenderer* glow = ThrownParts::picture(*field, "shimmer", {}, ShieldArt::shimmer(), SortingOrder, 1.f);
    // The shimmer is one unit square, so the field's size serves directly as its scale and the
    // picture covers the trigger exactly.
    glow->transform().setLocalScale({FieldWidth, FieldLength});
    glow->setColor(Color(0.5f, 0.85f, 1.f, 0.6f));
    glow->setSortingLayerName("Effects");
    // A spawn radius of 0.4 * 3 = 1.2 keeps new motes inside the field's half width of 1.5.
    motes(*field, Color(0.7f, 0.95f, 1.f, 0.8f), FieldWidth * 0.4f, 40.f, 3.f);
    e->eff = push;
    e->field = field;
    return go;
}

eng::GameObject* glove() {
    // The box covers the palm only, y -0.27 to 0.35; the long cuff above it has no collider.
    eng::GameObject* go = root(core::WeaponId::gauntlet, {0.6f, 0.62f}, {0.f, 0.04f});
    go->setTag(std::string(body::BodySettings::DamageTag));
    auto* picture = go->AddComponent<eng::render::SpriteRenderer>(ShieldArt::glove(Color(0.3f, 0.35f, 0.6f), Color(0.4f, 0.9f, 1.f)));
    picture->setSortingOrder(SortingOrder);
    auto* g = go->AddComponent<weapons::repulsiveGloves>();
    g->WeapType = core::WeaponId::gauntlet;
    g->rb = go->GetComponent<eng::RigidBody2D>();
    g->cl = go->GetComponent<eng::Collider2D>();
    g->explodeSFXAddress = SoundAddresses::kExplosion;

    eng::GameObject* blast = eng::GameObject::Create("blast", &go->transform());
    blast->setLayer(PhysicsLayers::Building);
    blast->AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Kinematic);
    auto* area = blast->AddComponent<eng::CircleCollider2D>();
    area->setRadius(BlastRadius);
    area->setIsTrigger(true);
    auto* push = blast->AddComponent<eng::PointEffector2D>();
    push->setForceMagnitude(BlastForce);
    push->setColliderMask(weapons::ShieldLayers::allPairs());
    // The bubble picture again, one unit across, scaled to the blast's diameter: 2 * 2.6 = 5.2.
    eng::render::SpriteRenderer* ring = ThrownParts::picture(*blast, "ring", {}, ShieldArt::bubble(), SortingOrder + 2, 2.f * BlastRadius);
    ring->setColor(Color(0.5f, 0.9f, 1.f, 0.7f));
    ring->setSortingLayerName("Effects");
    // Motes start close to the centre and fly fast, which reads as a burst where the field's motes
    // drift.
    motes(*blast, Color(0.7f, 0.95f, 1.f, 0.9f), 0.3f, 200.f, 9.f);
    blast->AddComponent<weapons::destroyInTime>()->destroyTime = BlastSteps;
    // Switched off once it is complete, so the template carries a dormant blast. The glove keeps
    // pointers to the object and its effector, through which the blast can be reached while
    // inactive.
    blast->SetActive(false);
    g->explosion = blast;
    g->peff = push;
    return go;
}

eng::GameObject* heldShield() {
    // The origin is at the shield's lower end: a box 2 high centred at y 1 spans 0 to 2, the same
    // as the painted plate inside its rim.
    eng::GameObject* go = root(core::WeaponId::shield, {0.44f, 2.f}, {0.f, 1.f});
    go->setTag(std::string(body::BodySettings::DamageTag));
    auto* picture = go->AddComponent<eng::render::SpriteRenderer>(ShieldArt::heldShield(Color(0.55f, 0.58f, 0.64f), Color(0.85f, 0.7f, 0.25f)));
    picture->setSortingOrder(SortingOrder);
    auto* s = go->AddComponent<weapons::shield>();
    s->WeapType = core::WeaponId::shield;
    s->rb = go->GetComponent<eng::RigidBody2D>();
    s->bc = go->GetComponent<eng::BoxCollider2D>();
    s->sp = picture;
    s->speedMove = ShieldSteering;
    s->pushForce = ShieldPush;
    s->colforce = ShieldSound;
    s->punchSoundAddresses = {SoundAddresses::kHitLight, SoundAddresses::kHitMedium, SoundAddresses::kHitHeavy};
    // Created as a child, so the hit effect belongs to the shield's own tree and moves with it.
    s->hitEffect = body::hitEffector::create("hitEffector", &go->transform());
    return go;
}

}  // namespace content::ShieldTemplates
