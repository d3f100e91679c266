#pragma once
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

// The shields' and fields' pictures, drawn in code in the weapon's own space, the grip at the
// top (toward the hand).
namespace content::ShieldArt {

// One tile of the wall: two courses of bricks, a third of a unit wide and 0.3 high, with a
// border so the tiled picture repeats its middle.
eng::render::SpritePtr wallTile(const eng::Color& brick);
// The bubble: a clear sphere with a bright rim, one unit across (tinted by its renderer).
eng::render::SpritePtr bubble();
// The field emitter: a handle and a ribbed coil, its emitter plate at the bottom.
eng::render::SpritePtr emitter(const eng::Color& body, const eng::Color& coil);
// The repulsion glove: a cuff at the top, an armoured palm with a glowing core at the bottom.
eng::render::SpritePtr glove(const eng::Color& body, const eng::Color& core);
// The held shield: a tall plate with a gilded rim and boss, its top at y 2.
eng::render::SpritePtr heldShield(const eng::Color& body, const eng::Color& rim);
// The field's shimmer, one unit square (tinted by its renderer).
eng::render::SpritePtr shimmer();

}  // namespace content::ShieldArt
