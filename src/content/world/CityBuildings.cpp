/*
 * Assembles a destructible building as one game object. Kind and variant pick a palette, palette
 * and grid give a façade sprite, and the sprite's size sets how high the object stands. The
 * structureManager on it is then handed its tuning, renderer, grid, debris material, push effector
 * and sound address. Buildings of one kind share a single tuning record, and a neon outline is
 * added only when the place asks for one.
 */
#include "content/world/CityBuildings.h"

#include <string>

#include "body/hitEffector.h"
#include "core/PhysicsLayers.h"
#include "core/ServicesSettings.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/buildingOutlineRemove.h"
#include "world/structureData.h"
#include "world/structureManager.h"

namespace content {

namespace {

// Broken blocks tumble and come to rest on the rubble.
constexpr float kDebrisFriction = 0.7f;
constexpr float kDebrisBounce = 0.05f;
// A building stands this far above its ground, so it settles onto it at the start.
constexpr float kStandGap = 0.02f;

const char* kindName(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::OfficeTower: return "officeTower";
        case BuildingKind::BrickHouse: return "brickHouse";
        case BuildingKind::Shop: return "shop";
        case BuildingKind::WaterTower: return "waterTower";
    }
    return "building";
}

std::shared_ptr<world::structureData> tuned(bool grabbable, float solRes, float mass) {
    auto d = std::make_shared<world::structureData>();
    d->canBeGrabbed = grabbable;
    d->solRes = solRes;
    d->rbMass = mass;
    return d;
}

const eng::Color kNeon[] = {eng::Color::FromBytes(255, 70, 200), eng::Color::FromBytes(60, 240, 255),
                            eng::Color::FromBytes(255, 210, 60)};

}  // namespace

// Each record is made once, on the first call, and then shared by the buildings of its kind, so it
// is handed out as const.
std::shared_ptr<const world::structureData> buildingData(BuildingKind kind) {
    // The towers stand firm against any fighter; the small kinds are light enough to be shoved
    // over and crumble where they fall.
    static const auto tower = tuned(false, 0.5f, 5000.f);
    static const auto house = tuned(true, 0.4f, 220.f);
    static const auto shop = tuned(true, 0.4f, 160.f);
    static const auto tank = tuned(true, 0.4f, 120.f);
    switch (kind) {
        case BuildingKind::OfficeTower: return tower;
        case BuildingKind::BrickHouse: return house;
        case BuildingKind::Shop: return shop;
        case BuildingKind::WaterTower: return tank;
    }
    // Only a value outside the enum gets here; it is tuned as a house.
    return house;
}

eng::GameObject* buildBuilding(eng::Transform& parent, const BuildingPlace& place, float groundY) {
    const FacadePalette colours = CityFacades::palette(place.kind, place.variant);
    eng::render::SpritePtr facade = CityFacades::paint(place.kind, place.columns, place.rows, colours);
    const eng::Vec2 size = facade->size();

    eng::GameObject* go = eng::GameObject::Create(std::string(kindName(place.kind)), &parent);
    go->setLayer(core::PhysicsLayers::Building);
    // The origin is the façade's centre, so it is raised by half the height: 3 rows make 90 pixels
    // or 4.5 units, putting the centre 2.27 above the ground.
    go->transform().setLocalPosition({place.x, groundY + size.y * 0.5f + kStandGap});
    auto* base = go->AddComponent<eng::render::SpriteRenderer>(facade);
    base->setSortingOrder(kBuildingOrder);

    auto* building = go->AddComponent<world::structureManager>();
    building->structData = buildingData(place.kind);
    building->baseSp = base;
    building->xLenght = place.columns;
    building->yLenght = place.rows;
    building->debris = eng::PhysicsMaterial2D::Make(kDebrisFriction, kDebrisBounce);
    building->hitEffect = body::hitEffector::create("buildingPush", &go->transform());
    building->punchSoundAddress = std::string(core::ServicesSettings::HeavyImpactSoundsAddress);

    if (place.neon) {
        // A child of the building, so that it moves with it. The colour wraps round the three neon
        // ones: variant 4 gives 4 % 3 = 1, the second.
        eng::GameObject* glow = eng::GameObject::Create("neonOutline", &go->transform());
        auto* outline = glow->AddComponent<eng::render::SpriteRenderer>(
            CityFacades::neonOutline(place.columns, place.rows, kNeon[static_cast<size_t>(place.variant) % std::size(kNeon)]));
        // One order above the façade, so that the glow is drawn over it.
        outline->setSortingOrder(kBuildingOrder + 1);
        auto* remover = go->AddComponent<world::buildingOutlineRemove>();
        remover->sp = outline;
        building->blockLost.add(remover, [remover] { remover->removeSp(); });
    }
    return go;
}

}  // namespace content
