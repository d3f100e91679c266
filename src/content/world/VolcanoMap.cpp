#include "content/world/VolcanoMap.h"

#include <memory>
#include <string>
#include <vector>

#include "content/world/MapKit.h"
#include "content/world/VolcanoVents.h"
#include "engine/object/GameObject.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SplineShape2D.h"
#include "world/autoMove.h"
#include "world/lava.h"
#include "world/volcanoCont.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// The crater floor's top, where the fighters stand; the slabs reach down into the lava.
constexpr float kFloorTop = 0.f;
constexpr float kSlabFoot = -11.f;
// The lava's surface and bottom. The kill line lies inside the pool, two units under the surface,
// so a fighter that falls in sinks out of sight and dies there. Unlike the other maps, whose kill
// edges are off screen, this one is on screen: the lava is what the players see kill.
constexpr float kLavaTop = -4.5f;
constexpr float kLavaBottom = -16.f;
constexpr float kKillY = -6.5f;
// Things in the lava slow down as they sink.
constexpr float kLavaDrag = 4.f;
// Drawn over the fighters, like water: what sinks in it is hidden.
constexpr int kLavaOrder = 90;
constexpr int kGlowOrder = MapKit::TerrainOrder - 1;
// The middle slabs that sink: their tops go from the floor down to kSinkTo and back. They stand
// close side by side, under the start points and between them, so the floor is whole until one
// sinks and leaves a pit; the cracks between them glow but are too narrow to fall through.
constexpr float kSinkTo = -3.f;
constexpr float kSlabXs[] = {-7.f, 0.f, 7.f};
constexpr float kSlabHalf = 3.3f;
constexpr float kCrack = 0.4f;
// The outer floors, from the crack beside the outer slabs out to the lava moats.
constexpr float kOuterFrom = 7.f + kSlabHalf + kCrack;
constexpr float kMoatFrom = 21.2f;
// The moats between the outer floors and the crater walls: open to the lava, a fighter thrown
// this far sinks in unless a lift is there to catch it.
constexpr float kWallFoot = 24.6f;
constexpr float kWallTop = 24.f;
// The pool fills the crater between the walls' feet.
constexpr float kLavaHalf = kWallFoot;
// The map's half width: the crater walls reach out to it.
constexpr float kMapHalf = 56.f;
// The rock lifts in the moats: they start just over the lava, ride up for kLiftPeriod seconds to
// over the floor, then down as long.
constexpr float kLiftX = (kMoatFrom + kWallFoot) * 0.5f;
constexpr float kLiftHalf = 1.3f;
constexpr float kLiftY = -3.4f;
constexpr float kLiftSpeed = 1.2f;
constexpr float kLiftPeriod = 5.f;
constexpr float kLiftNeverStops = 1000.f;
constexpr int kDebrisSlots = 60;

const Color kSkyTop = Color::FromBytes(28, 16, 26);
const Color kSkyBottom = Color::FromBytes(150, 58, 30);
const Color kRock = Color::FromBytes(58, 46, 44);
const Color kRockEdge = Color::FromBytes(30, 22, 22);
const Color kSlab = Color::FromBytes(78, 56, 50);
const Color kSlabEdge = Color::FromBytes(170, 70, 30);
const Color kLavaSurface = Color::FromBytes(255, 214, 96);
const Color kLavaHot = Color::FromBytes(240, 92, 20);
const Color kLavaDeep = Color::FromBytes(120, 16, 6);
// The bright crust at the surface, over the hot body of the pool.
constexpr float kCrustDepth = 1.2f;
const Color kGlow = Color::FromBytes(255, 110, 30);
const Color kRidge = Color::FromBytes(96, 44, 42);
const Color kRidgeGlow = Color::FromBytes(255, 120, 40);
// The far ridge behind the crater, and the embers rising off the lava.
constexpr int kRidgeOrder = MapKit::SkyOrder + 10;
constexpr float kRidgeFoot = -5.f;
constexpr float kRidgePixelsPerUnit = 14.f;
constexpr int kEmberOrder = MapKit::TerrainOrder - 2;

MapValues volcanoValues() {
    MapValues v;
    v.gravity = {0.f, -9.81f};
    v.itemMin = {-18.f, 3.f};
    v.itemMax = {18.f, 20.f};
    // Wide enough that the sky fills the view beside the crater walls.
    v.killMin = {-kMapHalf, kKillY};
    v.killMax = {kMapHalf, 70.f};
    v.ceilingY = 30.f;
    v.ceilingPull = 10.f;
    return v;
}

// The pool: bright at its surface, dark red below, with a glow rising off it behind the rocks. It
// is not solid: a trigger that slows what sinks through it.
void lavaPool(eng::Transform& parent) {
    MapKit::band(parent, "lavaGlow", {-kLavaHalf, kLavaTop}, {kLavaHalf, kLavaTop + 5.f}, {kGlow.r, kGlow.g, kGlow.b, 0.f},
         {kGlow.r, kGlow.g, kGlow.b, 0.55f}, kGlowOrder);
    MapKit::band(parent, "lavaCrust", {-kLavaHalf, kLavaTop - kCrustDepth}, {kLavaHalf, kLavaTop}, kLavaSurface, kLavaHot, kLavaOrder);
    MapKit::band(parent, "lavaBody", {-kLavaHalf, kLavaBottom}, {kLavaHalf, kLavaTop - kCrustDepth}, kLavaHot, kLavaDeep, kLavaOrder);
    eng::GameObject* go = eng::GameObject::Create("lava", &parent);
    go->transform().setLocalPosition({0.f, (kLavaTop + kLavaBottom) * 0.5f});
    auto* box = go->AddComponent<eng::BoxCollider2D>();
    box->setSize({2.f * kLavaHalf, kLavaTop - kLavaBottom});
    box->setIsTrigger(true);
    auto* slow = go->AddComponent<eng::AreaEffector2D>();
    slow->setDrag(kLavaDrag);
    slow->setAngularDrag(kLavaDrag);
    go->AddComponent<world::lava>();
}

// A far ridge of peaks with a smoking cone in the middle, its crater glowing; no collider.
void ridge(eng::Transform& parent) {
    constexpr int w = 1200, h = 200;
    constexpr float mid = w * 0.5f;
    eng::render::ShapePainter p(w, h);
    p.fillPolygon({{0.f, 0.f},          {0.f, 90.f},         {120.f, 70.f},       {290.f, 110.f},     {370.f, 80.f},
                   {460.f, 120.f},      {mid - 70.f, 175.f}, {mid - 30.f, 178.f}, {mid + 30.f, 176.f}, {mid + 70.f, 172.f},
                   {740.f, 118.f},      {820.f, 90.f},       {900.f, 120.f},      {1060.f, 76.f},     {1200.f, 96.f},
                   {1200.f, 0.f}},
                  kRidge);
    p.fillEllipse({mid, 177.f}, {34.f, 5.f}, kRidgeGlow);
    p.fillPolygon({{mid - 28.f, 176.f}, {mid + 28.f, 176.f}, {mid + 12.f, 120.f}, {mid - 12.f, 120.f}},
                  eng::render::Paint::linear({0.f, 176.f}, {0.f, 120.f}, kRidgeGlow, kRidge));
    eng::GameObject* go = eng::GameObject::Create("ridge", &parent);
    go->transform().setLocalPosition({0.f, kRidgeFoot});
    go->AddComponent<eng::render::SpriteRenderer>(p.toSprite(kRidgePixelsPerUnit, {0.5f, 0.f}))->setSortingOrder(kRidgeOrder);
}

// Embers drift up off the whole pool.
void embers(eng::Transform& parent) {
    eng::GameObject* go = eng::GameObject::Create("embers", &parent);
    go->transform().setLocalPosition({0.f, kLavaTop});
    auto* e = go->AddComponent<eng::render::ParticleSystem>();
    e->main.startLifetime = eng::render::MinMaxCurve(1.5f, 3.f);
    e->main.startSpeed = eng::render::MinMaxCurve(0.8f, 2.2f);
    e->main.startSize = eng::render::MinMaxCurve(0.06f, 0.16f);
    e->main.startColor = eng::render::MinMaxGradient(Color(1.f, 0.8f, 0.3f, 0.9f), Color(1.f, 0.4f, 0.1f, 0.7f));
    e->main.maxParticles = 80;
    e->emission.rateOverTime = 24.f;
    e->shape.shapeType = eng::render::ShapeType::Edge;
    e->shape.radius = kLavaHalf;
    e->setSortingOrder(kEmberOrder);
}

// A kinematic body under a terrain piece, so that what stands on it rides along when it moves.
void drive(eng::render::SplineShape2D& shape) {
    shape.gameObject().AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Kinematic);
}

// The crater floor: the left floor first, then the three slabs that sink, then the right floor
// and the crater walls.
std::vector<eng::GameObject*> craterFloor(MapKit& kit) {
    const float outer = kMoatFrom - kOuterFrom;
    kit.terrain("craterFloor", {-kOuterFrom, kFloorTop},
                {{0.f, kSlabFoot}, {0.f, 0.f}, {-3.f, 0.2f}, {-6.f, 0.f}, {-outer + 2.f, 0.3f}, {-outer, 0.f},
                 {-outer + 0.2f, -2.f}, {-outer, kSlabFoot}},
                kRock, kRockEdge, 0.2f);
    std::vector<eng::GameObject*> slabs;
    int k = 0;
    for (float x : kSlabXs) {
        const float h = kSlabHalf;
        auto* slab = kit.terrain("slab " + std::to_string(++k), {x, kFloorTop},
                                 {{-h, 0.f}, {-h + 0.3f, 0.15f}, {h - 0.4f, 0.1f}, {h, 0.f}, {h, kSlabFoot},
                                  {-h, kSlabFoot}},
                                 kSlab, kSlabEdge, 0.2f);
        drive(*slab);
        slabs.push_back(&slab->gameObject());
    }
    kit.terrain("craterFloorRight", {kOuterFrom, kFloorTop},
                {{0.f, kSlabFoot}, {outer, kSlabFoot}, {outer - 0.2f, -2.f}, {outer, 0.f}, {outer - 2.f, 0.25f},
                 {6.f, 0.f}, {3.f, 0.2f}, {0.f, 0.f}},
                kRock, kRockEdge, 0.2f);
    for (float side : {-1.f, 1.f}) {
        const float s = side;
        kit.terrain(side < 0.f ? "craterWallLeft" : "craterWallRight", {s * kWallFoot, kFloorTop},
                    {{0.f, -2.f}, {0.f, 0.f}, {s * 2.f, 6.f}, {s * 3.f, 12.f}, {s * 5.f, 18.f}, {s * 6.f, kWallTop},
                     {s * (kMapHalf + 1.f - kWallFoot), kWallTop}, {s * (kMapHalf + 1.f - kWallFoot), kSlabFoot},
                     {0.f, kSlabFoot}},
                    kRock, kRockEdge, 0.2f);
    }
    return slabs;
}

// The middle slabs sink one at a time and rise again.
void sinkingGround(eng::Transform& parent, const std::vector<eng::GameObject*>& slabs) {
    eng::GameObject* go = eng::GameObject::Create("volcano", &parent);
    auto* v = go->AddComponent<world::volcanoCont>();
    for (eng::GameObject* s : slabs) v->terrain.push_back(s);
    v->hightValue = kFloorTop;
    v->lowValue = kSinkTo;
    v->setEnabled(false);
}

// A rock that rides up and down in a moat beside a crater wall.
void rockLift(MapKit& kit, float x) {
    const float h = kLiftHalf;
    auto* rock = kit.terrain(x < 0.f ? "rockLiftLeft" : "rockLiftRight", {x, kLiftY},
                             {{-h, 0.f}, {-h + 0.3f, 0.3f}, {h - 0.4f, 0.25f}, {h, 0.f}, {h - 0.5f, -0.9f},
                              {-h + 0.4f, -1.f}},
                             kSlab, kSlabEdge, 0.2f);
    drive(*rock);
    auto* lift = rock->gameObject().AddComponent<world::autoMove>();
    lift->move = {0.f, kLiftSpeed};
    lift->maxY = kLiftNeverStops;
    lift->TimerReverse = true;
    lift->time = kLiftPeriod;
}

}  // namespace

eng::GameObject* buildVolcanoMap() {
    MapKit kit("volcanoMap", volcanoValues());
    kit.sky(kSkyTop, kSkyBottom);
    eng::Transform& root = kit.root()->transform();
    ridge(root);
    const std::vector<eng::GameObject*> slabs = craterFloor(kit);
    sinkingGround(root, slabs);
    lavaPool(root);
    embers(root);
    buildVolcanoVents(root, kFloorTop);
    for (float x : {-kLiftX, kLiftX}) rockLift(kit, x);
    kit.debrisPool(kDebrisSlots);
    return kit.root();
}

}  // namespace content
