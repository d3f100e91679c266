#include "content/world/CityMap.h"

#include <string>
#include <vector>

#include "content/world/AmbientLife.h"
#include "content/world/CityBarriers.h"
#include "content/world/CityBuildings.h"
#include "content/world/CityVehicles.h"
#include "content/world/CityChunks.h"
#include "content/world/CityProps.h"
#include "content/world/CityWalls.h"
#include "content/world/MapKit.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/structureHj.h"
#include "world/structureManager.h"
#include "world/testDestruct.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// The street: road from wall to wall, pavements from the kerbs outward, the walls beyond.
constexpr float kStreetHalf = 62.f;
constexpr float kRoadDepth = 18.f;
constexpr float kKerbX = 10.f;
constexpr float kPavementTop = 0.3f;
constexpr float kWallX = 63.f;
constexpr Vec2 kWallSize{2.f, 70.f};
// Past each kerb: a strip of pavement with loose chunks, a brick wall, then the buildings, this
// far apart (a tied row shares its walls).
constexpr float kFirstBuildingEdge = 15.8f;
constexpr float kBuildingGap = 0.6f;
constexpr float kTiedGap = 0.04f;
// The brick walls at both ends of the open street: two bricks thick, four high.
constexpr float kEndWallX = 14.45f;
constexpr int kEndWallColumns = 2, kEndWallRows = 4;
constexpr Vec2 kEndWallBrick{0.75f, 0.75f};
// The low garden wall on the left pavement.
constexpr float kGardenWallX = -12.f;
constexpr int kGardenWallColumns = 4, kGardenWallRows = 2;
constexpr Vec2 kGardenWallBrick{0.7f, 0.45f};
constexpr float kBalconySink = 0.03f;
// The street's sorting order: in front of the buildings and props, behind the fighters.
constexpr int kStreetOrder = -2;
// Loose debris objects ready for broken blocks.
constexpr int kDebrisSlots = 240;
// The crates on the road, just short of the left kerb.
constexpr Vec2 kCratesAt{-9.f, 0.f};
constexpr float kCrateSize = 0.9f;

const Color kRoad = Color::FromBytes(58, 60, 68);
const Color kPavement = Color::FromBytes(132, 128, 122);
const Color kKerb = Color::FromBytes(196, 192, 184);
const Color kWall = Color::FromBytes(44, 46, 56);
const Color kSkyTop = Color::FromBytes(36, 44, 96);
const Color kSkyBottom = Color::FromBytes(236, 142, 104);
const Color kSkyline = Color::FromBytes(52, 50, 82);
// Clouds in the sky band over the roofs, lit by the low sun. They drift at the tram track's
// height and hang below it, where a fighter jumping or flying up from the street meets them.
constexpr int kClouds = 4;
constexpr Vec2 kCloudsMin{-36.f, 6.5f};
constexpr Vec2 kCloudsMax{36.f, 9.5f};
const Color kCloud = Color(1.f, 0.9f, 0.86f, 0.8f);
// A flock of birds over the roofs, slow enough to wheel about the street for a while before it
// wanders off, and a strip of park on the road between the kerbs.
constexpr int kBirds = 12;
constexpr Vec2 kBirdsAt{0.f, 9.f};
constexpr float kBirdSpeed = 2.f;
constexpr float kParkFrom = -4.5f, kParkTo = 4.5f;

MapValues cityValues() {
    MapValues v;
    v.gravity = {0.f, -9.81f};
    v.itemMin = {-25.f, 2.f};
    v.itemMax = {25.f, 20.f};
    // Around both barrier layouts: the end walls moved out, the sky cap lifted and widened.
    v.killMin = {-200.f, -15.f};
    v.killMax = {200.f, 115.f};
    v.ceilingY = 45.f;
    v.ceilingPull = 10.f;
    return v;
}

// Each side of the street from the end walls outward: a shop row and a terrace tied at their
// shared walls, towers between them and a water tower.
const std::vector<BuildingPlace> kLeft = {
    {BuildingKind::Shop, 3, 3, 0.f, 0, false, true, 4.f},
    {BuildingKind::BrickHouse, 4, 3, 0.f, 0, false, true, 0.f},
    {BuildingKind::Shop, 3, 3, 0.f, 1, false},
    {BuildingKind::OfficeTower, 5, 10, 0.f, 0, true},
    {BuildingKind::BrickHouse, 3, 4, 0.f, 1, false, true, 0.f},
    {BuildingKind::BrickHouse, 4, 5, 0.f, 2, false, true, 3.f},
    {BuildingKind::BrickHouse, 3, 4, 0.f, 0, false},
    {BuildingKind::OfficeTower, 4, 8, 0.f, 1, true},
};
const std::vector<BuildingPlace> kRight = {
    {BuildingKind::BrickHouse, 4, 3, 0.f, 2, false, true, 0.f},
    {BuildingKind::Shop, 3, 3, 0.f, 2, false, true, 5.f},
    {BuildingKind::Shop, 3, 3, 0.f, 0, false},
    {BuildingKind::OfficeTower, 4, 9, 0.f, 2, true},
    {BuildingKind::WaterTower, 2, 4, 0.f, 1, false},
    {BuildingKind::BrickHouse, 4, 4, 0.f, 0, false, true, 0.f},
    {BuildingKind::BrickHouse, 3, 3, 0.f, 1, false},
    {BuildingKind::OfficeTower, 5, 10, 0.f, 1, true},
};

// Ties `own` to `next` at the top of their shared wall, on the side toward `next`.
void tie(world::structureManager& own, world::structureManager& next, float direction, float width, float height,
         float limit) {
    auto* hinge = own.gameObject().AddComponent<world::structureHj>();
    hinge->strManag = &own;
    hinge->stConnected = &next;
    hinge->anchor = {direction * (width + kTiedGap) * 0.5f, height * 0.5f - 0.2f};
    hinge->useLimits = limit > 0.f;
    hinge->angleLimits = limit;
}

void street(eng::Transform& parent, const std::vector<BuildingPlace>& side, float direction, std::vector<RoofSpot>& roofs) {
    float edge = kFirstBuildingEdge;
    const float cell = static_cast<float>(CityFacades::CellPixels) / CityFacades::PixelsPerUnit;
    world::structureManager* tiedFrom = nullptr;
    BuildingPlace tiedPlace;
    for (BuildingPlace place : side) {
        const float width = cell * static_cast<float>(place.columns);
        place.x = direction * (edge + width * 0.5f);
        eng::GameObject* go = buildBuilding(parent, place, kPavementTop);
        roofs.push_back({place.x, kPavementTop + cell * static_cast<float>(place.rows), width});
        auto* building = go->GetComponent<world::structureManager>();
        if (tiedFrom && building)
            tie(*tiedFrom, *building, direction, cell * static_cast<float>(tiedPlace.columns),
                cell * static_cast<float>(tiedPlace.rows), tiedPlace.tieLimit);
        tiedFrom = place.tiedToNext ? building : nullptr;
        tiedPlace = place;
        edge += width + (place.tiedToNext ? kTiedGap : kBuildingGap);
    }
}

// Loose chunks: slabs fallen on the road, a billboard come down onto the right pavement and a
// balcony on the roof of the first house on the right.
void chunks(eng::Transform& parent) {
    buildChunk(parent, {ChunkKind::Slab, {-0.4f, 0.f}, false, 0});
    buildChunk(parent, {ChunkKind::SmallSlab, {0.3f, 0.6f}, false, 0});
    buildChunk(parent, {ChunkKind::Billboard, {12.1f, kPavementTop}, false, 0});
    const float cell = static_cast<float>(CityFacades::CellPixels) / CityFacades::PixelsPerUnit;
    const BuildingPlace& first = kRight.front();
    // A little into the roof, so that it touches from its first step on, however far the house
    // has settled by then.
    const float roof = kPavementTop + cell * static_cast<float>(first.rows) - kBalconySink;
    buildChunk(parent, {ChunkKind::Balcony, {kFirstBuildingEdge + cell * static_cast<float>(first.columns) * 0.5f, roof}, true, 0});
}

void walls(eng::Transform& parent) {
    buildBrickWall(parent, "brickWallLeft", {-kEndWallX, kPavementTop}, kEndWallColumns, kEndWallRows, kEndWallBrick);
    buildBrickWall(parent, "brickWallRight", {kEndWallX, kPavementTop}, kEndWallColumns, kEndWallRows, kEndWallBrick);
    buildBrickWall(parent, "gardenWall", {kGardenWallX, kPavementTop}, kGardenWallColumns, kGardenWallRows, kGardenWallBrick);
}

// A far skyline band: flat towers with a few lit windows, no collider.
void skyline(eng::Transform& parent) {
    constexpr int w = 600, h = 120;
    eng::render::ShapePainter p(w, h);
    unsigned seed = 7u;
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int x = 0; x < w;) {
        const int bw = 20 + static_cast<int>(next(40));
        const int bh = 30 + static_cast<int>(next(85));
        p.fillRect({static_cast<float>(x), 0.f, static_cast<float>(bw - 2), static_cast<float>(bh)}, kSkyline);
        for (int wy = 6; wy < bh - 6; wy += 8)
            for (int wx = 4; wx < bw - 6; wx += 7)
                if (next(5) == 0)
                    p.fillRect({static_cast<float>(x + wx), static_cast<float>(wy), 3.f, 4.f}, Color::FromBytes(250, 214, 140));
        x += bw;
    }
    auto band = p.toSprite(10.f, {0.5f, 0.f});
    for (float x : {-30.f, 30.f}) {
        eng::GameObject* go = eng::GameObject::Create("skyline", &parent);
        go->transform().setLocalPosition({x, kPavementTop});
        auto* r = go->AddComponent<eng::render::SpriteRenderer>(band);
        r->setSortingOrder(MapKit::SkyOrder + 10);
        r->setFlipX(x > 0.f);
    }
}

eng::render::SpritePtr crateSprite() {
    constexpr int n = 18;
    eng::render::ShapePainter p(n, n, Color::FromBytes(176, 124, 70));
    const Color dark = Color::FromBytes(110, 72, 38);
    p.strokeRoundedBox({1.f, 1.f, n - 2.f, n - 2.f}, 1.f, 2.f, dark);
    p.line({2.f, 2.f}, {n - 2.f, n - 2.f}, 2.f, dark);
    p.line({2.f, 6.f}, {n - 6.f, n - 2.f}, 1.f, dark);
    return p.toSprite(static_cast<float>(n) / kCrateSize);
}

// Three crates on one body: a hard knock sends the touched one flying.
void crates(eng::Transform& parent) {
    eng::GameObject* stack = eng::GameObject::Create("crates", &parent);
    stack->transform().setLocalPosition(kCratesAt);
    stack->AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Static);
    stack->AddComponent<world::testDestruct>();
    auto sprite = crateSprite();
    const float s = kCrateSize;
    for (Vec2 at : {Vec2{-s * 0.5f, s * 0.5f}, Vec2{s * 0.5f, s * 0.5f}, Vec2{0.f, s * 1.5f}}) {
        eng::GameObject* crate = eng::GameObject::Create("crate", &stack->transform());
        crate->transform().setLocalPosition(at);
        crate->AddComponent<eng::BoxCollider2D>()->setSize({s * 0.98f, s * 0.98f});
        auto* r = crate->AddComponent<eng::render::SpriteRenderer>(sprite);
        r->setColor(Color(0.8f, 0.8f, 0.8f, 1.f));
        r->setSortingOrder(kBuildingOrder + 2);
    }
}

}  // namespace

eng::GameObject* buildCityMap() {
    MapKit kit("cityMap", cityValues());
    kit.sky(kSkyTop, kSkyBottom);
    eng::Transform& root = kit.root()->transform();
    skyline(root);
    std::vector<eng::GameObject*> surface{kit.ground("road", {0.f, -kRoadDepth * 0.5f}, {2.f * kStreetHalf, kRoadDepth}, kRoad)};
    const float pavement = kStreetHalf - kKerbX;
    for (float side : {-1.f, 1.f}) {
        surface.push_back(kit.ground(side < 0.f ? "pavementLeft" : "pavementRight",
                                    {side * (kKerbX + pavement * 0.5f), kPavementTop * 0.5f}, {pavement, kPavementTop}, kPavement));
        surface.push_back(kit.ground(side < 0.f ? "kerbLeft" : "kerbRight", {side * (kKerbX + 0.2f), kPavementTop * 0.5f + 0.03f},
                                    {0.4f, kPavementTop + 0.06f}, kKerb));
    }
    // The street in front of what stands on it, so that a prop that lands a little into it
    // shows only above it.
    for (eng::GameObject* go : surface)
        if (auto* r = go->GetComponentInChildren<eng::render::SpriteRenderer>()) r->setSortingOrder(kStreetOrder);
    eng::GameObject* wallLeft = kit.wall("wallLeft", {-kWallX, kWallSize.y * 0.5f - 2.f}, kWallSize, kWall);
    eng::GameObject* wallRight = kit.wall("wallRight", {kWallX, kWallSize.y * 0.5f - 2.f}, kWallSize, kWall);
    std::vector<RoofSpot> roofs;
    street(root, kLeft, -1.f, roofs);
    street(root, kRight, 1.f, roofs);
    walls(root);
    chunks(root);
    crates(root);
    buildCityVehicles(root, 0.f);
    buildCityProps(root, roofs, kPavementTop);
    kit.debrisPool(kDebrisSlots);
    buildCityBarriers(kit, wallLeft, wallRight);
    // The ambient life last: it only decorates, so the map's other objects stay as they are.
    buildPlanterGrass(root, kPavementTop);
    AmbientLife::parkStrip(root, kParkFrom, kParkTo, 0.f);
    AmbientLife::clouds(root, kClouds, kCloudsMin, kCloudsMax, kCloud);
    AmbientLife::flock(root, kBirdsAt, kBirds, kBirdSpeed, AmbientLife::FlockLook::Bird);
    return kit.root();
}

}  // namespace content
