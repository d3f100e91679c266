/*
 * Schedules a layer change on each enable; the object keeps its current layer until the call runs,
 * and nothing here restores the old one.
 */
#include "weapons/bulletLayer.h"

#include <string>

#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "weapons/WeaponSettings.h"

namespace weapons {

namespace {
const std::string kBuildingLayer(WeaponSettings::CallBuildingLayer);
}  // namespace

void bulletLayer::OnEnable() { Invoke(kBuildingLayer, Delay, [this] { setBuildingLayer(); }); }

void bulletLayer::setBuildingLayer() { gameObject().setLayer(core::PhysicsLayers::Building); }

}  // namespace weapons
