#pragma once
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
}

// The whip: a leather handle hung at the hinge's weapon-side anchor (y 3.47), four braided links
// on limited hinges below it, the last one ending in the latching tip.
namespace content::WhipWeapon {

inline constexpr float HandleTop = 3.7f;
inline constexpr float HandleBottom = 2.4f;
inline constexpr float HandleWidth = 0.24f;
inline constexpr float HandleMass = 4.f;
inline constexpr int Links = 4;
inline constexpr float LinkLength = 1.f;
inline constexpr float LinkWidth = 0.14f;
inline constexpr float LinkMass = 3.f;
// The links' air drag: without it the stick's turns, passed down the chain, whirl it round.
inline constexpr float LinkDrag = 5.f;
// How far a link may bend from the one before it, either way, while the chain is loose.
inline constexpr float LinkBend = 35.f;
inline constexpr float PushForce = 4000.f;

eng::GameObject* build();
eng::render::SpritePtr picture();

}  // namespace content::WhipWeapon
