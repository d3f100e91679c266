#pragma once
// Settings of the rockets and remote weapons: the names of their timed calls and the layer each
// team's remote leaves out of its beacon's look-ahead.
// Game rules' constants live next to their use, in the classes.
#include <string_view>

#include "core/PhysicsLayers.h"

namespace weapons::RocketSettings {

// ---- Timed calls ---------------------------------------------------------------------------------
inline constexpr std::string_view CallExplode = "explode";
inline constexpr std::string_view CallTagExplosion = "tagExplosion";
inline constexpr std::string_view CallCheckTarget = "checkTar";
inline constexpr std::string_view CallFireBeacon = "fireBeacon";
inline constexpr std::string_view CallStopCallIn = "stopCallIn";
inline constexpr std::string_view CallCallInMissile = "callInMissile";
inline constexpr std::string_view CallLaunchPod = "launchPod";

// ---- The remote ----------------------------------------------------------------------------------
// The layer (by name) that a team's remote takes out of its beacon's look-ahead, so the beacon
// passes through its own team's fighters: team t's fighter layer.
inline constexpr const std::string_view* BeaconIgnoredLayerName = core::PhysicsLayers::TeamFighterName;

}  // namespace weapons::RocketSettings
