#pragma once
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace content::WeaponArt {

// Pixels per world unit of the weapon pictures.
inline constexpr float PixelsPerUnit = 100.f;

// The colours of a club.
struct ClubColors {
    eng::Color handle;
    eng::Color head;
    eng::Color band;
};

// A club standing on its grip: handle up, head down, drawn around the weapon's own origin so it
// lines up with the club's collider (see ClubWeapon).
eng::render::SpritePtr club(const ClubColors& colors);
// The pick-up's bubble: a pale, see-through disc with a rim and a shine, one world unit across.
eng::render::SpritePtr bubble();

}  // namespace content::WeaponArt
