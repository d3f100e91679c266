#pragma once
// Settings of the character pictures of the menus: names of timed calls and log texts.
#include <string_view>

namespace menus::PictureSettings {

inline constexpr std::string_view CallFlipToCentre = "flipToCentre";
inline constexpr std::string_view LogColourIndex = "character preview: colour set out of range, the first is used: ";

}  // namespace menus::PictureSettings
