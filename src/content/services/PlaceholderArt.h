#pragma once
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace content::PlaceholderArt {

// A colour of its own for entry i of n (hues around the wheel).
eng::Color tint(int index, int count);

// Plain pictures that stand in for art not made yet: a rounded tile with a ring (icons and
// weapon sprites), and a disc with an outline (items in the world). One world unit across.
eng::render::SpritePtr tile(int index, int count);
eng::render::SpritePtr disc(int index, int count);

}  // namespace content::PlaceholderArt
