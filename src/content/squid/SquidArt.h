#pragma once
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace content::SquidArt {

using eng::render::SpritePtr;

// Pixels per world unit of every squid picture.
inline constexpr float PixelsPerUnit = 40.f;

// The body pieces, painted in light shades so the colour set tints them; each fills its box (the
// block parts cut the whole picture into blocks). Sizes are in world units; every picture stands
// upright: the mantle's point at the top of the top piece, a tentacle's root at the top of its
// segments.
SpritePtr mantleTip(eng::Vec2 size);
SpritePtr mantle(eng::Vec2 size);
SpritePtr collar(eng::Vec2 size);
SpritePtr tentacle(eng::Vec2 size);
// The club at the end of a big tentacle: broader, with rows of suckers.
SpritePtr club(eng::Vec2 size);
// The eye (it keeps its own colours).
SpritePtr eye();

}  // namespace content::SquidArt
