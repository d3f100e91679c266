#pragma once
#include "core/WeaponId.h"
#include "engine/math/Color.h"

namespace eng {
class GameObject;
}

namespace content {

class PickupTable;

// The guns in play, one row per kind.
void registerGunWeapons(PickupTable& table);

namespace GunWeapons {

// The gun's shape in its own space: the grip at the hinge (y 0.49), the barrel up to the muzzle.
inline constexpr float Mass = 1.f;
inline constexpr float MuzzleY = 1.6f;
// The gauge's holder beside the barrel (see GunParts): a bar of the full gauge's height drains in
// equal steps toward the muzzle.
inline constexpr float GaugeHolderY = 0.95f;

// A gun's look and tuning.
struct GunOptions {
    core::WeaponId kind = core::WeaponId::gun;
    eng::Color body;
    eng::Color trim;
    // The gauge and the bullets; the trail goes from trailStart to trailEnd.
    eng::Color energyBarCol;
    eng::Color trailStart;
    eng::Color trailEnd;
    int bullets = 6;
    float speedBullet = 26.f;
    float knockback = -6.f;
};

eng::GameObject* buildGun(const GunOptions& options);

struct BlasterOptions {
    eng::Color body;
    eng::Color glow;
    float speedBullet = 22.f;
    float knockback = -14.f;
    // The charge's size against a gun's bullet.
    float bulletScale = 2.2f;
};
eng::GameObject* buildBlaster(const BlasterOptions& options);

struct FlameOptions {
    eng::Color tank;
    eng::Color nozzle;
    float speedBullet = 11.f;
    float knockback = -1.5f;
};
eng::GameObject* buildFlameThrower(const FlameOptions& options);

// The shotgun: a long gun held 2 units along its stock, its picture off the barrel's line.
struct ShotgunOptions {
    eng::Color body;
    eng::Color trim;
    eng::Color energyBarCol;
    int pellets = 5;
    float speedBullet = 30.f;
    float knockback = -9.f;
    // A pellet against a gun's bullet, and its flight in physics steps before it goes out.
    float pelletScale = 0.6f;
    int pelletSteps = 45;
};
eng::GameObject* buildShotgun(const ShotgunOptions& options);

}  // namespace GunWeapons

}  // namespace content
