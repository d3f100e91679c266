/*
 * Assembles the wrecking balls from one table row per kind. A caller takes a row from look and
 * hands it to build, which creates the root, hangs the collider, line and warning glow on it and
 * then wires them into the metalball component. picture paints the same row, so a ball and its
 * stand-alone picture share one source. The sounds are static and shared by the balls built here.
 */
#include "content/weapons/BallWeapon.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "content/SoundRecipes.h"
#include "content/SoundSynth.h"
#include "content/weapons/ArtCanvas.h"
#include "content/weapons/ThrownArt.h"
#include "content/weapons/ThrownParts.h"
#include "content/weapons/WeaponArtCache.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "core/soundReceip.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/WeaponSettings.h"
#include "weapons/reach/metalball.h"

namespace content::BallWeapon {

namespace {
using core::WeaponId;
using eng::Color;
using eng::Vec2;
using eng::render::Paint;
constexpr int kSortingOrder = 15;
// The tie ring in the picture and the line renderer both use this colour, so the line seems to run
// on from the ring.
const Color kLine{0.16f, 0.16f, 0.18f};

// Columns follow the field order of BallLook: kind, body, band, radius, spikes, dist, maniement,
// attractForce. The metalBall row has to stay first, because look falls back to row zero.
const BallLook kLooks[] = {
    {WeaponId::metalBall, Color(0.36f, 0.37f, 0.4f), Color(0.2f, 0.2f, 0.23f), 0.55f, false, 3.f, 1800.f, 200.f},
    {WeaponId::metalBallFire, Color(0.6f, 0.16f, 0.08f), Color(1.f, 0.62f, 0.15f), 0.55f, false, 3.f, 1800.f, 200.f},
    {WeaponId::metalBallIce, Color(0.38f, 0.62f, 0.85f), Color(0.88f, 0.97f, 1.f), 0.55f, false, 3.f, 1800.f, 200.f},
    {WeaponId::metalBallMega, Color(0.22f, 0.22f, 0.25f), Color(0.85f, 0.7f, 0.25f), 0.65f, true, 3.5f, 5000.f, 260.f},
};

// Built on the first call and handed out as a shared const object, so no ball may change it for
// itself.
std::shared_ptr<const core::soundReceip> thuds() {
    static const std::shared_ptr<const core::soundReceip> kThuds = [] {
        auto r = std::make_shared<core::soundReceip>();
        r->sounds.push_back(SoundSynth::makeDeferredClip(SoundRecipes::hit(SoundRecipes::HitWeight::Heavy)));
        r->sounds.push_back(SoundSynth::makeDeferredClip(SoundRecipes::clang(0)));
        return r;
    }();
    return kThuds;
}

// The blast: a holder the ball scales by its kind, around the shared explosion at BlastSize.
eng::GameObject* blast() {
    // scaledExplosion returns a factory, and the second pair of parentheses runs it. If that gives
    // null, the caller still gets a valid but empty holder.
    eng::GameObject* holder = eng::GameObject::Create("ball blast");
    if (eng::GameObject* inner = ThrownParts::scaledExplosion(BlastSize)()) inner->transform().SetParent(&holder->transform(), false);
    return holder;
}
}  // namespace

const BallLook& look(WeaponId kind) {
    for (const BallLook& l : kLooks)
        if (l.kind == kind) return l;
    return kLooks[0];
}

namespace {
eng::render::SpritePtr paintBall(float radius, bool spikes, const Color& body, const Color& band) {
    const float r = radius;
    // The margin of 0.2 holds what sticks out of the ball: spikes reach r + 0.17 and the ring
    // about r + 0.16. A longer spike needs a wider margin.
    const float e = r + 0.2f;
    ArtCanvas c(-e, e, -e, e);
    const Vec2 o = c.at(0.f, 0.f);
    if (spikes)
        for (int i = 0; i < 8; ++i) {
            // Spikes start at 22.5 degrees and step by 45, so none stands at 90 degrees, where the
            // ring sits; its neighbours are at 67.5 and 112.5.
            const float a = 3.14159265f * (0.125f + 0.25f * static_cast<float>(i));
            const Vec2 dir{std::cos(a), std::sin(a)};
            const Vec2 side{-dir.y * 0.07f, dir.x * 0.07f};
            // The base starts 0.02 inside the ball's edge, and the ball is painted later, so no
            // gap shows between them.
            c.p.fillPolygon({c.at(dir * (r - 0.02f) + side), c.at(dir * (r + 0.17f)), c.at(dir * (r - 0.02f) - side)}, darker(band, 0.8f));
        }
    // The ring the line is tied to, then the ball, lit from the upper left, with its band.
    c.p.strokeCircle(c.at(0.f, r + 0.06f), c.len(0.08f), c.len(0.045f), kLine);
    c.p.fillCircle(o, c.len(r), darker(body, 0.35f));
    const Vec2 light = c.at(-r * 0.35f, r * 0.35f);
    // The fill is 3 canvas units smaller than the disc beneath it, which leaves a dark rim.
    c.p.fillCircle(o, c.len(r) - 3.f, Paint::radial(light, c.len(r * 1.5f), lighter(body, 0.35f), darker(body, 0.6f)));
    c.p.line(c.at(-r * 0.92f, -0.06f), c.at(r * 0.92f, 0.06f), c.len(0.07f), band);
    c.p.fillEllipse(c.at(-r * 0.4f, r * 0.45f), {c.len(r * 0.22f), c.len(r * 0.12f)}, Color(1.f, 1.f, 1.f, 0.5f));
    return c.sprite();
}
}  // namespace

// Hands over just the four fields the painter needs; the handling values have no part in the
// picture.
eng::render::SpritePtr picture(const BallLook& l) { return WeaponArtCache::get(&paintBall, l.radius, l.spikes, l.body, l.band); }

eng::GameObject* build(const BallLook& l) {
    const std::string name(core::WeaponIdNames[static_cast<size_t>(l.kind)]);
    eng::GameObject* go = weaponRoot(l.kind, HeldMass, Striking::Yes);
    auto* body = go->GetComponent<eng::RigidBody2D>();
    auto* circle = go->AddComponent<eng::CircleCollider2D>();
    circle->setRadius(l.radius);
    // The circle starts disabled and makes no contact until something enables it.
    circle->setEnabled(false);
    auto* sprite = go->AddComponent<eng::render::SpriteRenderer>(picture(l));
    sprite->setSortingOrder(kSortingOrder);
    auto* line = go->AddComponent<eng::render::LineRenderer>();
    // In world space the two points don't follow the ball's transform, so they must be set again
    // whenever either end moves.
    line->setUseWorldSpace(true);
    line->setPositionCount(2);
    line->setWidth(LineWidth, LineWidth);
    line->setColors(kLine, kLine);
    // The warning: a red glow over the ball, off until its end is near.
    eng::render::SpriteRenderer* indicator = ThrownParts::picture(*go, "warning", {0.f, 0.f}, ThrownArt::glow(), kSortingOrder + 1, l.radius * 2.6f);
    indicator->setColor(Color(1.f, 0.12f, 0.08f, 0.6f));
    // The glow's whole object is switched off, and spIndic keeps that object rather than its
    // renderer.
    indicator->gameObject().SetActive(false);

    auto* weapon = go->AddComponent<weapons::metalball>();
    weapon->WeapType = l.kind;
    weapon->rb = body;
    weapon->cl = circle;
    weapon->sp = sprite;
    weapon->lr = line;
    weapon->spIndic = &indicator->gameObject();
    weapon->dist = l.dist;
    weapon->maniement = l.maniement;
    weapon->attractForce = l.attractForce;
    weapon->hitEffect = body::hitEffector::create("hit " + name);
    weapon->punchSound = thuds();
    static const std::shared_ptr<const eng::AudioClip> kBoom = SoundSynth::makeDeferredClip(SoundRecipes::explosion());
    weapon->exploseSFX = kBoom;
    // The ice ball is left without a blast prefab; the other kinds get one.
    if (l.kind != WeaponId::metalBallIce) weapon->explosionPrefab = &blast;
    weapon->firePrefab = ThrownParts::registered(weapons::WeaponSettings::FirePatchTemplate);
    weapon->IcePrefab = ThrownParts::registered(weapons::WeaponSettings::IceBlockTemplate);
    weapon->elementalExplosion.resize(ElementSlots);
    return go;
}

}  // namespace content::BallWeapon
