#pragma once
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

// The thrown weapons' pictures, drawn in code in the weapon's own space: the grip or fuse at
// the top (toward the hand, y about 0.49), the rest below; a thrown weapon flies bottom first.
namespace content::ThrownArt {

// A round bomb with its fuse on top, its body in `body`, its icon (tinted by its own renderer)
// drawn separately by bombIcon.
eng::render::SpritePtr bomb(const eng::Color& body);
// A white flame-or-flake sign for the bomb's belly, tinted by its renderer.
eng::render::SpritePtr bombIcon();
// A ribbed grenade with its lever and ring.
eng::render::SpritePtr grenade(const eng::Color& body);
// A domed sticky mine with its spikes; its indicator light is a separate glow.
eng::render::SpritePtr mine(const eng::Color& body, const eng::Color& rim);
// The blower mine: a squat housing with a fan grille on its top.
eng::render::SpritePtr blowerMine(const eng::Color& body, const eng::Color& fan);
// The black-hole orb: a dark sphere in a glowing ring.
eng::render::SpritePtr orb(const eng::Color& glow);
// The turbo knife: handle and nozzle on top, the blade down to its point at y -0.93.
eng::render::SpritePtr knife(const eng::Color& blade, const eng::Color& handle);
// A soft disc one unit across (tinted by its renderer).
eng::render::SpritePtr glow();
// A small hot sliver for the grenade's shrapnel.
eng::render::SpritePtr shrapnel();
// The black hole itself: a dark core in a swirling purple rim, one unit across.
eng::render::SpritePtr blackHole();

}  // namespace content::ThrownArt
