#pragma once
// The starfish's painted details beside its atlas pictures: the glint in its eye, the marker on
// its main arm's tip, and the beam's flash and ready glow.
#include "engine/render/Sprite.h"

namespace content::StarfishArt {

eng::render::SpritePtr glint();
eng::render::SpritePtr marker();
eng::render::SpritePtr flash();
eng::render::SpritePtr readyGlow();

}  // namespace content::StarfishArt
