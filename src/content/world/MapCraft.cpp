#include "content/world/MapCraft.h"

#include <memory>
#include <optional>
#include <string>

#include "body/hitEffector.h"
#include "content/weapons/GunParts.h"
#include "content/world/CityBuildings.h"
#include "content/world/MovingBuilding.h"
#include "content/world/SlickHull.h"
#include "core/PhysicsLayers.h"
#include "core/ServicesSettings.h"
#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/BulletPool.h"
#include "weapons/WeaponSettings.h"
#include "weapons/destroyOnHit.h"
#include "world/spaceShipBehav.h"
#include "world/structureData.h"
#include "world/structureManager.h"
#include "world/subMarineCont.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;

// Every craft is painted at this many pixels a unit, in blocks of kCell pixels.
constexpr float kPpu = 20.f;
constexpr int kCell = 15;
// Each craft fires from a pool of this many bullets.
constexpr int kBullets = 3;
// A fighter's blow breaks a block as on any building. Scrapes on the ground and walls count a
// fiftieth: a craft turning hard drives itself into a wall at up to about 20 units a second (and
// its own debris hits it at its speed), which would cost a block at every brush at a vehicle's
// toughness.
constexpr float kWallRes = 0.02f;

// The ship: nose up, three blocks wide and four long; the drag holds it to about 8 units a second
// and lets it turn without spinning on.
constexpr int kShipColumns = 3, kShipRows = 4;
constexpr float kShipMass = 8.f;
constexpr float kShipDrag = 1.5f;
constexpr float kShipSpinDrag = 2.f;
constexpr float kShipBulletSpeed = 22.f;
constexpr Vec2 kShipHeading{1.f, -0.3f};

// The submarine: nose right, six blocks long and two high, slow in the water.
constexpr int kSubColumns = 6, kSubRows = 2;
constexpr float kSubMass = 8.f;
constexpr float kSubDrag = 2.f;
constexpr float kSubSpinDrag = 3.f;
constexpr float kSubBulletSpeed = 14.f;
// The feeler looks ahead of the nose, turned from the blocks' up axis toward the craft's x.
constexpr float kSubFeelerShift = -90.f;
// A submarine nosing square into rock is held there by its own motor (its push times half its
// height) unless its turning kicks are stronger: kicks of 150 against a motor of 80 turn it off
// any face, still well below the boost (a kick of 500).
constexpr float kSubKick = 150.f;
constexpr float kSubMotor = 80.f;

const Color kHull = Color::FromBytes(200, 206, 218);
const Color kHullDark = Color::FromBytes(96, 104, 122);
const Color kGlass = Color::FromBytes(110, 220, 255);
const Color kFlame = Color::FromBytes(255, 160, 60);
const Color kSubHull = Color::FromBytes(236, 196, 48);
const Color kSubDark = Color::FromBytes(90, 80, 40);
const Color kBulletColour = Color(1.f, 0.f, 0.f, 1.f);

std::shared_ptr<world::structureData> craftData(float mass, float drag, float spinDrag) {
    auto d = std::make_shared<world::structureData>();
    d->linearDrag = drag;
    d->angularDrag = spinDrag;
    d->canBeGrabbed = true;
    d->rbMass = mass;
    d->gravity = 0.f;
    d->solRes = kWallRes;
    return d;
}

// The craft's bullets from the bullet pool, kept under their own object beside the craft.
void arm(world::mapCraft& craft, eng::Transform& parent, const std::string& name, float speed) {
    weapons::BulletPool pool;
    pool.fill(GunParts::registeredTemplate(weapons::WeaponSettings::BulletTemplate), kBullets, kBulletColour,
              std::nullopt, -1);
    eng::GameObject* holder = eng::GameObject::Create(name + "Bullets", &parent);
    for (const auto& b : pool.bullets()) {
        weapons::destroyOnHit* bullet = b.get();
        if (!bullet || !bullet->rb) continue;
        bullet->transform().SetParent(&holder->transform(), false);
        craft.Bullet.emplace_back(bullet->rb.get());
    }
    craft.speedBullet = speed;
    craft.bulletCol = kBulletColour;
}

// The push a craft gives what it rams reaches fighters and loose things but not buildings: the
// craft's own light hull lies in it and would be flung away by its own blow.
void spareOwnHull(world::structureManager& craft) {
    if (body::hitEffector* push = craft.hitEffect.get()) push->noCity = true;
}

// The maps' solid ground and walls, the guides behind them and the fields that close them.
uint32_t feelerMask() {
    return eng::LayerMask::Bit(core::PhysicsLayers::Default) | eng::LayerMask::Bit(core::PhysicsLayers::CraftGuide) |
           eng::LayerMask::Bit(core::PhysicsLayers::CraftField);
}

eng::render::SpritePtr shipPicture() {
    const int w = kShipColumns * kCell, h = kShipRows * kCell;
    eng::render::ShapePainter p(w, h);
    p.fillRect({w * 0.4f, 0.f, w * 0.2f, 6.f}, kFlame);                                // exhaust
    p.fillRect({0.f, 4.f, w * 0.25f, h * 0.35f}, kHullDark);                         // left fin
    p.fillRect({w * 0.75f, 4.f, w * 0.25f, h * 0.35f}, kHullDark);                   // right fin
    p.fillEllipse({w * 0.5f, h * 0.5f}, {w * 0.34f, h * 0.47f}, kHull);              // hull
    p.fillEllipse({w * 0.5f, h * 0.68f}, {w * 0.16f, h * 0.12f}, kGlass);            // cockpit
    p.fillRect({w * 0.46f, h * 0.15f, w * 0.08f, h * 0.35f}, kHullDark);             // spine
    return p.toSprite(kPpu);
}

eng::render::SpritePtr subPicture() {
    const int w = kSubColumns * kCell, h = kSubRows * kCell;
    eng::render::ShapePainter p(w, h);
    p.fillEllipse({w * 0.5f, h * 0.4f}, {w * 0.48f, h * 0.36f}, kSubHull);           // hull
    p.fillRoundedBox({w * 0.4f, h * 0.55f, w * 0.2f, h * 0.4f}, 3.f, kSubHull);      // tower
    p.fillRect({w * 0.52f, h * 0.9f, 2.f, h * 0.1f}, kSubDark);                       // periscope
    for (int i = 0; i < 3; ++i) p.fillCircle({w * (0.35f + 0.15f * static_cast<float>(i)), h * 0.4f}, 3.f, kGlass);
    p.fillRect({0.f, h * 0.15f, 5.f, h * 0.5f}, kSubDark);                            // propeller
    return p.toSprite(kPpu);
}

}  // namespace

world::spaceShipBehav* buildSpaceShip(eng::Transform& parent, Vec2 at) {
    auto* b = movingBuilding(parent, "spaceShip", at, shipPicture(), kShipColumns, kShipRows,
                            craftData(kShipMass, kShipDrag, kShipSpinDrag));
    spareOwnHull(*b);
    auto* ship = b->gameObject().AddComponent<world::spaceShipBehav>();
    ship->strManag = b;
    ship->layerCheck = feelerMask();
    ship->dirShip = kShipHeading;
    arm(*ship, parent, "spaceShip", kShipBulletSpeed);
    return ship;
}

world::subMarineCont* buildSubmarine(eng::Transform& parent, Vec2 at) {
    auto* b = movingBuilding(parent, "submarine", at, subPicture(), kSubColumns, kSubRows,
                            craftData(kSubMass, kSubDrag, kSubSpinDrag));
    spareOwnHull(*b);
    auto* sub = b->gameObject().AddComponent<world::subMarineCont>();
    sub->strManag = b;
    sub->layerCheck = feelerMask();
    sub->dirAngleShift = kSubFeelerShift;
    sub->MAX_TORQUE = kSubKick;
    sub->motorSpeed = kSubMotor;
    b->gameObject().AddComponent<SlickHull>()->hull = b;
    arm(*sub, parent, "submarine", kSubBulletSpeed);
    return sub;
}

}  // namespace content
