/*
 * Sets up which physics layers meet and answers which team a layer belongs to. apply names the
 * layers and installs the result of matrix on the physics module, while the lookups search the
 * same team tables, so a changed layer number takes effect in both. The tables are paired by
 * index: entry n of TeamFighter and of TeamWeapon belong to team n.
 */
#include "core/PhysicsLayers.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics2DModule.h"

namespace core {

eng::LayerCollisionMatrix PhysicsLayers::matrix() {
    eng::LayerCollisionMatrix m;
    for (int team = 0; team < 4; ++team) {
        const int f = TeamFighter[team], w = TeamWeapon[team];
        m.set(f, f, false);
        m.set(w, w, false);
        // For team 0 these three calls switch off 6 with 6, 10 with 10 and 6 with 10; layers of
        // different teams are left alone.
        m.set(f, w, false);
    }
    for (int layer = 0; layer < 32; ++layer) {
        m.set(CraftGuide, layer, false);
        // The comparison is true for Building alone, so this loop both clears the other pairs and
        // sets that one.
        m.set(CraftField, layer, layer == Building);
    }
    return m;
}

void PhysicsLayers::apply(eng::Physics2DModule& physics) {
    eng::LayerNames& names = physics.layerNames();
    names.set(Prop, std::string(PropName));
    names.set(CraftGuide, std::string(CraftGuideName));
    names.set(CraftField, std::string(CraftFieldName));
    names.set(Water, std::string(WaterName));
    names.set(DroppedWeapon, std::string(DroppedWeaponName));
    names.set(Building, std::string(BuildingName));
    for (int team = 0; team < 4; ++team) {
        names.set(TeamFighter[team], std::string(TeamFighterName[team]));
        names.set(TeamWeapon[team], std::string(TeamWeaponName[team]));
    }
    physics.setLayerCollisionMatrix(matrix());
}

void PhysicsLayers::apply(eng::Engine& engine) {
    if (auto* physics = engine.module<eng::Physics2DModule>()) {
        apply(*physics);
        return;
    }
    // Without the module nothing is named or set, and the caller learns of it through the log
    // alone.
    eng::Log::Error("physics layers not set: no physics module is installed");
}

int PhysicsLayers::teamOf(int layer) {
    for (int team = 0; team < 4; ++team)
        if (TeamFighter[team] == layer || TeamWeapon[team] == layer) return team;
    return -1;
}

// Expects a fighter layer: a weapon layer such as 10 gives -1 here, although teamOf accepts it.
int PhysicsLayers::weaponLayerOf(int fighterLayer) {
    for (int team = 0; team < 4; ++team)
        if (TeamFighter[team] == fighterLayer) return TeamWeapon[team];
    return -1;
}

bool PhysicsLayers::isFighterLayer(int layer) {
    for (int f : TeamFighter)
        if (f == layer) return true;
    return false;
}

bool PhysicsLayers::isWeaponLayer(int layer) {
    for (int w : TeamWeapon)
        if (w == layer) return true;
    return false;
}

}  // namespace core
