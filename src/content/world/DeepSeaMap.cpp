#include "content/world/DeepSeaMap.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/world/MapCraft.h"
#include "content/world/MapKit.h"
#include "core/PhysicsLayers.h"
#include "engine/math/Mathf.h"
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
// instead of wedging in a corner.
constexpr float kCornerDrop = 4.f;
constexpr float kCornerRun = 5.f;
// The bottom corners are filled by rock curved in a quarter circle from the rock tops up into
// each wall, meeting both without a corner: a straight slope left two, one with the wall and one
// with the rock tops, and the submarine's blunt nose wedged in either for good.
constexpr int kFillSteps = 6;
// The clefts between the rocks and the wreck are narrower than the submarine: its nose would
// wedge in them. A slick field level with the rock tops closes them to it, from the left corner
// fill to the right one (fighters pass through it).
constexpr float kFloorTop = 0.f;
constexpr float kFloorLeft = -17.5f, kFloorRight = 18.2f;
// Where the corner fills meet the outer rocks, from the foot of the wall.
constexpr Vec2 kShoulder{6.f, 7.5f};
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

// The outline of a bottom corner's fill, from the foot of the wall on `side` (-1 left, 1 right)
// at the seabed's top: the wall, the quarter circle from the wall down to the rock tops' level
// where the field over them ends, a step down onto the outer rock's shoulder, and the seabed.
std::vector<Vec2> cornerFill(float side) {
    const float inner = kHalf - kWallWidth * 0.5f;
    const float end = side < 0.f ? -kFloorLeft : kFloorRight;
    const float radius = inner - end;
    const float floorY = kFloorTop - kSeabedTop;
    const Vec2 centre{-side * radius, floorY + radius};
    std::vector<Vec2> outline{{0.f, 0.f}};
    for (int i = 0; i <= kFillSteps; ++i) {
        const float a = eng::Mathf::PI * 0.5f * static_cast<float>(i) / static_cast<float>(kFillSteps);
        outline.push_back({centre.x + side * radius * std::cos(a), centre.y - radius * std::sin(a)});
    }
    outline.push_back({-side * kShoulder.x, kShoulder.y});
    outline.push_back({-side * kShoulder.x, 0.f});
    // Both run clockwise, as every outline of the map does.
    if (side > 0.f) std::reverse(outline.begin(), outline.end());
    return outline;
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

void craftFloor(MapKit& kit, const std::shared_ptr<eng::PhysicsMaterial2D>& slick) {
    eng::GameObject* floor =
        kit.guide("rockTopField", {(kFloorLeft + kFloorRight) * 0.5f, kFloorTop - kGuideDepth * 0.5f},
                  {kFloorRight - kFloorLeft, kGuideDepth}, true);
    if (auto* c = floor->GetComponent<eng::Collider2D>()) c->setSharedMaterial(slick);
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
    // The rocks and the wreck before the corner fills: the terrain editor numbers the shapes in
    // this order, the ceiling 0 and the first rock 1.
    seabed(kit);
    // Curved rock fills the trench's bottom corners from the walls onto the outer rocks' shoulders.
    for (float side : {-1.f, 1.f}) {
        eng::render::SplineShape2D* fill =
            kit.terrain(side < 0.f ? "cornerRockLeft" : "cornerRockRight",
                        {side * (kHalf - kWallWidth * 0.5f), kSeabedTop}, cornerFill(side), kRock, kRockEdge);
        if (auto* c = fill->collider()) c->setSharedMaterial(slick);
    }
    guides(kit, bottom, top);
    craftFloor(kit, slick);
    buildSubmarine(root, kSubAt);
    water(root);
    kit.debrisPool(kDebrisSlots);
    return kit.root();
}

}  // namespace content
