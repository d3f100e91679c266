#pragma once
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
}

namespace content::RiffleWeapon {

// The laser rifle: a long gun held 2 units along its stock, the muzzle at its far end.
inline constexpr float Mass = 1.4f;
inline constexpr float MuzzleY = 4.15f;
inline constexpr float GaugeHolderY = 2.35f;
inline constexpr float GaugeSideX = 0.62f;
// The bar's height in the holder's space: a shot moves it by half a salvo's share of the holder's
// scale, so at this height its far end stays in place.
inline constexpr float GaugeHeight = 4.f;

struct Options {
    // The rifle's body, and the laser's colour (line, ready light, gauge, flash, sparks).
    eng::Color body;
    eng::Color laser;
    // A force along the shot on the owner's chest, belly and pelvis for one step while its stick
    // is held down; negative pushes the owner back (up, when it shoots at the ground).
    float knockback = -900.f;
    float pushforce = 18.f;
    float accuracy = 10.f;
    // The flash where a shot hits, in units across at its widest.
    float flashSize = 0.9f;
};

eng::GameObject* build(const Options& options);
eng::render::SpritePtr picture(const Options& options);

}  // namespace content::RiffleWeapon
