/*
 * Builds the loose pieces as physics bodies made of blocks. The kind fixes a Look, which holds the
 * block grid, the picture's pixels and the object's name; the picture is painted at once, and its
 * size in units sets how far the object is raised above its foot. A buildingPart then receives the
 * sprite, body, grid and push settings. Grid and picture size belong together, as between them
 * they decide how large a block is.
 */
#include "content/world/CityChunks.h"

#include <string>

#include "body/hitEffector.h"
#include "content/world/CityBuildings.h"
#include "core/PhysicsLayers.h"
#include "core/ServicesSettings.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/buildingPart.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::Rect;
using eng::render::ShapePainter;

// Turns the pixels of a Look into units: a slab of 60 x 12 becomes 3 x 0.6.
constexpr float kPixelsPerUnit = 20.f;
constexpr float kPushForce = 3000.f;
constexpr float kDebrisFriction = 0.7f;
constexpr float kDebrisBounce = 0.05f;

Color rgb(int r, int g, int b) { return Color::FromBytes(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)); }

struct Look {
    int columns, rows, width, height;  // grid and picture pixels
    const char* name;
};

// Picture over grid gives the block: a slab's 3 x 1 blocks are 20 x 12 pixels, or 1 x 0.6 units,
// while a balcony's 6 x 2 are 10 x 10, or 0.5 units a side.
Look lookOf(ChunkKind kind) {
    switch (kind) {
        case ChunkKind::Slab: return {3, 1, 60, 12, "fallenSlab"};
        case ChunkKind::SmallSlab: return {2, 1, 40, 10, "fallenSlab"};
        case ChunkKind::Billboard: return {3, 2, 60, 44, "billboard"};
        // Fine blocks: a balcony is cut a frame after the house it stands on, so that it is set
        // on a roof that is already there.
        case ChunkKind::Balcony: return {6, 2, 60, 20, "balcony"};
    }
    // Only a value outside the enum gets here; paint then draws nothing on the 20 x 20 picture.
    return {1, 1, 20, 20, "chunk"};
}

// Broken concrete: a grey slab with a darker edge, cracks and rusty rods sticking out of its ends.
void slab(ShapePainter& p, int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    p.fillRect({0.f, 0.f, fw, fh}, Paint::linear({0.f, fh}, {0.f, 0.f}, rgb(176, 172, 164), rgb(128, 124, 118)));
    p.fillRect({0.f, 0.f, fw, 2.f}, rgb(96, 92, 88));
    p.fillRect({0.f, fh - 1.f, fw, 1.f}, rgb(204, 200, 192));
    // Steps of 0.3 from 0.2 give three cracks at either slab width: x = 12, 30 and 48 on 60
    // pixels, each running from the top edge down to 0.35 of the height.
    for (float x = fw * 0.2f; x < fw; x += fw * 0.3f) p.line({x, fh}, {x + 3.f, fh * 0.35f}, 1.f, rgb(92, 88, 84));
    for (float y : {fh * 0.35f, fh * 0.7f}) {
        p.line({0.f, y}, {3.f, y + 1.f}, 1.f, rgb(150, 80, 40));
        p.line({fw - 3.f, y}, {fw, y - 1.f}, 1.f, rgb(150, 80, 40));
    }
}

// A billboard on two steel legs: a framed advert of a bright sun over waves.
void billboard(ShapePainter& p, int w, int h, int variant) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Of 44 pixels the board takes 27.28 and leaves 16.72 below it for the legs.
    const float board = fh * 0.62f, bottom = fh - board;
    const Color steel = rgb(70, 74, 84);
    // The legs reach a pixel into the board, so that no gap shows between them.
    for (float x : {fw * 0.22f, fw * 0.72f}) p.fillRect({x, 0.f, 4.f, bottom + 1.f}, steel);
    p.line({fw * 0.22f + 2.f, 1.f}, {fw * 0.72f + 2.f, bottom - 1.f}, 1.5f, steel);
    p.fillRect({0.f, bottom, fw, board}, steel);
    const Rect ad{2.f, bottom + 2.f, fw - 4.f, board - 4.f};
    const Color skies[2][2] = {{rgb(255, 120, 60), rgb(255, 214, 110)}, {rgb(70, 170, 255), rgb(190, 240, 255)}};
    // Even variants get the orange sky, odd ones the blue.
    const auto& sky = skies[variant % 2];
    p.fillRect(ad, Paint::linear({0.f, ad.y + ad.height}, {0.f, ad.y}, sky[0], sky[1]));
    // The sun's lowest point is at 0.6 - 0.28 = 0.32 of the advert's height, just clear of the
    // sea, which fills the bottom 0.28.
    p.fillCircle({ad.x + ad.width * 0.3f, ad.y + ad.height * 0.6f}, ad.height * 0.28f, rgb(255, 250, 200));
    p.fillRect({ad.x, ad.y, ad.width, ad.height * 0.28f}, rgb(30, 90, 170));
    // On 60 pixels the dashes start at x = 4, 10 and so on up to 52; stopping 4 short of the right
    // edge keeps a 3-pixel dash inside the advert.
    for (float x = ad.x + 2.f; x < ad.x + ad.width - 4.f; x += 6.f)
        p.line({x, ad.y + ad.height * 0.2f}, {x + 3.f, ad.y + ad.height * 0.24f}, 1.f, rgb(220, 240, 255));
    p.fillRect({ad.x + ad.width * 0.55f, ad.y + ad.height * 0.55f, ad.width * 0.38f, 4.f}, rgb(250, 250, 250));
    p.fillRect({ad.x + ad.width * 0.55f, ad.y + ad.height * 0.4f, ad.width * 0.25f, 3.f}, rgb(250, 250, 250));
    // Lamps along the top.
    for (float x = 6.f; x < fw; x += fw / 3.f) p.fillRect({x, fh - 2.f, 5.f, 2.f}, rgb(250, 230, 150));
}

// A balcony: a concrete floor under railings.
void balcony(ShapePainter& p, int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    p.fillRect({0.f, 0.f, fw, 5.f}, Paint::linear({0.f, 5.f}, {0.f, 0.f}, rgb(190, 184, 174), rgb(132, 126, 118)));
    const Color rail = rgb(48, 52, 60);
    p.fillRect({0.f, fh - 3.f, fw, 3.f}, rail);
    // Bars stand on the 5-pixel floor and are fh - 8 tall, so they end at fh - 3, where the
    // handrail begins: from 5 to 17 on a 20-pixel picture.
    for (float x = 1.f; x < fw; x += 4.f) p.fillRect({x, 5.f, 1.5f, fh - 8.f}, rail);
    // Pots of flowers on the floor.
    for (float x : {fw * 0.2f, fw * 0.7f}) {
        p.fillRect({x, 5.f, 6.f, 4.f}, rgb(180, 90, 50));
        p.fillCircle({x + 3.f, 11.f}, 3.f, rgb(80, 160, 70));
        p.fillCircle({x + 2.f, 12.f}, 1.2f, rgb(240, 90, 130));
    }
}

eng::render::SpritePtr paint(ChunkKind kind, const Look& look, int variant) {
    ShapePainter p(look.width, look.height);
    switch (kind) {
        case ChunkKind::Slab:
        case ChunkKind::SmallSlab: slab(p, look.width, look.height); break;
        case ChunkKind::Billboard: billboard(p, look.width, look.height, variant); break;
        case ChunkKind::Balcony: balcony(p, look.width, look.height); break;
    }
    return p.toSprite(kPixelsPerUnit);
}

}  // namespace

eng::GameObject* buildChunk(eng::Transform& parent, const ChunkPlace& place) {
    const Look look = lookOf(place.kind);
    eng::render::SpritePtr picture = paint(place.kind, look, place.variant);
    const Vec2 size = picture->size();

    eng::GameObject* go = eng::GameObject::Create(look.name, &parent);
    go->setLayer(core::PhysicsLayers::Building);
    // The foot is the bottom centre but the origin is the picture's centre, so a slab 0.6 units
    // high is lifted by 0.3.
    go->transform().setLocalPosition(place.foot + Vec2{0.f, size.y * 0.5f});
    auto* sp = go->AddComponent<eng::render::SpriteRenderer>(picture);
    // Two above the façades, which also clears their neon outlines at one above.
    sp->setSortingOrder(kBuildingOrder + 2);
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(world::buildingPart::StandingMass);

    auto* chunk = go->AddComponent<world::buildingPart>();
    chunk->sp = sp;
    chunk->rb = body;
    chunk->xLenght = look.columns;
    chunk->yLenght = look.rows;
    chunk->building = place.onBuilding;
    chunk->pushForce = kPushForce;
    chunk->debris = eng::PhysicsMaterial2D::Make(kDebrisFriction, kDebrisBounce);
    // Beside the chunk, so that its children are its blocks alone.
    chunk->hitEffect = body::hitEffector::create(std::string(look.name) + "Push", &parent);
    chunk->punchSoundAddress = std::string(core::ServicesSettings::HeavyImpactSoundsAddress);
    return go;
}

}  // namespace content
