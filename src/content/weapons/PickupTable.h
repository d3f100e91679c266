#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/WeaponId.h"
#include "engine/object/Registries.h"
#include "engine/render/Sprite.h"

namespace eng {
class Engine;
}

namespace content {

// Draws a weapon's picture (shown inside its pick-up bubble and by the menus).
using WeaponPicture = std::function<eng::render::SpritePtr()>;

// The pick-up table: one row per weapon kind with its weapon template and its picture. Every row
// starts on the stand-in club; each weapon module fills the rows of its kinds with one call:
//
//     table.registerPickup(core::WeaponId::gun, buildGun, paintGun);
//
// A later call for a kind replaces its row. Once every module has added its rows, registerAll
// registers each kind's three addresses: the weapon template (weapons/<name>), the item template
// (items/<name>: the picture in a pulsing bubble with a trigger circle, carrying the weapon) and
// the weapon sprite (sprites/weapons/<name>). Addresses already registered are left alone.
class PickupTable {
public:
    struct Row {
        eng::TemplateRegistry::Builder weapon;
        WeaponPicture picture;
        bool standIn = true;
    };

    PickupTable();

    void registerPickup(core::WeaponId kind, eng::TemplateRegistry::Builder weapon, WeaponPicture picture);
    const Row& row(core::WeaponId kind) const { return rows_[static_cast<size_t>(kind)]; }
    // Kinds still on the stand-in club.
    std::vector<core::WeaponId> standInKinds() const;

    void registerAll(eng::Engine& engine) const;

private:
    std::array<Row, core::WeaponIdCount> rows_;
};

}  // namespace content
