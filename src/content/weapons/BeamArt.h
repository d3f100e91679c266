#pragma once
// The beam weapons' pictures, drawn in code in each weapon's own space: the grip at the hinge
// (y 0.49) and the barrel down from it to the muzzle, the way the beam leaves.
#include "engine/render/Sprite.h"

namespace content::BeamArt {

// A wide grey barrel with a red emitter ring.
eng::render::SpritePtr cannon();
// A frosted barrel with cooling fins and an ice crystal in its emitter.
eng::render::SpritePtr iceGun();
// A long slim barrel under a scope, with a violet lens at the muzzle.
eng::render::SpritePtr sniper();
// A flat base under a dome whose lens faces up, the way the stuck mine fires.
eng::render::SpritePtr laserMine();
// The mine's indicator light (tinted by the mine).
eng::render::SpritePtr light();

}  // namespace content::BeamArt
