#include "content/world/CityVehicles.h"

#include <memory>
#include <string>

#include "body/hitEffector.h"
#include "content/world/CityBuildings.h"
#include "content/world/MovingBuilding.h"
#include "content/world/MapKit.h"
#include "content/world/SaucerLaser.h"
#include "core/PhysicsLayers.h"
#include "core/ServicesSettings.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "world/OvniBehav.h"
#include "world/helicoBehav.h"
#include "world/rbCarBehavior.h"
#include "world/structureData.h"
#include "world/structureManager.h"
#include "world/trainrbBehav.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// Every vehicle is painted at this many pixels a unit, in blocks of kCell pixels.
constexpr float kPpu = 20.f;
constexpr int kCell = 15;
// Broken blocks tumble and come to rest on the rubble.
// Vehicles stand a little above what carries them and settle onto it.
constexpr float kStandGap = 0.05f;
// The vehicles are drawn in front of the buildings, behind the fighters.
constexpr int kVehicleOrder = kBuildingOrder + 3;

// The helicopter: hovers a few units over whatever lies below it, under the saucer's usual height.
constexpr Vec2 kHeliAt{-4.f, 13.f};
constexpr int kHeliColumns = 6, kHeliRows = 3;
constexpr float kHeliMass = 2.f;
constexpr float kHeliProbe = 4.5f;
// A knock tilts it for a moment; it does not spin on.
constexpr float kHeliDrag = 0.5f;
constexpr float kHeliSpinDrag = 3.f;

// The cars on the road, their drive (a force in the car's frame) and the drag that holds them
// to about 4 units a second. They start inside the fighters' landing spots and drive toward the
// slabs in the middle of the road, light enough to nudge them without breaking them.
constexpr int kCarColumns = 4, kCarRows = 2;
constexpr float kCarMass = 12.f;
constexpr float kCarDrive = 72.f;
constexpr float kCarDrag = 0.5f;
constexpr float kCarProbe = 1.6f;
constexpr float kCarXs[] = {-4.3f, 4.3f};

// The tram's raised track across the street, over the low buildings by the kerbs. A car turns
// back once past x 20; the buffers stop the leading car just short of x 25, where the middle car
// has passed 20 too, so that two cars of three drive the tram back.
constexpr float kTrackTop = 7.6f;
constexpr float kTrackHalf = 27.6f;
constexpr float kBufferX = 27.35f;
constexpr float kTrackThickness = 0.3f;
constexpr float kBufferHeight = 1.2f;
constexpr float kPillarSpacing = 9.f;
constexpr int kTramCars = 3;
constexpr int kTramColumns = 6, kTramRows = 3;
constexpr float kTramMass = 30.f;
// Two cars drive the tram and the third brakes it: the first car drives right, the last left,
// and the middle one, which turns at each end, decides the way (each car turns back only past
// its own end). The track is slippery and the drag holds the tram to about 3 units a second.
constexpr float kTramDrive = 300.f;
constexpr float kTramDrag = 0.9f;
constexpr float kTrackFriction = 0.01f;
constexpr float kTramProbe = 2.8f;
// Cars follow each other at this distance, just apart.
constexpr float kTramSpacing = 4.7f;

// The saucer starts from this x (either side), clear of the towers, and bounces off bodies this
// far below it.
constexpr Vec2 kSaucerAt{24.f, 20.f};
constexpr int kSaucerColumns = 6, kSaucerRows = 2;
constexpr float kSaucerMass = 3.f;
constexpr float kSaucerProbe = 2.f;
// It scrapes a roof now and then; it comes level again instead of spinning on.
constexpr float kSaucerSpinDrag = 5.f;

const Color kHeliBody = Color::FromBytes(214, 60, 48);
const Color kHeliGlass = Color::FromBytes(150, 210, 236);
const Color kDark = Color::FromBytes(40, 40, 46);
const Color kCarColours[] = {Color::FromBytes(240, 196, 40), Color::FromBytes(60, 120, 214)};
const Color kTramBody = Color::FromBytes(236, 232, 220);
const Color kTramStripe = Color::FromBytes(40, 150, 96);
const Color kSaucerHull = Color::FromBytes(170, 180, 196);
const Color kSaucerDome = Color::FromBytes(120, 236, 170);
const Color kLight = Color::FromBytes(255, 230, 120);
const Color kSteel = Color::FromBytes(70, 74, 84);

std::shared_ptr<world::structureData> vehicleData(float mass, float gravity, float drag, float spinDrag = 0.05f) {
    auto d = std::make_shared<world::structureData>();
    d->linearDrag = drag;
    d->angularDrag = spinDrag;
    d->canBeGrabbed = true;
    d->rbMass = mass;
    d->gravity = gravity;
    d->solRes = 0.4f;
    return d;
}

template <class T>
T* drive(world::structureManager* building, Vec2 vel, uint32_t layers, float probe) {
    T* v = building->gameObject().AddComponent<T>();
    v->strManag = building;
    v->vel = vel;
    v->layerCheck = layers;
    v->distRay = probe;
    return v;
}

// ---- Pictures ------------------------------------------------------------------------------------

eng::render::SpritePtr heliPicture() {
    const int w = kHeliColumns * kCell, h = kHeliRows * kCell;
    eng::render::ShapePainter p(w, h);
    p.fillRect({0.f, h - 3.f, static_cast<float>(w), 2.f}, kDark);                   // rotor
    p.fillRect({w * 0.42f, h - 8.f, 3.f, 6.f}, kDark);                               // mast
    p.fillRect({2.f, h * 0.45f, w * 0.5f, 5.f}, kHeliBody);                          // tail boom
    p.fillRect({0.f, h * 0.45f - 3.f, 4.f, 12.f}, kHeliBody);                        // tail fin
    p.fillEllipse({w * 0.66f, h * 0.48f}, {w * 0.3f, h * 0.3f}, kHeliBody);        // cabin
    p.fillEllipse({w * 0.78f, h * 0.52f}, {w * 0.13f, h * 0.17f}, kHeliGlass);     // window
    p.fillRect({w * 0.42f, 1.f, w * 0.52f, 2.f}, kDark);                             // skid
    p.fillRect({w * 0.5f, 2.f, 2.f, h * 0.2f}, kDark);
    p.fillRect({w * 0.82f, 2.f, 2.f, h * 0.2f}, kDark);
    return p.toSprite(kPpu);
}

eng::render::SpritePtr carPicture(const Color& colour) {
    const int w = kCarColumns * kCell, h = kCarRows * kCell;
    eng::render::ShapePainter p(w, h);
    p.fillRoundedBox({1.f, 6.f, w - 2.f, h * 0.45f}, 4.f, colour);
    p.fillRoundedBox({w * 0.2f, h * 0.5f, w * 0.55f, h * 0.42f}, 5.f, colour);
    p.fillRect({w * 0.26f, h * 0.56f, w * 0.2f, h * 0.28f}, kHeliGlass);
    p.fillRect({w * 0.5f, h * 0.56f, w * 0.2f, h * 0.28f}, kHeliGlass);
    p.fillCircle({w * 0.22f, 6.f}, 5.5f, kDark);
    p.fillCircle({w * 0.78f, 6.f}, 5.5f, kDark);
    p.fillRect({w - 4.f, h * 0.32f, 3.f, 3.f}, kLight);
    return p.toSprite(kPpu);
}

eng::render::SpritePtr tramPicture() {
    const int w = kTramColumns * kCell, h = kTramRows * kCell;
    eng::render::ShapePainter p(w, h);
    p.fillRoundedBox({1.f, 4.f, w - 2.f, h - 6.f}, 5.f, kTramBody);
    p.fillRect({1.f, 9.f, w - 2.f, 5.f}, kTramStripe);
    for (int i = 0; i < 4; ++i)
        p.fillRect({6.f + static_cast<float>(i) * (w - 12.f) / 4.f, h * 0.52f, (w - 12.f) / 4.f - 4.f, h * 0.3f}, kHeliGlass);
    p.fillRect({w * 0.3f, h - 3.f, w * 0.4f, 2.f}, kDark);  // pantograph
    p.fillCircle({w * 0.2f, 3.5f}, 3.5f, kDark);
    p.fillCircle({w * 0.8f, 3.5f}, 3.5f, kDark);
    return p.toSprite(kPpu);
}

eng::render::SpritePtr saucerPicture() {
    const int w = kSaucerColumns * kCell, h = kSaucerRows * kCell;
    eng::render::ShapePainter p(w, h);
    p.fillEllipse({w * 0.5f, h * 0.62f}, {w * 0.22f, h * 0.36f}, kSaucerDome);
    p.fillEllipse({w * 0.5f, h * 0.35f}, {w * 0.49f, h * 0.22f}, kSaucerHull);
    p.fillRect({w * 0.3f, 1.f, w * 0.4f, 4.f}, kDark);
    for (int i = 0; i < 5; ++i) p.fillCircle({w * (0.18f + 0.16f * static_cast<float>(i)), h * 0.33f}, 2.f, kLight);
    return p.toSprite(kPpu);
}

// ---- The vehicles --------------------------------------------------------------------------------

void helicopter(eng::Transform& parent) {
    auto* b = movingBuilding(parent, "helicopter", kHeliAt, heliPicture(), kHeliColumns, kHeliRows,
                              vehicleData(kHeliMass, 1.f, kHeliDrag, kHeliSpinDrag));
    drive<world::helicoBehav>(b, {}, eng::LayerMask::Bit(core::PhysicsLayers::Default) |
                                         eng::LayerMask::Bit(core::PhysicsLayers::Building), kHeliProbe);
}

void cars(eng::Transform& parent, float roadY) {
    const float halfHeight = kCarRows * kCell / kPpu * 0.5f;
    int k = 0;
    for (float x : kCarXs) {
        auto* b = movingBuilding(parent, "car" + std::to_string(k + 1), {x, roadY + halfHeight + kStandGap},
                                  carPicture(kCarColours[k]), kCarColumns, kCarRows, vehicleData(kCarMass, 1.f, kCarDrag));
        // The second one faces left.
        if (k == 1) b->baseSp->setFlipX(true);
        drive<world::rbCarBehavior>(b, {kCarDrive, 0.f}, eng::LayerMask::Bit(core::PhysicsLayers::Default), kCarProbe);
        ++k;
    }
}

void track(eng::Transform& parent) {
    const int w = static_cast<int>(2.f * kTrackHalf * kPpu), h = static_cast<int>(kTrackThickness * kPpu);
    eng::render::ShapePainter deck(w, h, kSteel);
    deck.fillRect({0.f, h - 2.f, static_cast<float>(w), 2.f}, kDark);
    eng::GameObject* go = eng::GameObject::Create("tramTrack", &parent);
    go->transform().setLocalPosition({0.f, kTrackTop - kTrackThickness * 0.5f});
    auto* deckCollider = go->AddComponent<eng::BoxCollider2D>();
    deckCollider->setSize({2.f * kTrackHalf, kTrackThickness});
    deckCollider->setSharedMaterial(eng::PhysicsMaterial2D::Make(kTrackFriction, 0.f));
    go->AddComponent<eng::render::SpriteRenderer>(deck.toSprite(kPpu))->setSortingOrder(kVehicleOrder - 1);
    eng::render::ShapePainter steel(4, 4, kSteel);
    const auto block = steel.toSprite(4.f);
    // Thin pillars down to the street (drawn only) and buffers at both ends (solid).
    for (float x = -kTrackHalf + 1.f; x <= kTrackHalf - 1.f; x += kPillarSpacing) {
        eng::GameObject* pillar = eng::GameObject::Create("trackPillar", &parent);
        pillar->transform().setLocalPosition({x, (kTrackTop - kTrackThickness) * 0.5f});
        pillar->transform().setLocalScale({0.35f, kTrackTop - kTrackThickness});
        pillar->AddComponent<eng::render::SpriteRenderer>(block)->setSortingOrder(MapKit::SkyOrder + 20);
    }
    for (float side : {-1.f, 1.f}) {
        eng::GameObject* buffer = eng::GameObject::Create("trackBuffer", &parent);
        buffer->transform().setLocalPosition({side * kBufferX, kTrackTop + kBufferHeight * 0.5f});
        buffer->transform().setLocalScale({0.4f, kBufferHeight});
        buffer->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 1.f});
        buffer->AddComponent<eng::render::SpriteRenderer>(block)->setSortingOrder(kVehicleOrder - 1);
    }
}

void tram(eng::Transform& parent) {
    track(parent);
    const float halfHeight = kTramRows * kCell / kPpu * 0.5f;
    const float firstX = -kTramSpacing * (kTramCars - 1) * 0.5f;
    world::structureManager* before = nullptr;
    for (int k = 0; k < kTramCars; ++k) {
        auto* b = movingBuilding(parent, "tram" + std::to_string(k + 1),
                                  {firstX + kTramSpacing * static_cast<float>(k), kTrackTop + halfHeight + kStandGap},
                                  tramPicture(), kTramColumns, kTramRows, vehicleData(kTramMass, 1.f, kTramDrag));
        const float way = k == kTramCars - 1 ? -1.f : 1.f;
        auto* t = drive<world::trainrbBehav>(b, {way * kTramDrive, 0.f},
                                              eng::LayerMask::Bit(core::PhysicsLayers::Default), kTramProbe);
        t->stConnected = before;
        before = b;
    }
}

void saucer(eng::Transform& parent) {
    auto* b = movingBuilding(parent, "saucer", kSaucerAt, saucerPicture(), kSaucerColumns, kSaucerRows,
                              vehicleData(kSaucerMass, 0.f, 0.f, kSaucerSpinDrag));
    uint32_t below = eng::LayerMask::Bit(core::PhysicsLayers::Building);
    for (int layer : core::PhysicsLayers::TeamFighter) below |= eng::LayerMask::Bit(layer);
    auto* ovni = drive<world::OvniBehav>(b, {}, below, kSaucerProbe);
    ovni->laserAttached = buildSaucerLaser(parent, kSaucerAt);
}

}  // namespace

void buildCityVehicles(eng::Transform& parent, float roadY) {
    helicopter(parent);
    cars(parent, roadY);
    tram(parent);
    saucer(parent);
}

}  // namespace content
