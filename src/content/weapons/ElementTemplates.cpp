/*
 * Paints and assembles the bullet, explosion, fire patch and ice block. For each there is a paint
 * function and a build function that takes the sprite; registerAll joins the two into a template
 * builder, while the public functions call them directly. A bullet looks up the other three by
 * name in the current engine when it is built, so they have to be registered by then. Pictures and
 * colliders are sized to fit each other, so a change to one usually needs the other.
 */
#include "content/weapons/ElementTemplates.h"

#include <memory>
#include <string>
#include <string_view>

#include "body/BodySettings.h"
#include "content/weapons/ExplosionBlast.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/destroyOnHit.h"
#include "weapons/firebloc.h"
#include "weapons/growthExplosion.h"
#include "weapons/iceBloc.h"

namespace content::ElementTemplates {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::SpritePtr;

constexpr int kSortingOrder = 30;
const std::string kEffectsLayer = "Effects";

// The small discs' pixels across, and their sizes in world units (the bullet's a little wider
// than its body; the patch's glow a little wider than its trigger).
constexpr int kDisc = 48;
// 2.8 radii, or about 0.34 units across against the body's 0.24.
constexpr float BulletPicture = 2.8f * BulletRadius;
constexpr float GlowPicture = 2.f;
// The patch's trigger at scale 1 (its glow reaches a little past it).
constexpr float FireRadius = 0.6f;

// Painted in white and grey so that a tint on the renderer sets the colour, with the rim a darker
// shade of it.
SpritePtr paintBullet() {
    eng::render::ShapePainter p(kDisc, kDisc);
    const Vec2 c{kDisc / 2.f, kDisc / 2.f};
    p.fillCircle(c, kDisc / 2.f - 1.f, Color(1.f, 1.f, 1.f));
    p.strokeCircle(c, kDisc / 2.f - 2.f, 3.f, Color(0.75f, 0.75f, 0.75f));
    // toSprite takes pixels per unit, so dividing the canvas by the wanted size gives a picture of
    // exactly that size.
    return p.toSprite(kDisc / BulletPicture);
}

// Discs go from largest to smallest, with radii of 63, about 46 and about 23 pixels, because each
// one covers the middle of the one before. The outer one fades to zero alpha, so the ball has no
// hard edge.
SpritePtr paintExplosion() {
    constexpr int n = 128;
    eng::render::ShapePainter p(n, n);
    const Vec2 c{n / 2.f, n / 2.f};
    // A hot core in an orange ball with a soft red rim.
    p.fillCircle(c, n / 2.f - 1.f, Paint::radial(c, n / 2.f, Color(1.f, 0.55f, 0.1f, 1.f), Color(0.85f, 0.15f, 0.05f, 0.f)));
    p.fillCircle(c, n * 0.36f, Paint::radial(c, n * 0.36f, Color(1.f, 0.85f, 0.3f, 1.f), Color(1.f, 0.45f, 0.08f, 0.9f)));
    p.fillCircle(c, n * 0.18f, Paint::radial(c, n * 0.18f, Color(1.f, 1.f, 0.92f, 1.f), Color(1.f, 0.9f, 0.45f, 0.9f)));
    // 128 pixels at 128 per unit make the picture one unit wide, which the trigger's radius of 0.5
    // relies on.
    return p.toSprite(static_cast<float>(n));
}

SpritePtr paintIce() {
    constexpr int n = 64;
    eng::render::ShapePainter p(n, n);
    // The full box stays visible as a darker frame, 3 pixels wide, round the paler one painted
    // over it.
    p.fillRoundedBox({1.f, 1.f, n - 2.f, n - 2.f}, 6.f, Color(0.55f, 0.82f, 0.95f, 0.95f));
    p.fillRoundedBox({4.f, 4.f, n - 8.f, n - 8.f}, 5.f,
                     Paint::linear({0.f, 0.f}, {0.f, static_cast<float>(n)}, Color(0.7f, 0.9f, 1.f, 0.9f),
                                   Color(0.92f, 0.98f, 1.f, 0.95f)));
    p.line({12.f, n - 14.f}, {26.f, n - 28.f}, 3.f, Color(1.f, 1.f, 1.f, 0.85f));
    p.line({38.f, 14.f}, {50.f, 26.f}, 2.f, Color(1.f, 1.f, 1.f, 0.6f));
    // One unit across, the same as the block's box collider.
    return p.toSprite(static_cast<float>(n));
}

SpritePtr paintGlow() {
    eng::render::ShapePainter p(kDisc, kDisc);
    const Vec2 c{kDisc / 2.f, kDisc / 2.f};
    p.fillCircle(c, kDisc / 2.f - 1.f, Paint::radial(c, kDisc / 2.f, Color(1.f, 0.85f, 0.3f, 0.9f), Color(1.f, 0.3f, 0.f, 0.f)));
    // 48 pixels over 2 units is 24 per unit, so the glow's 23 pixel radius is about 0.96 units
    // against the trigger's 0.6; its outer part is faint.
    return p.toSprite(kDisc / GlowPicture);
}

// A sprite painted once per engine, at its first use.
eng::TemplateRegistry::Builder withSprite(SpritePtr (*paint)(), eng::GameObject* (*build)(const SpritePtr&)) {
    // Held through a shared pointer because builders get copied, as registered() does: all copies
    // then use one sprite instead of painting their own.
    auto cache = std::make_shared<SpritePtr>();
    return [cache, paint, build] {
        // Painting waits for the first build, so registering costs no drawing.
        if (!*cache) *cache = paint();
        return build(*cache);
    };
}

eng::render::SpriteRenderer* picture(eng::GameObject& go, const SpritePtr& sprite) {
    auto* r = go.AddComponent<eng::render::SpriteRenderer>(sprite);
    r->setSortingLayerName(kEffectsLayer);
    r->setSortingOrder(kSortingOrder);
    return r;
}

// A registered template, or none.
eng::TemplateRegistry::Builder registered(std::string_view name) {
    // A missing name gives an empty builder and no error, so whoever uses the result has to check
    // it before calling.
    const eng::TemplateRegistry::Builder* b = eng::Engine::current().templates().find(name);
    return b ? *b : eng::TemplateRegistry::Builder{};
}

eng::GameObject* buildBullet(const SpritePtr& sprite) {
    eng::GameObject* go = eng::GameObject::Create("bullet");
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(BulletMass);
    // No gravity and no rotation: the bullet flies straight on.
    body->setGravityScale(0.f);
    // Asks for continuous collision, so that a fast small body does not pass through a thin target
    // between two steps.
    body->setBullet(true);
    body->setFreezeRotation(true);
    go->AddComponent<eng::CircleCollider2D>()->setRadius(BulletRadius);
    auto* disc = picture(*go, sprite);
    // The trail: small sparks left behind in the world.
    auto* trail = go->AddComponent<eng::render::ParticleSystem>();
    trail->main.startLifetime = eng::render::MinMaxCurve(0.12f, 0.2f);
    trail->main.startSpeed = eng::render::MinMaxCurve(0.f, 0.3f);
    trail->main.startSize = eng::render::MinMaxCurve(0.08f, 0.16f);
    trail->main.startColor = eng::render::MinMaxGradient(Color(1.f, 0.9f, 0.6f, 0.8f), Color(1.f, 0.6f, 0.2f, 0.6f));
    trail->main.simulationSpace = eng::render::SimulationSpace::World;
    trail->main.maxParticles = 24;
    // Sparks depend on distance alone: 12 for each unit flown and none while the bullet stands
    // still. The cap of 24 is thus two units of path.
    trail->emission.rateOverTime = 0.f;
    trail->emission.rateOverDistance = 12.f;
    trail->shape.shapeType = eng::render::ShapeType::Circle;
    trail->shape.radius = BulletRadius / 2.f;
    trail->sizeOverLifetime.enabled = true;
    trail->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    trail->setSortingLayerName(kEffectsLayer);
    // One below the disc, so the sparks are drawn behind it.
    trail->setSortingOrder(kSortingOrder - 1);
    auto* bullet = go->AddComponent<weapons::destroyOnHit>();
    bullet->sp = disc;
    bullet->rb = body;
    // Looked up now and not at registration, so the order inside registerAll does not matter. The
    // three stay empty if a bullet is built before their templates exist.
    bullet->explosionPrefab = registered(weapons::WeaponSettings::ExplosionTemplate);
    bullet->firePrefab = registered(weapons::WeaponSettings::FirePatchTemplate);
    bullet->IcePrefab = registered(weapons::WeaponSettings::IceBlockTemplate);
    return go;
}

eng::GameObject* buildExplosion(const SpritePtr& sprite) {
    eng::GameObject* go = eng::GameObject::Create("explosion");
    go->setTag(std::string(body::BodySettings::ExplosionTag));
    auto* disc = picture(*go, sprite);
    auto* grow = go->AddComponent<weapons::growthExplosion>();
    // Growth is quick first and slow later: the curve starts at 0.25, is at 0.9 after about a
    // third of its time and flattens out at 1.
    grow->shapeEx = eng::render::AnimationCurve({{0.f, 0.25f, 3.f, 3.f}, {0.35f, 0.9f, 0.8f, 0.8f}, {1.f, 1.f, 0.f, 0.f}});
    grow->speed = ExplosionGrowth;
    grow->maxSize = ExplosionSize;
    grow->hasSp = true;
    grow->sp = disc;
    auto* trigger = go->AddComponent<eng::CircleCollider2D>();
    // Half of the one-unit picture, so the push covers just the disc.
    trigger->setRadius(0.5f);
    // A trigger, so that bodies can be inside the blast and be pushed instead of colliding with
    // its edge.
    trigger->setIsTrigger(true);
    auto* push = go->AddComponent<eng::PointEffector2D>();
    push->setUseColliderMask(false);
    push->setForceMagnitude(BlastForce);
    // The push is equally strong at the centre and at the rim.
    push->setForceMode(eng::EffectorForceMode2D::Constant);
    auto* blast = go->AddComponent<ExplosionBlast>();
    // ExplosionBlast switches this trigger and the effector off together, which ends the push
    // while the picture can go on growing.
    blast->cl = trigger;
    blast->eff = push;
    return go;
}

eng::GameObject* buildFirePatch(const SpritePtr& sprite) {
    eng::GameObject* go = eng::GameObject::Create("fire");
    go->setTag(std::string(body::BodySettings::FireTag));
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(0.05f);
    // The patch sinks slowly; its collider is a trigger and does not rest on surfaces.
    body->setGravityScale(0.6f);
    body->setFreezeRotation(true);
    auto* trigger = go->AddComponent<eng::CircleCollider2D>();
    trigger->setRadius(FireRadius);
    trigger->setIsTrigger(true);
    auto* glow = picture(*go, sprite);
    glow->setColor(Color(1.f, 1.f, 1.f, 0.8f));
    auto* flames = go->AddComponent<eng::render::ParticleSystem>();
    flames->main.startLifetime = eng::render::MinMaxCurve(0.3f, 0.5f);
    flames->main.startSpeed = eng::render::MinMaxCurve(0.6f, 1.4f);
    flames->main.startSize = eng::render::MinMaxCurve(0.15f, 0.3f);
    flames->main.startColor = eng::render::MinMaxGradient(Color(1.f, 0.85f, 0.2f, 0.9f), Color(1.f, 0.3f, 0.05f, 0.8f));
    flames->main.simulationSpace = eng::render::SimulationSpace::World;
    // 40 flames a second living at most 0.5 s make about 20 at once, so the cap of 32 is not
    // reached.
    flames->main.maxParticles = 32;
    flames->emission.rateOverTime = 40.f;
    flames->shape.shapeType = eng::render::ShapeType::Cone;
    flames->shape.angle = 20.f;
    flames->shape.radius = 0.5f;
    flames->sizeOverLifetime.enabled = true;
    flames->sizeOverLifetime.size = eng::render::MinMaxCurve::Curve(1.f, eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f));
    flames->setSortingLayerName(kEffectsLayer);
    flames->setSortingOrder(kSortingOrder);
    auto* fire = go->AddComponent<weapons::firebloc>();
    fire->rb = body;
    fire->cl = trigger;
    // Bit n stands for layer n, so layer 3 would add 8. The mask takes in buildings, dropped
    // weapons and the fighter layer of each team.
    uint32_t mask = (1u << core::PhysicsLayers::Building) | (1u << core::PhysicsLayers::DroppedWeapon);
    for (int layer : core::PhysicsLayers::TeamFighter) mask |= 1u << layer;
    fire->layerFire = mask;
    return go;
}

eng::GameObject* buildIceBlock(const SpritePtr& sprite) {
    eng::GameObject* go = eng::GameObject::Create("ice");
    go->setTag(std::string(body::BodySettings::IceTag));
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(0.4f);
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->setSize({1.f, 1.f});
    // Almost no friction, so the block slides.
    box->setFriction(0.05f);
    picture(*go, sprite);
    auto* hinge = go->AddComponent<eng::HingeJoint2D>();
    // An enabled hinge with no connected body would pin the block in place, so it stays off until
    // the iceBloc, which gets it as hj, has something to hold.
    hinge->setEnabled(false);
    auto* ice = go->AddComponent<weapons::iceBloc>();
    ice->rb = body;
    ice->cl = box;
    ice->hj = hinge;
    return go;
}


}  // namespace

// These four paint a new sprite on every call; the registered templates reuse theirs, so they are
// the cheaper way to make many.
eng::GameObject* bullet() { return buildBullet(paintBullet()); }
eng::GameObject* explosion() { return buildExplosion(paintExplosion()); }
eng::GameObject* firePatch() { return buildFirePatch(paintGlow()); }
eng::GameObject* iceBlock() { return buildIceBlock(paintIce()); }

void registerAll(eng::Engine& engine) {
    using weapons::WeaponSettings::BulletTemplate;
    eng::TemplateRegistry& t = engine.templates();
    // The sprite cache lives in the builder made here, so each call of registerAll starts with
    // fresh ones.
    t.registerTemplate(std::string(weapons::WeaponSettings::ExplosionTemplate), withSprite(paintExplosion, buildExplosion));
    t.registerTemplate(std::string(weapons::WeaponSettings::FirePatchTemplate), withSprite(paintGlow, buildFirePatch));
    t.registerTemplate(std::string(weapons::WeaponSettings::IceBlockTemplate), withSprite(paintIce, buildIceBlock));
    t.registerTemplate(std::string(BulletTemplate), withSprite(paintBullet, buildBullet));
}

}  // namespace content::ElementTemplates
