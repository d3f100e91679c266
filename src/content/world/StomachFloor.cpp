/*
 * Builds the stomach's ground pieces as game objects under a given parent. blocks() cuts a stretch
 * of floor into equal blocks that share one painted sprite, and gives each a box collider, a
 * static rigid body and a switched-off stomachSol holding that body and its mass.
 * appearingLedges() walks a fixed table and hands each row to AppearingLedge. No state is kept
 * between calls.
 */
#include "content/world/StomachFloor.h"

#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "content/world/AppearingLedge.h"
#include "content/world/MapKit.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/stomachSol.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// Floor blocks: this wide, this heavy once loose, a little drag so they settle.
constexpr float kBlockWidth = 2.f;
constexpr float kBlockMass = 30.f;
constexpr float kBlockDrag = 3.f;
constexpr float kPixelsPerUnit = 20.f;
// The ledges that come and go (middle x, top y, width), clear of where the fighters enter.
constexpr float kLedges[][3] = {{-12.f, 8.f, 5.f}, {12.f, 8.f, 5.f}, {-9.f, 16.f, 5.f}, {9.f, 16.f, 5.f}};
constexpr int kBlockOrder = MapKit::TerrainOrder + 1;

const Color kBlockFill = Color::FromBytes(150, 48, 70);
const Color kBlockTop = Color::FromBytes(214, 104, 120);
const Color kBlockSeam = Color::FromBytes(96, 24, 42);

// The canvas starts in the seam colour and the body is painted one pixel inside it, so two
// neighbours show a dark two-pixel line between them.
eng::render::SpritePtr blockSprite(float width, float depth) {
    const int w = static_cast<int>(width * kPixelsPerUnit), h = static_cast<int>(depth * kPixelsPerUnit);
    eng::render::ShapePainter p(w, h, kBlockSeam);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    p.fillRoundedBox({1.f, 1.f, fw - 2.f, fh - 2.f}, 5.f, eng::render::Paint::linear({0.f, 0.f}, {0.f, fh}, kBlockFill, kBlockTop));
    p.fillEllipse({fw * 0.3f, fh * 0.45f}, {fw * 0.08f, fh * 0.12f}, kBlockSeam);
    p.fillEllipse({fw * 0.72f, fh * 0.35f}, {fw * 0.05f, fh * 0.09f}, kBlockSeam);
    return p.toSprite(kPixelsPerUnit);
}

}  // namespace

void StomachFloor::blocks(eng::Transform& parent, float left, float right, float top, float depth) {
    // Rounds to the nearest whole number of blocks, then adjusts the width so the row ends exactly
    // at `right`: -17 to 17 gives 17 blocks of 2, while a span of 7 gives 4 blocks of 1.75. The
    // minimum of one keeps the division below valid for very short spans.
    const int count = std::max(1, static_cast<int>(std::lround((right - left) / kBlockWidth)));
    const float width = (right - left) / static_cast<float>(count);
    const auto sprite = blockSprite(width, depth);
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = eng::GameObject::Create("floorBlock", &parent);
        go->setTag(std::string(body::BodySettings::GroundTag));
        go->transform().setLocalPosition({left + width * (static_cast<float>(i) + 0.5f), top - depth * 0.5f});
        go->AddComponent<eng::BoxCollider2D>()->setSize({width, depth});
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        // A static body ignores forces, so the mass, drag and rotation lock set below matter only
        // once its type changes.
        rb->setBodyType(eng::BodyType2D::Static);
        rb->setMass(kBlockMass);
        rb->setDrag(kBlockDrag);
        rb->setFreezeRotation(true);
        go->AddComponent<eng::render::SpriteRenderer>(sprite)->setSortingOrder(kBlockOrder);
        auto* block = go->AddComponent<world::stomachSol>();
        block->rb = rb;
        block->mass = kBlockMass;
        block->setEnabled(false);
    }
}

void StomachFloor::appearingLedges(eng::Transform& parent) {
    for (const auto& l : kLedges) AppearingLedge::build(parent, l[0], l[1], l[2]);
}

}  // namespace content
