/*
 * Paints the claw and assembles its object. build() starts from weaponRoot, adds the hook
 * collider, the sprite and the line, and only then the Clamp component, which is handed pointers
 * to them along with its two sounds. Picture and collider are both laid out in weapon space with
 * the hub at the origin, so they have to be changed together.
 */
#include "content/weapons/ClampWeapon.h"

#include <string>

#include "body/BodySettings.h"
#include "content/SoundRecipes.h"
#include "content/SoundSynth.h"
#include "content/weapons/WeaponArt.h"
#include "content/weapons/WeaponArtCache.h"
#include "content/weapons/WeaponRoot.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/reach/Clamp.h"

namespace content {

namespace ClampWeapon {

namespace {
using eng::Color;
using eng::Vec2;
const Color kSteel{0.7f, 0.72f, 0.78f};
const Color kDark{0.22f, 0.23f, 0.27f};
constexpr int kSortingOrder = 15;
// The picture's canvas in weapon space: the ring at the top, the hooks reaching down.
constexpr float kLeft = -0.45f, kRight = 0.45f, kBottom = -0.55f, kTop = 0.6f;
// With the centre at y -0.3 the circle reaches from -0.08 to -0.52, which is where the painted
// hook tips end.
constexpr float kHookRadius = 0.22f;

eng::render::SpritePtr paint() {
    constexpr float ppu = WeaponArt::PixelsPerUnit;
    const int w = static_cast<int>((kRight - kLeft) * ppu);
    const int h = static_cast<int>((kTop - kBottom) * ppu);
    eng::render::ShapePainter p(w, h);
    // Turns weapon space into canvas pixels: the left bottom corner (-0.45, -0.55) lands on (0,
    // 0).
    auto at = [&](float x, float y) { return Vec2{(x - kLeft) * ppu, (y - kBottom) * ppu}; };
    // The shank from the ring to the hub, the three hooks, the hub and the ring.
    p.line(at(0.f, 0.5f), at(0.f, 0.f), 10.f, kDark);
    // The wide dark stroke goes under the narrower steel one and leaves a dark edge. The tip then
    // bends inwards: for x 0.3 it runs from (0.3, -0.4) to (0.18, -0.52), while the middle hook
    // goes straight down.
    for (const float x : {-0.3f, 0.f, 0.3f}) {
        p.line(at(0.f, 0.f), at(x, -0.4f), 9.f, kDark);
        p.line(at(0.f, 0.f), at(x, -0.4f), 5.f, kSteel);
        p.line(at(x, -0.4f), at(x * 0.6f, -0.52f), 6.f, kSteel);
    }
    // Painted after the hooks and the shank, so that it covers their joined ends.
    p.fillCircle(at(0.f, 0.f), 12.f, kDark);
    p.fillCircle(at(0.f, 0.f), 8.f, kSteel);
    p.strokeCircle(at(0.f, 0.5f), 7.f, 4.f, kDark);
    // The pivot is weapon-space (0, 0) as a fraction of the canvas: 0.45 / 0.9 = 0.5 across and
    // 0.55 / 1.15, about 0.48, up.
    return p.toSprite(ppu, {(0.f - kLeft) / (kRight - kLeft), (0.f - kBottom) / (kTop - kBottom)});
}
}  // namespace

eng::render::SpritePtr picture() { return WeaponArtCache::get(&paint); }

eng::GameObject* build() {
    eng::GameObject* go = weaponRoot(core::WeaponId::clamp, Mass, Striking::Yes);
    auto* body = go->GetComponent<eng::RigidBody2D>();
    auto* hooks = go->AddComponent<eng::CircleCollider2D>();
    hooks->setRadius(kHookRadius);
    hooks->setOffset({0.f, -0.3f});
    // The hooks start without collision; the Clamp gets this collider as cl.
    hooks->setEnabled(false);
    auto* sprite = go->AddComponent<eng::render::SpriteRenderer>(picture());
    sprite->setSortingOrder(kSortingOrder);
    auto* line = go->AddComponent<eng::render::LineRenderer>();
    // Both ends are world positions, so moving or turning the claw does not carry the line along
    // by itself.
    line->setUseWorldSpace(true);
    line->setPositionCount(2);
    line->setWidth(LineWidth, LineWidth);
    line->setColors(kDark, kDark);

    auto* weapon = go->AddComponent<weapons::Clamp>();
    weapon->WeapType = core::WeaponId::clamp;
    weapon->rb = body;
    weapon->cl = hooks;
    weapon->sp = sprite;
    weapon->lr = line;
    weapon->shootSFX = SoundSynth::makeDeferredClip(SoundRecipes::whoosh());
    weapon->connectSFX = SoundSynth::makeDeferredClip(SoundRecipes::clang(1));
    return go;
}

}  // namespace ClampWeapon

}  // namespace content
