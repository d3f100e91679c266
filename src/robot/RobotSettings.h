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
inline constexpr std::string_view AbilityFlyingHelp = "flyingHelp";
inline constexpr std::string_view AbilityFootTurbo = "FootTurbo";
inline constexpr std::string_view AbilityFootPulse = "footPulse";
inline constexpr std::string_view AbilityMiniTelep = "miniTelep";
inline constexpr std::string_view AbilityTurbo = "turboAb";

// The wave an ability added by name makes for itself.
inline constexpr std::string_view RepulseWaveTemplate = "effects/repulseWave";
// The push wave (area, push and burst) a foot pulse added by name makes for itself.
inline constexpr std::string_view FootPulseTemplate = "effects/footPulse";

// Timed calls of the abilities.
inline constexpr std::string_view CallArmAbility = "armAbility";
inline constexpr std::string_view CallCheckPartAlive = "checkPartAlive";
inline constexpr std::string_view CallFireAbility = "fireAbility";
inline constexpr std::string_view CallSortIndicator = "sortIndicator";
inline constexpr std::string_view CallReattachEffect = "reattachEffect";
inline constexpr std::string_view CallEndDash = "endDash";
inline constexpr std::string_view CallSetupPulse = "setupPulse";
inline constexpr std::string_view CallTeleportStep = "teleportStep";

// A ground-time ability on a fighter kind that cannot tell when it stands (object name first).
inline constexpr std::string_view LogNoGroundTime = ": switched off, the fighter cannot tell when it is on the ground: ";

}  // namespace robot::RobotSettings
