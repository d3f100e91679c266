#pragma once
#include "content/weapons/WeaponSegments.h"
#include "core/WeaponId.h"

namespace eng {
class GameObject;
}

namespace content::ForkedClub {

// The throwing club of kind glasses with a breakable body: a handle with a grip band, a two-part
// shaft and a forked head whose two prongs and middle spike hang on the fork. Held at the top of
// its handle (the hinge's weapon-side anchor, y 0.4); swung within the plain club's window and
// thrown spinning on the first punch.
// Heavier than the lightest a worn body may get (5), so each lost segment lightens it.
inline constexpr float Mass = 6.f;
inline constexpr float DamageRes = 0.f;
inline constexpr float PushForce = 5000.f;

// The segments, root first.
const WeaponSegments::Layout& layout();
eng::GameObject* build(core::WeaponId kind);
eng::render::SpritePtr picture();

}  // namespace content::ForkedClub
