#pragma once
#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace content::ApeArt {

using eng::render::SpritePtr;

// Pixels per world unit of the ape's body pictures.
inline constexpr float PixelsPerUnit = 40.f;
// Pixels per unit of the face's own frame (the face is drawn at its own scale).
inline constexpr float FacePixelsPerUnit = 48.f;

// The body pieces, painted in light shades so the colour set tints them; each fills its box
// (the block parts cut the whole picture into blocks) and reads the same from either side, as
// the ape turns without mirroring its body. Sizes are in world units.
SpritePtr head(eng::Vec2 size);
SpritePtr chest(eng::Vec2 size);
SpritePtr belly(eng::Vec2 size);
SpritePtr pelvis(eng::Vec2 size);
SpritePtr upperArm(eng::Vec2 size);
SpritePtr forearm(eng::Vec2 size);
SpritePtr thigh(eng::Vec2 size);
SpritePtr foot(eng::Vec2 size);

// The face, drawn looking along +x with +y up, its pivot at the back of the face; the eye (the
// same seen from any side) and the mouth (the same turned over).
SpritePtr face();
SpritePtr eye();
SpritePtr mouth();

}  // namespace content::ApeArt
