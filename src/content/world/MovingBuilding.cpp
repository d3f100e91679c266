/*
 * Assembles a destructible building that can move, as used for the space ship and the submarine:
 * one object carries the picture and the structure manager, and a child carries its push effect.
 * The caller adds its own steering afterwards.
 */
#include "content/world/MovingBuilding.h"

#include "body/hitEffector.h"
#include "content/world/CityBuildings.h"
#include "core/PhysicsLayers.h"
#include "core/ServicesSettings.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/structureData.h"
#include "world/structureManager.h"

namespace content {

namespace {
constexpr float kDebrisFriction = 0.7f;
constexpr float kDebrisBounce = 0.05f;
constexpr int kMovingOrder = kBuildingOrder + 3;
}  // namespace

world::structureManager* movingBuilding(eng::Transform& parent, const std::string& name, eng::Vec2 at,
                                        eng::render::SpritePtr picture, int columns, int rows,
                                        std::shared_ptr<const world::structureData> data) {
    eng::GameObject* go = eng::GameObject::Create(name, &parent);
    go->setLayer(core::PhysicsLayers::Building);
    go->transform().setLocalPosition(at);
    auto* base = go->AddComponent<eng::render::SpriteRenderer>(std::move(picture));
    base->setSortingOrder(kMovingOrder);
    auto* building = go->AddComponent<world::structureManager>();
    building->structData = std::move(data);
    building->baseSp = base;
    // Choose the counts to suit the picture: the ship's 45 by 60 pixels at 20 a unit, cut 3 by 4,
    // give blocks of 0.75 units.
    building->xLenght = columns;
    building->yLenght = rows;
    building->debris = eng::PhysicsMaterial2D::Make(kDebrisFriction, kDebrisBounce);
    // Made here so that callers can adjust it on return, as the craft do when they set noCity.
    building->hitEffect = body::hitEffector::create(name + "Push", &go->transform());
    building->punchSoundAddress = std::string(core::ServicesSettings::HeavyImpactSoundsAddress);
    return building;
}

}  // namespace content
