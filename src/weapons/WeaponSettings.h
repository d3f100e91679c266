#pragma once
// Settings of the weapons: names of their timed calls.
// Game rules' constants live next to their use, in the classes.
#include <string_view>

namespace weapons::WeaponSettings {

// ---- Timed calls ---------------------------------------------------------------------------------
inline constexpr std::string_view CallActivateItem = "activateItem";
inline constexpr std::string_view CallRemoveWeap = "removeWeap";

}  // namespace weapons::WeaponSettings
