#pragma once
#include "core/WeaponId.h"
#include "engine/math/Color.h"

namespace eng {
class GameObject;
}

namespace content::MineTemplates {

inline constexpr float HeldMass = 1.f;
inline constexpr float MineRadius = 0.3f;
inline constexpr int MineSlots = 5;
// The blower: its area in front of the mine and its push along the mine's up axis.
inline constexpr float BlowWidth = 2.4f;
inline constexpr float BlowLength = 4.4f;
inline constexpr float BlowForce = 220.f;

struct MineLook {
    core::WeaponId kind = core::WeaponId::mine;
    eng::Color body;
    eng::Color rim;
    // The indicator light.
    eng::Color col;
    // Gravity scale in flight (0: the anti-gravity mines fly straight).
    float gravity = 1.5f;
};

eng::GameObject* mine(const MineLook& look);
eng::GameObject* blowerMine();
// The blower of the blower mine: a push along its own up axis over an area, shown by streaks.
eng::GameObject* souffle();

}  // namespace content::MineTemplates
