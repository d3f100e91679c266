#pragma once
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace content::KaijuArt {

using eng::render::SpritePtr;

// Pixels per world unit of every kaiju picture.
inline constexpr float PixelsPerUnit = 40.f;

// The body pieces, painted in light shades so the colour set tints them; each fills its box
// (the block parts cut the whole picture into blocks). Sizes are in world units.
SpritePtr head(eng::Vec2 size);
SpritePtr cabin(eng::Vec2 size);
SpritePtr seats(eng::Vec2 size);
SpritePtr pelvis(eng::Vec2 size);
SpritePtr limb(eng::Vec2 size);
SpritePtr hand(eng::Vec2 size);
SpritePtr foot(eng::Vec2 size);
SpritePtr tailPiece(eng::Vec2 size);

// Details: the eye, the cabin porthole, a decal, a back spike.
SpritePtr eye();
SpritePtr visor();
SpritePtr decal();
SpritePtr spike();

// Effects: the jet glow and flame particle, the beam's flare and its ready indicator (the
// gauges are the jet creatures' own).
SpritePtr glow();
SpritePtr flare();
SpritePtr indicator();

}  // namespace content::KaijuArt
