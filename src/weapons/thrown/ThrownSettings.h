#pragma once
// Settings of the thrown weapons: the names of their timed calls.
// Game rules' constants live next to their use, in the classes.
#include <string_view>

namespace weapons::ThrownSettings {

// ---- The throw ------------------------------------------------------------------------------------
inline constexpr std::string_view CallPrepareLaunch = "prepareLaunch";
inline constexpr std::string_view CallLaunchFromHand = "launchFromHand";
inline constexpr std::string_view CallBecomeNeutral = "becomeNeutral";
inline constexpr std::string_view CallNeutralAfterThrow = "neutralAfterThrow";

// ---- Setting off ----------------------------------------------------------------------------------
inline constexpr std::string_view CallDetonate = "detonate";
inline constexpr std::string_view CallDetonateByType = "detonateByType";
inline constexpr std::string_view CallStopSpin = "stopSpin";
inline constexpr std::string_view CallUnlockRotation = "unlockRotation";
inline constexpr std::string_view CallAfterThrow = "afterThrow";
inline constexpr std::string_view CallHoldStill = "holdStill";
inline constexpr std::string_view CallStartTurbo = "startTurbo";
inline constexpr std::string_view CallDestroySelf = "destroySelf";

}  // namespace weapons::ThrownSettings
