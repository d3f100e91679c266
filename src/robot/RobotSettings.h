#pragma once
// Settings of the robot subsystem: names of timed calls and the texts of its log lines. Game
// rules' constants live next to their use, not here.
#include <string_view>

namespace robot::RobotSettings {

// ---- Timed calls of the computer opponent --------------------------------------------------------
inline constexpr std::string_view CallChangeDir = "changeDir";
inline constexpr std::string_view CallPunchStep = "punchStep";
inline constexpr std::string_view CallInitTarget = "initTarget";

}  // namespace robot::RobotSettings
