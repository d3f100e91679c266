#pragma once
#include "engine/math/Color.h"

namespace eng {
class GameObject;
}

// The templates of the thrown wall, the bubble shield, the field emitter and the repulsion glove.
namespace content::ShieldTemplates {

inline constexpr float HeldMass = 1.5f;
// The wall: its length and height in its own space, its strength and its full length (as a
// horizontal scale).
inline constexpr float WallLength = 2.01f;
inline constexpr float WallHeight = 0.3f;
inline constexpr float WallHp = 100.f;
inline constexpr float WallSizeMax = 3.f;
// The bubble: its radius, its push on the other sides and how long it stays.
inline constexpr float BubbleRadius = 1.7f;
inline constexpr float BubblePush = 40.f;
inline constexpr float BubbleTime = 5.f;
// The field beyond the emitter: its size and push.
inline constexpr float FieldWidth = 3.f;
inline constexpr float FieldLength = 4.f;
inline constexpr float FieldForce = 160.f;
// The glove's blast: its reach, its push and how long it shows, in physics steps.
inline constexpr float BlastRadius = 2.6f;
inline constexpr float BlastForce = 600.f;
inline constexpr int BlastSteps = 12;
// The held shield: its steering force, its knock-back and the strength of its hit sound.
inline constexpr float ShieldSteering = 300.f;
inline constexpr float ShieldPush = 3000.f;
inline constexpr float ShieldSound = 600.f;

eng::GameObject* wall();
eng::GameObject* bubble();
eng::GameObject* emitter();
eng::GameObject* glove();
eng::GameObject* heldShield();

}  // namespace content::ShieldTemplates
