/*
 * Paints the two-coloured pills and builds the growth and shrink templates around them. Both use
 * the same body size and mass and differ in colours and in the weapon component they carry.
 * Pictures are drawn through a cache, and the picture functions also serve the templates, so a
 * pill looks the same in the hand and in the menus.
 */
#include "content/weapons/PillTemplates.h"

#include <string>

#include "content/SoundAddresses.h"
#include "content/weapons/ArtCanvas.h"
#include "content/weapons/ThrownParts.h"
#include "content/weapons/WeaponArtCache.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/changers/Grow.h"
#include "weapons/changers/smallPill.h"

namespace content::PillTemplates {

namespace {
using eng::Color;
using eng::render::Paint;
const Color kGrowTop(0.25f, 0.8f, 0.35f), kGrowBottom(0.95f, 0.95f, 0.9f);
const Color kShrinkTop(0.9f, 0.3f, 0.6f), kShrinkBottom(0.95f, 0.95f, 0.9f);
}  // namespace

namespace {
eng::render::SpritePtr paintPill(const Color& top, const Color& bottom) {
    ArtCanvas c(-0.2f, 0.2f, -0.32f, 0.32f);
    // The dark capsule goes down first and is 0.02 larger on each side than the halves painted
    // over it, which leaves it showing as an outline.
    c.p.fillRoundedBox(c.box(-0.16f, -0.3f, 0.16f, 0.3f), c.len(0.16f), darker(top, 0.4f));
    c.p.fillRoundedBox(c.box(-0.14f, 0.f, 0.14f, 0.28f), c.len(0.14f),
                       Paint::linear(c.at(-0.14f, 0.f), c.at(0.14f, 0.f), lighter(top, 0.3f), darker(top, 0.75f)));
    // Squares off the lower corners that the rounded box has just cut away, so the halves meet in
    // a straight seam at y 0. It uses the same gradient end points and colours, which is why the
    // patch doesn't show.
    c.p.fillRect(c.box(-0.14f, 0.f, 0.14f, 0.12f),
                 Paint::linear(c.at(-0.14f, 0.f), c.at(0.14f, 0.f), lighter(top, 0.3f), darker(top, 0.75f)));
    c.p.fillRoundedBox(c.box(-0.14f, -0.28f, 0.14f, 0.f), c.len(0.14f),
                       Paint::linear(c.at(-0.14f, 0.f), c.at(0.14f, 0.f), bottom, darker(bottom, 0.75f)));
    // The same patch for the upper corners of the bottom half.
    c.p.fillRect(c.box(-0.14f, -0.12f, 0.14f, 0.f), Paint::linear(c.at(-0.14f, 0.f), c.at(0.14f, 0.f), bottom, darker(bottom, 0.75f)));
    // The gloss comes last, since anything painted after it would cover it.
    c.p.fillEllipse(c.at(-0.06f, 0.16f), {c.len(0.03f), c.len(0.08f)}, Color(1.f, 1.f, 1.f, 0.5f));
    return c.sprite();
}
}  // namespace

// The colours are passed along with the painter, so the cache is told which of the pills is
// wanted.
eng::render::SpritePtr pill(const Color& top, const Color& bottom) { return WeaponArtCache::get(&paintPill, top, bottom); }

eng::render::SpritePtr growthPicture() { return pill(kGrowTop, kGrowBottom); }
eng::render::SpritePtr shrinkPicture() { return pill(kShrinkTop, kShrinkBottom); }

eng::GameObject* growthPill() {
    eng::GameObject* go = ThrownParts::roundBody(core::WeaponId::growPile, PillMass, PillRadius, {}, growthPicture());
    auto* g = go->AddComponent<weapons::Grow>();
    // The fields are set by hand here, while the shrink pill goes through ThrownParts::fill; a
    // field added to fill therefore doesn't reach the growth pill.
    g->WeapType = core::WeaponId::growPile;
    g->rb = go->GetComponent<eng::RigidBody2D>();
    g->grow_SFXAddress = SoundAddresses::kGrow;
    return go;
}

eng::GameObject* shrinkPill() {
    eng::GameObject* go =
        ThrownParts::roundBody(core::WeaponId::shrinkPile, PillMass, PillRadius, {}, shrinkPicture());
    auto* s = go->AddComponent<weapons::smallPill>();
    ThrownParts::fill(*s, *go, core::WeaponId::shrinkPile);
    // Done after fill so that the address ends up empty whatever fill put there: this pill has no
    // explosion sound.
    s->explodeSFXAddress.clear();
    // Its trail: pink sparkles behind it once thrown.
    eng::GameObject* trail = eng::GameObject::Create("drillTurbo", &go->transform());
    trail->transform().setLocalPosition({0.f, 0.2f});
    auto* sparkle = ThrownParts::sparks(*trail, Color(1.f, 0.75f, 0.9f, 1.f), Color(0.9f, 0.3f, 0.6f, 0.f), 60.f, 1.f, 0.18f);
    // Overrides the spread that sparks has set, so this line has to stay after that call.
    sparkle->shape.angle = 180.f;
    // Off in the template, so a pill that is lying or held leaves no trail until the weapon
    // activates drillTurbo.
    trail->SetActive(false);
    s->drillTurbo = trail;
    return go;
}

}  // namespace content::PillTemplates
