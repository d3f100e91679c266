#pragma once
#include "core/WeaponId.h"
#include "engine/math/Color.h"

namespace eng {
class GameObject;
}

// The templates of the air-strike remote and of the teleporter.
namespace content::RemoteTemplates {

inline constexpr float HeldMass = 1.5f;
// The beacon leaves the antenna (the remote's lower end) at this speed: the remote's up axis
// points to the hand, so the speed along it is negative.
inline constexpr float BeaconSpeed = -26.f;
inline constexpr float BeaconGravity = 1.f;
inline constexpr int StrikeMissiles = 8;
// The teleporter's pod: its mass, the drag that caps its speed under the steering, and the
// steering force.
inline constexpr float PodMass = 1.f;
inline constexpr float PodDrag = 1.f;
inline constexpr float PodSteering = 30.f;
inline constexpr float PodRadius = 0.45f;
// The departure and arrival flash, in physics steps.
inline constexpr int FlashSteps = 15;

struct RemoteLook {
    core::WeaponId kind = core::WeaponId::command;
    // The kind of the missiles it calls in.
    core::WeaponId missileType = core::WeaponId::minimissiles;
    eng::Color body;
    eng::Color colButton = eng::Color::white();
    eng::Color colMissile = eng::Color::white();
};

eng::GameObject* remote(const RemoteLook& look);
eng::GameObject* teleporter(const eng::Color& body, const eng::Color& glow);

}  // namespace content::RemoteTemplates
