#pragma once
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace content::RobotArt {

using eng::render::SpritePtr;

// Pixels per world unit of every robot picture.
inline constexpr float PixelsPerUnit = 40.f;

// The body pieces, painted in light shades so the colour set tints them; each fills its box (the
// block parts cut the whole picture into blocks). Sizes are in world units.
SpritePtr head(eng::Vec2 size);
// The chest: a cabin of armour plates around the pilot's window and the two seats under it.
SpritePtr cabin(eng::Vec2 size);
SpritePtr belly(eng::Vec2 size);
SpritePtr pelvis(eng::Vec2 size);
SpritePtr upperArm(eng::Vec2 size);
// The forearm with its fist: three fingers across the bottom third.
SpritePtr fist(eng::Vec2 size);
SpritePtr leg(eng::Vec2 size);
// A boot with its three jet nozzles across the bottom half.
SpritePtr boot(eng::Vec2 size);

// Details: the visor, the neck, a boot's ankle cap and the hull's markings.
SpritePtr visor();
SpritePtr neck();
SpritePtr bootCap();
SpritePtr stripe();
SpritePtr bolt();

// Effects: the jet glow (the gauges are the jet creatures' own).
SpritePtr glow();

// Abilities: the rocket fist's marker (a small flame-red chevron), the slam's shock ring.
SpritePtr rocketMark();
SpritePtr slamRing();

}  // namespace content::RobotArt
