#pragma once
// Settings of the shields and fields: the names of their timed calls.
// Game rules' constants live next to their use, in the classes.
#include <string_view>

namespace weapons::ShieldSettings {

inline constexpr std::string_view CallArmPlanting = "armPlanting";
inline constexpr std::string_view CallVanish = "vanish";
inline constexpr std::string_view CallStartGrowth = "startGrowth";
inline constexpr std::string_view CallArmDamage = "armDamage";

}  // namespace weapons::ShieldSettings
