#include "content/world/HarbourMap.h"

#include <memory>
#include <string>
#include <vector>

#include "content/world/AmbientLife.h"
#include "content/world/CityBuildings.h"
#include "content/world/HarbourPiers.h"
#include "content/world/MapKit.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "world/Water2D.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// The basin: water from quay face to quay face with its rest line at kWaterLine, the seabed below.
constexpr float kBasinHalf = 20.f;
constexpr float kWaterLine = -0.9f;
constexpr float kSeabedTop = -12.f;
constexpr float kSeabedDepth = 3.f;
// The water stops just short of the quays and the seabed, so its trigger box holds only what is in it.
constexpr float kWaterGap = 0.05f;
// The quays: stone from the basin's edge outward, their top a little above the water.
constexpr float kQuayTop = 1.f;
constexpr float kQuayWidth = 14.f;
constexpr float kWallX = kBasinHalf + kQuayWidth + 1.f;
// The walls beyond the quays stand from the quays' foot up to this height.
constexpr float kWallWidth = 2.f;
constexpr float kWallTop = 39.f;
// The piers under the start points of two, three and four fighters: the old jetty on the left
// and in the middle, the walkway on the right.
constexpr PierPlace kPiers[] = {{-15.5f, 3.f, PierKind::Jetty},
                                {-7.f, 6.f, PierKind::Jetty},
                                {0.f, 3.f, PierKind::Jetty},
                                {7.f, 6.f, PierKind::Walkway},
                                {15.5f, 3.f, PierKind::Walkway}};
// The decks are no higher than the fighters' feet hang when they enter, so that no plank starts
// inside a foot.
constexpr float kDeckTop = 0.f;
// A warehouse on each quay, its grid in cells, standing back from the basin's edge.
constexpr BuildingPlace kWarehouses[] = {{BuildingKind::BrickHouse, 4, 3, -27.f, 2, false},
                                         {BuildingKind::BrickHouse, 5, 3, 27.5f, 1, false}};
// Loose debris objects ready for broken blocks.
constexpr int kDebrisSlots = 60;
// The water over the fighters (their bands end below this) and under the victory label.
constexpr int kWaterOrder = 90;
constexpr int kBasinWallOrder = MapKit::TerrainOrder - 2;
constexpr int kFarSeaOrder = MapKit::SkyOrder + 5;
// The dark back of the basin stays below the lowest the surface dips, the far sea shows above it.
constexpr float kBasinWallTopY = kWaterLine - 1.5f;

// Clouds over the basin, gulls over the water and a boat moored between the walkways.
constexpr int kClouds = 3;
constexpr Vec2 kCloudsMin{-24.f, 5.5f};
constexpr Vec2 kCloudsMax{24.f, 9.f};
const Color kCloud = Color(0.94f, 0.96f, 0.99f, 0.95f);
constexpr int kGulls = 8;
constexpr Vec2 kGullsAt{0.f, 5.5f};
constexpr float kGullSpeed = 4.f;
constexpr float kBoatX = 12.f;

const Color kSkyTop = Color::FromBytes(120, 178, 228);
const Color kSkyBottom = Color::FromBytes(224, 236, 240);
const Color kFarSeaTop = Color::FromBytes(98, 150, 186);
const Color kFarSeaBottom = Color::FromBytes(52, 96, 138);
const Color kBasinWallTop = Color::FromBytes(84, 134, 172);
const Color kBasinWallBottom = Color::FromBytes(18, 30, 42);
const Color kStone = Color::FromBytes(128, 124, 116);
const Color kQuayEdge = Color::FromBytes(176, 170, 156);
const Color kSand = Color::FromBytes(150, 136, 100);
const Color kRock = Color::FromBytes(88, 92, 90);
const Color kRockEdge = Color::FromBytes(56, 60, 60);
const Color kWall = Color::FromBytes(92, 90, 86);

MapValues harbourValues() {
    MapValues v;
    v.gravity = {0.f, -9.81f};
    v.itemMin = {-17.f, 3.f};
    v.itemMax = {17.f, 16.f};
    v.killMin = {-45.f, kSeabedTop - kSeabedDepth - 4.f};
    v.killMax = {45.f, 70.f};
    v.ceilingY = 35.f;
    v.ceilingPull = 10.f;
    return v;
}

// Rocks on the seabed, from the kit's terrain shapes.
void rocks(MapKit& kit) {
    const std::vector<std::pair<Vec2, std::vector<Vec2>>> shapes = {
        {{-15.f, kSeabedTop}, {{-3.f, 0.f}, {-2.f, 1.4f}, {-0.4f, 2.2f}, {1.4f, 1.7f}, {2.6f, 0.6f}, {3.f, 0.f}}},
        {{-3.5f, kSeabedTop}, {{-1.6f, 0.f}, {-0.8f, 1.1f}, {0.6f, 1.3f}, {1.7f, 0.f}}},
        {{13.5f, kSeabedTop}, {{-2.4f, 0.f}, {-1.2f, 1.9f}, {0.5f, 2.6f}, {2.f, 1.2f}, {2.6f, 0.f}}},
    };
    int k = 0;
    for (const auto& [at, outline] : shapes) kit.terrain("rock " + std::to_string(++k), at, outline, kRock, kRockEdge);
}

void water(eng::Transform& parent) {
    eng::GameObject* go = eng::GameObject::Create("harbourWater", &parent);
    // On the water layer, where the fighters' water probes find it.
    go->setLayer(core::PhysicsLayers::Water);
    go->AddComponent<eng::render::MeshRenderer>();
    auto* w = go->AddComponent<world::Water2D>();
    w->width = 2.f * (kBasinHalf - kWaterGap);
    go->transform().setLocalPosition({0.f, kWaterLine});
    w->depth = kWaterLine - kSeabedTop - kWaterGap;
    w->sortingOrder = kWaterOrder;
    w->resolution = 80;
    w->enableFloating = true;
    w->buoyancy = 24.f;
    w->waveHeight = 0.22f;
    w->waveLength = 12.f;
    // A fighter is many floating pieces: a light wake each keeps the water round it from caving in.
    w->wakeStrength = 0.012f;
}

}  // namespace

eng::GameObject* buildHarbourMap() {
    MapKit kit("harbourMap", harbourValues());
    const MapValues values = harbourValues();
    kit.sky(kSkyTop, kSkyBottom);
    eng::Transform& root = kit.root()->transform();
    kit.band("farSea", {values.killMin.x, kSeabedTop}, {values.killMax.x, 3.f}, kFarSeaTop, kFarSeaBottom, kFarSeaOrder);
    kit.band("basinWall", {-kBasinHalf, kSeabedTop}, {kBasinHalf, kBasinWallTopY}, kBasinWallTop, kBasinWallBottom,
         kBasinWallOrder);

    kit.ground("seabed", {0.f, kSeabedTop - kSeabedDepth * 0.5f}, {2.f * kBasinHalf, kSeabedDepth}, kSand);
    const float quayBottom = kSeabedTop - kSeabedDepth;
    const float quayHeight = kQuayTop - quayBottom;
    for (float side : {-1.f, 1.f}) {
        const bool left = side < 0.f;
        kit.ground(left ? "quayLeft" : "quayRight", {side * (kBasinHalf + kQuayWidth * 0.5f), quayBottom + quayHeight * 0.5f},
                   {kQuayWidth, quayHeight}, kStone);
        kit.ground(left ? "quayEdgeLeft" : "quayEdgeRight", {side * (kBasinHalf + kQuayWidth * 0.5f), kQuayTop - 0.1f},
                   {kQuayWidth, 0.2f}, kQuayEdge);
        kit.wall(left ? "wallLeft" : "wallRight", {side * kWallX, (quayBottom + kWallTop) * 0.5f},
                 {kWallWidth, kWallTop - quayBottom}, kWall);
    }
    rocks(kit);

    for (const BuildingPlace& w : kWarehouses) buildBuilding(root, w, kQuayTop);
    buildPierPools(root);
    for (const PierPlace& p : kPiers) buildPier(root, p, kDeckTop, kSeabedTop);
    water(root);
    AmbientLife::boat(root, kBoatX, kWaterLine);
    AmbientLife::clouds(root, kClouds, kCloudsMin, kCloudsMax, kCloud);
    AmbientLife::flock(root, kGullsAt, kGulls, kGullSpeed, AmbientLife::FlockLook::Gull);
    kit.debrisPool(kDebrisSlots);
    return kit.root();
}

}  // namespace content
