#include "content/world/DeepSeaMap.h"

#include <string>
#include <utility>
#include <vector>

#include "content/world/MapCraft.h"
#include "content/world/MapKit.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SplineShape2D.h"
#include "engine/render/MeshRenderer.h"
#include "world/Water2D.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// The trench: seabed, walls, and the rock ceiling over the water's surface.
constexpr float kHalf = 24.f;
constexpr float kSeabedTop = -8.f;
constexpr float kSeabedDepth = 3.f;
constexpr float kWallWidth = 2.f;
constexpr float kCeilingBottom = 30.f;
constexpr float kCeilingDepth = 4.f;
constexpr float kSurfaceY = 27.f;
// The water stops just short of the walls and the seabed, so its trigger box holds only what is in it.
constexpr float kWaterGap = 0.05f;
// The submarine starts low between the rocks.
constexpr Vec2 kSubAt{-3.f, 13.f};
// Slow sinking and a slow float up.
constexpr float kGravity = -6.f;
constexpr float kBuoyancy = 7.f;
constexpr float kWaterDrag = 1.5f;
// The submarine's feeler starts three units ahead of a block, so with its nose against a wall,
// the ceiling or the seabed it reaches past it: guides lie there, so that its feeler still meets
// something and turns it off.
constexpr float kGuideReach = 2.5f;
constexpr float kGuideDepth = 0.5f;
// The walls and the rock ceiling are slick: a submarine pressed against them slides along and
// turns off instead of hanging there held by its own scrape.
constexpr float kSlickFriction = 0.f;
// The ceiling slopes down into the walls, so a submarine sliding up a wall is led off along it
// instead of wedging in a corner; the bottom corners are filled the same way.
constexpr float kCornerDrop = 4.f;
constexpr float kCornerRun = 5.f;
constexpr float kWedgeTop = 12.f;
// Over the fighters, like the harbour's water.
constexpr int kWaterOrder = 90;
constexpr int kDebrisSlots = 60;

const Color kDeepTop = Color::FromBytes(16, 60, 104);
const Color kDeepBottom = Color::FromBytes(4, 14, 32);
const Color kSand = Color::FromBytes(96, 90, 70);
const Color kRock = Color::FromBytes(64, 72, 78);
const Color kRockEdge = Color::FromBytes(36, 42, 48);
const Color kWreck = Color::FromBytes(104, 70, 46);
const Color kWreckEdge = Color::FromBytes(60, 38, 24);

MapValues deepSeaValues() {
    MapValues v;
    v.gravity = {0.f, kGravity};
    v.itemMin = {-18.f, 3.f};
    v.itemMax = {18.f, 20.f};
    v.waterWorld = true;
    v.killMin = {-34.f, kSeabedTop - kSeabedDepth - 4.f};
    v.killMax = {34.f, 60.f};
    v.ceilingY = 26.f;
    v.ceilingPull = 10.f;
    return v;
}

// The rocks under the outer start points and the wreck under the middle ones, all reaching to
// about the deck height of the other maps.
void seabed(MapKit& kit) {
    const std::vector<std::pair<Vec2, std::vector<Vec2>>> rocks = {
        {{-15.f, kSeabedTop}, {{-5.f, 0.f}, {-4.f, 5.f}, {-2.f, 7.6f}, {1.f, 8.f}, {3.5f, 6.5f}, {5.f, 0.f}}},
        {{15.f, kSeabedTop}, {{-5.f, 0.f}, {-3.f, 6.8f}, {-0.5f, 8.f}, {2.5f, 7.4f}, {4.5f, 4.f}, {5.f, 0.f}}},
        {{-7.f, kSeabedTop}, {{-3.f, 0.f}, {-2.5f, 6.f}, {-0.5f, 7.9f}, {2.f, 7.5f}, {3.f, 0.f}}},
    };
    int k = 0;
    for (const auto& [at, outline] : rocks) kit.terrain("rock " + std::to_string(++k), at, outline, kRock, kRockEdge);
    // The wreck: a hull on its keel across the middle and right start points, its deck flat.
    kit.terrain("wreck", {3.5f, kSeabedTop},
                {{-7.f, 1.f}, {-6.f, 8.f}, {7.f, 8.f}, {6.f, 3.f}, {4.f, 0.f}, {-5.f, 0.f}}, kWreck, kWreckEdge, 0.25f);
}

void guides(MapKit& kit, float bottom, float top) {
    const float half = kGuideDepth * 0.5f;
    const float guideX = kHalf + kWallWidth * 0.5f + kGuideReach + half;
    const float low = bottom - kGuideReach - half, high = top + kGuideReach + half;
    for (float side : {-1.f, 1.f})
        kit.guide("wallGuide", {side * guideX, (low + high) * 0.5f}, {kGuideDepth, high - low});
    kit.guide("ceilingGuide", {0.f, high}, {2.f * guideX, kGuideDepth});
    kit.guide("seabedGuide", {0.f, low}, {2.f * guideX, kGuideDepth});
}

void water(eng::Transform& parent) {
    eng::GameObject* go = eng::GameObject::Create("deepSeaWater", &parent);
    go->setLayer(core::PhysicsLayers::Water);
    go->AddComponent<eng::render::MeshRenderer>();
    auto* w = go->AddComponent<world::Water2D>();
    const float inner = kHalf - kWallWidth * 0.5f;
    w->width = 2.f * (inner - kWaterGap);
    go->transform().setLocalPosition({0.f, kSurfaceY});
    w->depth = kSurfaceY - kSeabedTop - kWaterGap;
    w->sortingOrder = kWaterOrder;
    w->resolution = 80;
    w->surfaceColor = {0.2f, 0.5f, 0.8f, 0.45f};
    w->deepColor = {0.02f, 0.1f, 0.3f, 0.6f};
    w->enableFloating = true;
    // The craft and their shots keep their own course.
    w->floatingLayers = eng::kAllLayers & ~eng::LayerMask::Bit(core::PhysicsLayers::Building) &
                        ~eng::LayerMask::Bit(core::PhysicsLayers::Prop);
    w->buoyancy = kBuoyancy;
    w->waterDrag = kWaterDrag;
    w->waveHeight = 0.2f;
    w->waveLength = 14.f;
    w->wakeStrength = 0.012f;
}

}  // namespace

eng::GameObject* buildDeepSeaMap() {
    const MapValues values = deepSeaValues();
    MapKit kit("deepSeaMap", values);
    kit.sky(kDeepTop, kDeepBottom);
    eng::Transform& root = kit.root()->transform();
    kit.ground("seabed", {0.f, kSeabedTop - kSeabedDepth * 0.5f}, {2.f * kHalf, kSeabedDepth}, kSand);
    const float bottom = kSeabedTop - kSeabedDepth;
    const float top = kCeilingBottom + kCeilingDepth;
    const auto slick = eng::PhysicsMaterial2D::Make(kSlickFriction, 0.f);
    for (float side : {-1.f, 1.f}) {
        eng::GameObject* wall = kit.wall(side < 0.f ? "wallLeft" : "wallRight", {side * kHalf, (bottom + top) * 0.5f},
                                         {kWallWidth, top - bottom}, kRock);
        if (auto* c = wall->GetComponent<eng::Collider2D>()) c->setSharedMaterial(slick);
    }
    eng::render::SplineShape2D* ceiling =
        kit.terrain("rockCeiling", {0.f, kCeilingBottom},
                    {{-kHalf, -kCornerDrop}, {-kHalf, kCeilingDepth}, {kHalf, kCeilingDepth}, {kHalf, -kCornerDrop},
                     {kHalf - kCornerRun, 0.2f}, {10.f, -0.3f}, {2.f, 0.5f}, {-6.f, -0.4f}, {-14.f, 0.6f},
                     {-kHalf + kCornerRun, 0.1f}},
                    kRock, kRockEdge);
    if (auto* c = ceiling->collider()) c->setSharedMaterial(slick);
    // Slopes fill the trench's bottom corners from the walls onto the outer rocks' shoulders.
    for (float side : {-1.f, 1.f}) {
        const float inner = side * (kHalf - kWallWidth * 0.5f);
        eng::render::SplineShape2D* wedge =
            kit.terrain(side < 0.f ? "cornerRockLeft" : "cornerRockRight", {inner, kSeabedTop},
                        side < 0.f ? std::vector<Vec2>{{0.f, 0.f}, {0.f, kWedgeTop}, {6.f, 7.6f}, {6.f, 0.f}}
                                   : std::vector<Vec2>{{0.f, 0.f}, {-5.5f, 0.f}, {-5.5f, 7.4f}, {0.f, kWedgeTop}},
                        kRock, kRockEdge);
        if (auto* c = wedge->collider()) c->setSharedMaterial(slick);
    }
    seabed(kit);
    guides(kit, bottom, top);
    buildSubmarine(root, kSubAt);
    water(root);
    kit.debrisPool(kDebrisSlots);
    return kit.root();
}

}  // namespace content
