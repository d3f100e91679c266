#pragma once
// Settings of the body changers: the names of their timed calls.
// Game rules' constants live next to their use, in the classes.
#include <string_view>

namespace weapons::ChangerSettings {

inline constexpr std::string_view CallGrowAgain = "growAgain";

}  // namespace weapons::ChangerSettings
