#pragma once
// Settings of the robot subsystem: names of timed calls and the texts of its log lines. Game
// rules' constants live next to their use, not here.
#include <string_view>

namespace robot::RobotSettings {

// ---- Timed calls of the computer opponent --------------------------------------------------------
inline constexpr std::string_view CallChangeDir = "changeDir";
inline constexpr std::string_view CallPunchStep = "punchStep";
inline constexpr std::string_view CallInitTarget = "initTarget";

// ---- Part abilities --------------------------------------------------------------------------
// Type names in the component registry (the assembler's per-kind ability lists name them).
inline constexpr std::string_view AbilityGroundSlam = "groundSlam";
inline constexpr std::string_view AbilityRocketPunch = "rocketPunch";
inline constexpr std::string_view AbilityLaserPunch = "laserPunch";
inline constexpr std::string_view AbilityProjectilePunch = "projectilePunch";
inline constexpr std::string_view AbilityRepulse = "RepulseAb";

// The wave an ability added by name makes for itself.
inline constexpr std::string_view RepulseWaveTemplate = "effects/repulseWave";

// Timed calls of the abilities.
inline constexpr std::string_view CallArmAbility = "armAbility";
inline constexpr std::string_view CallCheckPartAlive = "checkPartAlive";
inline constexpr std::string_view CallFireAbility = "fireAbility";
inline constexpr std::string_view CallSortIndicator = "sortIndicator";
inline constexpr std::string_view CallReattachEffect = "reattachEffect";

}  // namespace robot::RobotSettings
