#pragma once
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace content::SnakeArt {

using eng::render::SpritePtr;

// Pixels per world unit of every snake picture.
inline constexpr float PixelsPerUnit = 40.f;

// The body pieces, painted in light shades so the colour set tints them; each fills its box
// (the block parts cut the whole picture into blocks). Sizes are in world units. Every piece's
// picture runs along its own vertical axis: the head's snout and a segment's front at the top
// for the segments, the head's snout at the bottom and the tail's tip at the top.
SpritePtr head(eng::Vec2 size);
SpritePtr segment(eng::Vec2 size);
SpritePtr tailEnd(eng::Vec2 size);

// Details and the tongue: the eye, the tongue's forked tip and its ready glow.
SpritePtr eye();
SpritePtr tongueTip();
SpritePtr tongueReady();

}  // namespace content::SnakeArt
