#pragma once
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

// The guns' pictures, drawn in code in the gun's own space: the barrel points up (the muzzle at
// the top), the grip hangs to the left of the barrel, so a horizontal flip shows the other face.
namespace content::GunArt {

// The gun's outline in its own space.
inline constexpr float Left = -0.42f, Right = 0.26f, Bottom = 0.05f, Top = 1.6f;

// A gun with its body in `body` and a stripe and muzzle ring in `trim`.
eng::render::SpritePtr gun(const eng::Color& body, const eng::Color& trim);
// The turned pictures (`turnedGun`, `turnedRiffle`) lay the same drawing on its side, the barrel
// along the sprite's x, for guns that show their other face by a vertical flip when they face
// left: their picture object is turned a quarter back (TurnedPictureRotation), so the barrel
// points up as in the upright picture with the grip to its right (below the barrel when it points
// right), and the flip mirrors the gun across its barrel, not end over end.
inline constexpr float TurnedPictureRotation = 90.f;
eng::render::SpritePtr turnedGun(const eng::Color& body, const eng::Color& trim);
// The blaster: a fat housing with fins and a flared emitter glowing in `glow`.
eng::render::SpritePtr blaster(const eng::Color& body, const eng::Color& glow);
// The flame thrower: a fuel tank beside a long pipe with a wide nozzle.
eng::render::SpritePtr flameThrower(const eng::Color& tank, const eng::Color& nozzle);
// The laser rifle: a long gun on its stock (the grip at y 2), a glowing cell in the receiver and
// an emitter at the muzzle, in `glow`.
inline constexpr float RiffleLeft = -0.42f, RiffleRight = 0.26f, RiffleBottom = 0.5f, RiffleTop = 4.2f;
eng::render::SpritePtr riffle(const eng::Color& body, const eng::Color& glow);
eng::render::SpritePtr turnedRiffle(const eng::Color& body, const eng::Color& glow);
// A white bar (tinted by its renderer) `width` by `height` units, centred.
eng::render::SpritePtr bar(float width, float height);
// A soft disc one unit across (tinted by its renderer).
eng::render::SpritePtr glow();
// A thin fading line one unit long from its bottom end, for the aim ray.
eng::render::SpritePtr ray();

}  // namespace content::GunArt
