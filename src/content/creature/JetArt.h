#pragma once
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

// The pictures of a jet creature's jets, at so many pixels per world unit.
namespace content::creature::JetArt {

// A fuel gauge's dark back and its white bar (the bar is tinted as the fuel runs low).
eng::render::SpritePtr gaugeBack(float pixelsPerUnit);
eng::render::SpritePtr gaugeBar(float pixelsPerUnit);
// The round glow under a burning jet, fading from its core colour to its rim.
eng::render::SpritePtr glow(float pixelsPerUnit, eng::Color core, eng::Color rim);

}  // namespace content::creature::JetArt
