#include "content/world/SpaceMap.h"

#include <cmath>
#include <string>

#include "content/world/BeamProofHull.h"
#include "content/world/MapCraft.h"
#include "content/world/MapKit.h"
#include "content/world/SaucerLaser.h"
#include "content/world/SpaceGravityRoom.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/SpaceLaser.h"
#include "world/spaceShipBehav.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// The deck ends short of the walls, each end a slit open to space narrower than any fighter of
// the cast at the smallest size a slot takes (the slim humanoid robot is 0.99 units wide at size
// 1): whoever is thrown against a wall or floats there when the room's gravity comes back lands
// on the deck's end. Wider ends caught whoever reached a wall: six-unit gaps swallowed well over
// half of all computer fights, and two-unit ones only the humanoid, in a third of its fights.
constexpr float kDeckHalf = 23.4f;
constexpr float kDeckTop = 0.f;
constexpr float kDeckDepth = 2.f;
// The hall's frame: walls from below the kill line up to the ceiling girders, a girder under
// the open ends, all of it what the ship's feeler keeps clear of.
constexpr float kWallX = 25.f;
constexpr float kWallWidth = 2.f;
constexpr float kFrameBottom = -18.f;
constexpr float kCeilingY = 30.f;
constexpr float kGirderDepth = 1.f;
// The ship's feeler starts three units ahead of a block, so with its nose against a surface it
// reaches past it: guides lie there, beyond the walls and the ceiling, under the deck, above
// and under the walkways, so that its feeler still meets something and turns it off. Over the
// slits at the deck's ends a faint field level with the deck closes the hall for the ship.
constexpr float kGuideReach = 2.5f;
constexpr float kGuideDepth = 0.5f;
// The upper walkways, clear above the fighters' start points.
constexpr float kWalkwayY = 12.f;
constexpr float kWalkwayX = 9.5f;
constexpr float kWalkwayWidth = 5.f;
constexpr float kWalkwayDepth = 0.5f;
// The ship starts high in the middle of the hall.
constexpr Vec2 kShipAt{0.f, 18.f};
// The emitters hang from the ceiling girders over the deck.
constexpr float kEmitterXs[] = {-11.f, 11.f};
// Mirror panels hang on hinges just inside the walls, where a beam swept outwards meets the wall:
// it bounces back across the deck.
constexpr float kMirrorXs[] = {-22.2f, 22.2f};
constexpr float kMirrorHingeY = 20.f;
constexpr Vec2 kMirrorSize{0.4f, 7.f};
constexpr float kMirrorMass = 2.f;
constexpr float kMirrorSpinDrag = 0.6f;
// Each mirror hangs in a bay closed to the ship by a faint field in front of it, from the deck
// up to the ceiling girder: a hinged panel gives the ship's push nowhere to go, and a ship on it
// would lie pressed against it for good, its feeler reaching past it into the open hall; a field
// with a lower end would leave a corner to catch on. Fighters, bullets and beams pass through
// the field, and the panel swings through it.
constexpr float kBayGap = 1.2f;
// Stars behind the station.
constexpr int kStars = 90;
constexpr int kStarOrder = MapKit::SkyOrder + 2;
constexpr int kBackWallOrder = MapKit::SkyOrder + 4;
constexpr int kDebrisSlots = 60;

const Color kSpaceTop = Color::FromBytes(6, 8, 22);
const Color kSpaceBottom = Color::FromBytes(22, 18, 48);
const Color kDeck = Color::FromBytes(120, 128, 142);
const Color kFrame = Color::FromBytes(72, 80, 96);
const Color kWalkway = Color::FromBytes(150, 160, 176);
const Color kField = Color::FromBytes(120, 200, 255);
constexpr float kFieldAlpha = 0.35f;
const Color kMirror = Color::FromBytes(200, 236, 255);
const Color kStar = Color::FromBytes(255, 255, 240);

MapValues spaceValues() {
    MapValues v;
    // Low gravity: the pick-ups' sinking test (y at or below -5) still lets half of them sink.
    v.gravity = {0.f, -5.f};
    v.itemMin = {-16.f, 3.f};
    v.itemMax = {16.f, 20.f};
    v.killMin = {-36.f, -14.f};
    v.killMax = {36.f, 60.f};
    v.ceilingY = 28.f;
    v.ceilingPull = 10.f;
    return v;
}

// Stars scattered by a fixed sequence: the same sky every match, and no draw from the match's
// random source.
void stars(eng::Transform& parent, const MapValues& v) {
    eng::render::ShapePainter dot(2, 2, kStar);
    const auto picture = dot.toSprite(10.f);
    uint32_t s = 12345u;
    auto next = [&s] {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kStars; ++i) {
        eng::GameObject* star = eng::GameObject::Create("star", &parent);
        star->transform().setLocalPosition({v.killMin.x + (v.killMax.x - v.killMin.x) * next(),
                                            v.killMin.y + (v.killMax.y - v.killMin.y) * next()});
        const float size = 0.5f + next();
        star->transform().setLocalScale({size, size});
        auto* r = star->AddComponent<eng::render::SpriteRenderer>(picture);
        r->setColor({1.f, 1.f, 1.f, 0.4f + 0.6f * next()});
        r->setSortingOrder(kStarOrder);
    }
}

// The station's back wall behind the hall, darker than the frame: the hall reads as indoors.
void backWall(eng::Transform& parent) {
    eng::render::ShapePainter p(4, 4, Color::FromBytes(30, 34, 52));
    eng::GameObject* go = eng::GameObject::Create("backWall", &parent);
    go->transform().setLocalPosition({0.f, (kDeckTop + kCeilingY) * 0.5f});
    go->transform().setLocalScale({2.f * (kWallX - kWallWidth * 0.5f), kCeilingY - kDeckTop});
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(p.toSprite(4.f));
    r->setColor({1.f, 1.f, 1.f, 0.55f});
    r->setSortingOrder(kBackWallOrder);
}

// A mirror panel on layer 0, hinged at its top beside a wall: a beam's push swings it.
void mirror(eng::Transform& parent, float x) {
    eng::GameObject* go = eng::GameObject::Create("mirrorPanel", &parent);
    go->setLayer(core::PhysicsLayers::Default);
    const float top = kMirrorHingeY;
    go->transform().setLocalPosition({x, top - kMirrorSize.y * 0.5f});
    auto* body = go->AddComponent<eng::RigidBody2D>();
    body->setMass(kMirrorMass);
    body->setAngularDrag(kMirrorSpinDrag);
    go->AddComponent<eng::BoxCollider2D>()->setSize(kMirrorSize);
    auto* hinge = go->AddComponent<eng::HingeJoint2D>();
    hinge->setAnchor({0.f, kMirrorSize.y * 0.5f});
    hinge->setConnectedAnchor({x, top});
    eng::GameObject* picture = eng::GameObject::Create("picture", &go->transform());
    picture->transform().setLocalScale(kMirrorSize);
    eng::render::ShapePainter p(4, 4, kMirror);
    auto* r = picture->AddComponent<eng::render::SpriteRenderer>(p.toSprite(4.f));
    r->setSortingOrder(MapKit::GroundOrder + 1);
}

// A faint field that stops the ship, drawn as the open ends' fields are.
void field(MapKit& kit, eng::Transform& parent, const std::string& name, eng::Vec2 at, eng::Vec2 size) {
    const auto picture = eng::render::ShapePainter(4, 4, kField).toSprite(4.f);
    kit.guide(name, at, size, true);
    eng::GameObject* go = eng::GameObject::Create(name + "Picture", &parent);
    go->transform().setLocalPosition(at);
    go->transform().setLocalScale(size);
    auto* r = go->AddComponent<eng::render::SpriteRenderer>(picture);
    r->setColor({1.f, 1.f, 1.f, kFieldAlpha});
    r->setSortingOrder(MapKit::GroundOrder - 1);
}

void mirrorBays(MapKit& kit, eng::Transform& parent) {
    const float ceiling = kCeilingY - kGirderDepth * 0.5f;
    for (float mirrorX : kMirrorXs) {
        const float side = mirrorX < 0.f ? -1.f : 1.f;
        const float front = std::abs(mirrorX) - kMirrorSize.x * 0.5f - kBayGap;
        field(kit, parent, "mirrorBayField", {side * (front - kGuideDepth * 0.5f), (kDeckTop + ceiling) * 0.5f},
              {kGuideDepth, ceiling - kDeckTop});
    }
}

void guides(MapKit& kit, eng::Transform& parent) {
    const float half = kGuideDepth * 0.5f;
    const float wallInner = kWallX - kWallWidth * 0.5f;
    const float wallOuter = kWallX + kWallWidth * 0.5f;
    const float guideX = wallOuter + kGuideReach + half;
    const float guideTop = kCeilingY + kGirderDepth * 0.5f + kGuideReach + half;
    for (float side : {-1.f, 1.f})
        kit.guide("wallGuide", {side * guideX, (kFrameBottom + guideTop) * 0.5f}, {kGuideDepth, guideTop - kFrameBottom});
    kit.guide("ceilingGuide", {0.f, guideTop}, {2.f * guideX, kGuideDepth});
    for (float side : {-1.f, 1.f})
        for (float dir : {-1.f, 1.f})
            kit.guide("walkwayGuide", {side * kWalkwayX, kWalkwayY + dir * (kWalkwayDepth * 0.5f + kGuideReach + half)},
                      {kWalkwayWidth, kGuideDepth});
    kit.guide("underDeckGuide", {0.f, kDeckTop - kDeckDepth - kGuideReach + half}, {2.f * wallInner, kGuideDepth});
    for (float side : {-1.f, 1.f})
        field(kit, parent, "openEndField", {side * (kDeckHalf + wallInner) * 0.5f, kDeckTop - half},
              {wallInner - kDeckHalf, kGuideDepth});
    mirrorBays(kit, parent);
}

}  // namespace

eng::GameObject* buildSpaceMap() {
    const MapValues values = spaceValues();
    MapKit kit("spaceMap", values);
    kit.sky(kSpaceTop, kSpaceBottom);
    eng::Transform& root = kit.root()->transform();
    stars(root, values);
    backWall(root);
    buildSpaceGravityRoom(root);

    kit.ground("deck", {0.f, kDeckTop - kDeckDepth * 0.5f}, {2.f * kDeckHalf, kDeckDepth}, kDeck);
    for (float side : {-1.f, 1.f}) {
        const bool left = side < 0.f;
        kit.wall(left ? "wallLeft" : "wallRight", {side * kWallX, (kFrameBottom + kCeilingY) * 0.5f},
                 {kWallWidth, kCeilingY - kFrameBottom + kGirderDepth}, kFrame);
        kit.ground(left ? "walkwayLeft" : "walkwayRight", {side * kWalkwayX, kWalkwayY}, {kWalkwayWidth, kWalkwayDepth},
                   kWalkway);
    }
    kit.wall("ceilingGirder", {0.f, kCeilingY}, {2.f * kWallX, kGirderDepth}, kFrame);
    kit.wall("lowerGirder", {0.f, kFrameBottom}, {2.f * kWallX, kGirderDepth}, kFrame);
    guides(kit, root);

    world::spaceShipBehav* ship = buildSpaceShip(root, kShipAt);
    auto* proof = ship->gameObject().AddComponent<BeamProofHull>();
    proof->hull = ship->strManag;
    for (float x : kEmitterXs) {
        eng::GameObject* mount = buildHangingLaser(root, {x, kCeilingY - kGirderDepth * 0.5f});
        if (auto* laser = mount->GetComponentInChildren<world::SpaceLaser>()) proof->flashes.emplace_back(laser->explosionCl);
    }
    for (float x : kMirrorXs) mirror(root, x);
    kit.debrisPool(kDebrisSlots);
    return kit.root();
}

}  // namespace content
