#pragma once
#include "core/WeaponId.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"

namespace eng {
class GameObject;
}

// The wrecking balls: an iron ball with a ring on top, held at the hinge's weapon-side anchor
// (y 0.49) for the moment before its throw, then on a dark line from the hand, with a red warning
// glow before it goes.
namespace content::BallWeapon {

inline constexpr float HeldMass = 2.f;
inline constexpr float LineWidth = 0.08f;
// The blast's size against the shared explosion's, before the ball's own scale by kind.
inline constexpr float BlastSize = 1.5f;
inline constexpr int ElementSlots = 6;

struct BallLook {
    core::WeaponId kind = core::WeaponId::metalBall;
    eng::Color body;
    eng::Color band;
    float radius = 0.55f;
    // Spikes round the ball (the mega ball).
    bool spikes = false;
    // The template's handling: the length ahead of the hand, the stick's force and the springs'.
    float dist = 3.f;
    float maniement = 3000.f;
    float attractForce = 200.f;
};

const BallLook& look(core::WeaponId kind);
eng::GameObject* build(const BallLook& look);
eng::render::SpritePtr picture(const BallLook& look);

}  // namespace content::BallWeapon
