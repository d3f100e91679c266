#pragma once
#include "core/WeaponId.h"
#include "engine/math/Color.h"

namespace eng {
class GameObject;
}

// The templates of the missiles, the mini-missile pod and its mini missiles, and the rocket fist.
namespace content::RocketTemplates {

// Held, a missile, pod or fist weighs this; launched, its own rules set its mass.
inline constexpr float HeldMass = 2.f;
// The missile's blast against the shared explosion's (the fire and ice kinds shrink it).
inline constexpr float MissileBlastScale = 2.f;
inline constexpr int MissileSlots = 5;
// A missile's linear drag in flight, which caps its speed under its thrust (the big one flies
// without drag).
inline constexpr float MissileDrag = 0.5f;

// A mini missile: its mass, its thrust (along its nose), the drag that caps its speed, and its
// blast (the fast kind's blast is bigger).
inline constexpr float MiniMass = 1.f;
inline constexpr float MiniThrust = 45.f;
inline constexpr float MiniDrag = 2.f;
inline constexpr float MiniGravity = 0.2f;
inline constexpr float MiniBlastScale = 0.9f;
inline constexpr float MiniFastBlastScale = 1.2f;
inline constexpr int PodMissiles = 4;
// The salvo's recoil on the holder's chest, belly and pelvis.
inline constexpr float PodKnockback = 25.f;

inline constexpr float FistBlastScale = 2.2f;

struct MissileLook {
    core::WeaponId kind = core::WeaponId::missile;
    eng::Color body, stripe;
};

struct PodLook {
    core::WeaponId kind = core::WeaponId::minimissiles;
    eng::Color body;
    eng::Color colMissile = eng::Color::white();
    // The fuse flame goes from the first colour to the second over its life.
    eng::Color fuseFrom, fuseTo;
};

eng::GameObject* missile(const MissileLook& look);
eng::GameObject* pod(const PodLook& look);
// A mini missile, inactive, on `layer`.
eng::GameObject* miniMissile(int layer);
eng::GameObject* fist(const eng::Color& body);

}  // namespace content::RocketTemplates
