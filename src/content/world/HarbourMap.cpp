#include "content/world/HarbourMap.h"

#include <memory>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "content/world/MapKit.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/Water2D.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// The basin: water from quay face to quay face with its rest line at y 0, the seabed below.
constexpr float kBasinHalf = 20.f;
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
// The piers under the start points: decks of planks on posts.
struct PierPlace {
    float centre;
    float width;
};
// Under the start points of two, three and four fighters.
constexpr PierPlace kPiers[] = {{-15.5f, 3.f}, {-7.f, 6.f}, {0.f, 3.f}, {7.f, 6.f}, {15.5f, 3.f}};
constexpr float kDeckTop = 0.8f;
constexpr float kDeckThickness = 0.3f;
constexpr float kPostWidth = 0.25f;
constexpr float kPostSpacing = 2.f;
// Loose debris objects ready for broken blocks.
constexpr int kDebrisSlots = 60;
// The water over the fighters (their bands end below this) and under the victory label.
constexpr int kWaterOrder = 90;
constexpr int kDeckOrder = 20;
constexpr int kPostOrder = MapKit::TerrainOrder + 1;
constexpr int kBasinWallOrder = MapKit::TerrainOrder - 2;
constexpr int kFarSeaOrder = MapKit::SkyOrder + 5;
// The dark back of the basin stays below the lowest the surface dips, the far sea shows above it.
constexpr float kBasinWallTopY = -1.5f;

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
const Color kWood = Color::FromBytes(150, 104, 62);
const Color kWoodDark = Color::FromBytes(96, 64, 36);
const Color kPost = Color::FromBytes(84, 58, 36);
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

// A flat band of colour fading from `top` to `bottom`, no collider.
void band(eng::Transform& parent, const std::string& name, Vec2 lo, Vec2 hi, const Color& top, const Color& bottom,
          int order) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent);
    auto mesh = std::make_shared<eng::render::Mesh>();
    mesh->vertices = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    const eng::Color32 t = eng::Color32::From(top), b = eng::Color32::From(bottom);
    mesh->colors = {b, b, t, t};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    auto* r = go->AddComponent<eng::render::MeshRenderer>();
    r->setMesh(std::move(mesh));
    r->setSortingOrder(order);
}

eng::render::SpritePtr plankSprite(float width) {
    constexpr float ppu = 20.f;
    const int w = static_cast<int>(width * ppu), h = static_cast<int>(kDeckThickness * ppu);
    eng::render::ShapePainter p(w, h, kWood);
    p.fillRect({0.f, 0.f, static_cast<float>(w), 1.5f}, kWoodDark);
    for (int x = 0; x < w; x += static_cast<int>(ppu * 0.75f)) p.fillRect({static_cast<float>(x), 0.f, 1.f, static_cast<float>(h)}, kWoodDark);
    return p.toSprite(ppu);
}

// A pier deck with the ground tag, its posts standing in the water down to the seabed.
void pier(eng::Transform& parent, const PierPlace& place, const eng::render::SpritePtr& post) {
    eng::GameObject* deck = eng::GameObject::Create("pier", &parent);
    deck->setTag(std::string(body::BodySettings::GroundTag));
    deck->transform().setLocalPosition({place.centre, kDeckTop - kDeckThickness * 0.5f});
    deck->AddComponent<eng::BoxCollider2D>()->setSize({place.width, kDeckThickness});
    deck->AddComponent<eng::render::SpriteRenderer>(plankSprite(place.width))->setSortingOrder(kDeckOrder);
    const float postHeight = kDeckTop - kDeckThickness - kSeabedTop;
    const int posts = static_cast<int>(place.width / kPostSpacing) + 1;
    const float step = posts > 1 ? (place.width - 2.f * kPostWidth) / static_cast<float>(posts - 1) : 0.f;
    for (int i = 0; i < posts; ++i) {
        eng::GameObject* go = eng::GameObject::Create("post", &parent);
        const float x = place.centre - place.width * 0.5f + kPostWidth + step * static_cast<float>(i);
        go->transform().setLocalPosition({x, kSeabedTop + postHeight * 0.5f});
        go->transform().setLocalScale({kPostWidth, postHeight});
        go->setTag(std::string(body::BodySettings::GroundTag));
        // Solid: a fighter in the water can push off them to climb out.
        go->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 1.f});
        auto* r = go->AddComponent<eng::render::SpriteRenderer>(post);
        r->setColor(kPost);
        r->setSortingOrder(kPostOrder);
    }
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
    w->depth = -kSeabedTop - kWaterGap;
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
    band(root, "farSea", {values.killMin.x, kSeabedTop}, {values.killMax.x, 3.f}, kFarSeaTop, kFarSeaBottom, kFarSeaOrder);
    band(root, "basinWall", {-kBasinHalf, kSeabedTop}, {kBasinHalf, kBasinWallTopY}, kBasinWallTop, kBasinWallBottom,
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

    eng::render::ShapePainter white(4, 4, Color::white());
    const auto post = white.toSprite(4.f);
    for (const PierPlace& p : kPiers) pier(root, p, post);
    water(root);
    kit.debrisPool(kDebrisSlots);
    return kit.root();
}

}  // namespace content
