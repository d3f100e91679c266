#pragma once
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

// The rockets' and remote weapons' pictures, drawn in code in the weapon's own space: the grip
// at the top (toward the hand, y about 0.49), the nose at the bottom; they fly nose first.
namespace content::RocketArt {

// A missile: fins and nozzle at the top, a striped body, the warhead down to y -0.8.
eng::render::SpritePtr missile(const eng::Color& body, const eng::Color& stripe);
// A mini missile, 0.5 long, nose at y -0.25.
eng::render::SpritePtr miniMissile();
// The pod: a launcher box with four tubes open downward (the loaded missiles are drawn apart).
eng::render::SpritePtr pod(const eng::Color& body);
// The rocket fist: a nozzle cuff at the top, the knuckles at the bottom.
eng::render::SpritePtr fist(const eng::Color& body);
// The remote: a handset with its antenna down (toward the strike), its button drawn apart.
eng::render::SpritePtr remote(const eng::Color& body);
// A round button (tinted by its renderer).
eng::render::SpritePtr button();
// The beacon: a small capsule with a light.
eng::render::SpritePtr beacon();
// The teleporter: a handheld emitter with a glowing lens at the bottom.
eng::render::SpritePtr teleporter(const eng::Color& body, const eng::Color& glow);
// The pod the owner rides in: a bright capsule of energy, one unit across.
eng::render::SpritePtr teleportPod(const eng::Color& glow);

}  // namespace content::RocketArt
