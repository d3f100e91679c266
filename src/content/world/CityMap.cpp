#include "content/world/CityMap.h"

#include <string>
#include <vector>

#include "content/world/CityBuildings.h"
#include "content/world/MapKit.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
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
// Buildings stand from just past the kerb outward, this far apart.
constexpr float kFirstBuildingEdge = 10.6f;
constexpr float kBuildingGap = 0.6f;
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

MapValues cityValues() {
    MapValues v;
    v.gravity = {0.f, -9.81f};
    v.itemMin = {-25.f, 2.f};
    v.itemMax = {25.f, 20.f};
    v.killMin = {-75.f, -15.f};
    v.killMax = {75.f, 90.f};
    v.ceilingY = 45.f;
    v.ceilingPull = 10.f;
    return v;
}

// Each side of the street from the kerb outward.
const std::vector<BuildingPlace> kLeft = {
    {BuildingKind::Shop, 3, 3, 0.f, 0, false},        {BuildingKind::BrickHouse, 4, 3, 0.f, 0, false},
    {BuildingKind::OfficeTower, 5, 10, 0.f, 0, true}, {BuildingKind::WaterTower, 2, 4, 0.f, 0, false},
    {BuildingKind::BrickHouse, 3, 4, 0.f, 1, false},  {BuildingKind::OfficeTower, 4, 8, 0.f, 1, true},
    {BuildingKind::Shop, 3, 3, 0.f, 1, false},        {BuildingKind::BrickHouse, 4, 5, 0.f, 2, false},
};
const std::vector<BuildingPlace> kRight = {
    {BuildingKind::BrickHouse, 4, 3, 0.f, 2, false},  {BuildingKind::WaterTower, 2, 4, 0.f, 1, false},
    {BuildingKind::OfficeTower, 4, 9, 0.f, 2, true},  {BuildingKind::Shop, 3, 3, 0.f, 2, false},
    {BuildingKind::BrickHouse, 4, 4, 0.f, 0, false},  {BuildingKind::OfficeTower, 5, 10, 0.f, 1, true},
    {BuildingKind::Shop, 3, 3, 0.f, 0, false},        {BuildingKind::WaterTower, 2, 4, 0.f, 0, false},
};

void street(eng::Transform& parent, const std::vector<BuildingPlace>& side, float direction) {
    float edge = kFirstBuildingEdge;
    const float cell = static_cast<float>(CityFacades::CellPixels) / CityFacades::PixelsPerUnit;
    for (BuildingPlace place : side) {
        const float width = cell * static_cast<float>(place.columns);
        place.x = direction * (edge + width * 0.5f);
        buildBuilding(parent, place, kPavementTop);
        edge += width + kBuildingGap;
    }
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
    kit.ground("road", {0.f, -kRoadDepth * 0.5f}, {2.f * kStreetHalf, kRoadDepth}, kRoad);
    const float pavement = kStreetHalf - kKerbX;
    for (float side : {-1.f, 1.f}) {
        kit.ground(side < 0.f ? "pavementLeft" : "pavementRight", {side * (kKerbX + pavement * 0.5f), kPavementTop * 0.5f},
                   {pavement, kPavementTop}, kPavement);
        kit.ground(side < 0.f ? "kerbLeft" : "kerbRight", {side * (kKerbX + 0.2f), kPavementTop * 0.5f + 0.03f},
                   {0.4f, kPavementTop + 0.06f}, kKerb);
    }
    kit.wall("wallLeft", {-kWallX, kWallSize.y * 0.5f - 2.f}, kWallSize, kWall);
    kit.wall("wallRight", {kWallX, kWallSize.y * 0.5f - 2.f}, kWallSize, kWall);
    street(root, kLeft, -1.f);
    street(root, kRight, 1.f);
    crates(root);
    kit.debrisPool(kDebrisSlots);
    return kit.root();
}

}  // namespace content
