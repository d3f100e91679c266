#pragma once
// Settings of the body-part sprite generator: size limits, the names it gives and its messages.
#include <string_view>

namespace characters::parts::PartSettings {

// No side of a part's picture or of an atlas texture grows beyond this (pixels): a part beyond
// it is not drawn, an atlas places what fits below it.
inline constexpr int MaxTextureSide = 4096;
// Atlas rows are at most this wide (a single wider part gets a row of its own).
inline constexpr int AtlasRowWidth = 1024;
// A generated sprite is named after its part: "Tank_Body_generated".
inline constexpr std::string_view SpriteNameSuffix = "_generated";
inline constexpr std::string_view AtlasTextureSuffix = " atlas";

// ---- Messages -------------------------------------------------------------------------------------
inline constexpr std::string_view LogNoAtlas = "PartSpriteCache: no atlas given for part ";
inline constexpr std::string_view LogNoAddress = "PartSpriteCache: an atlas without an address is drawn uncached, part ";
inline constexpr std::string_view LogStaleSprite = "PartSpriteCache: the cached picture of part ";
inline constexpr std::string_view LogStaleSpriteEnd = " was destroyed; drawing its atlas again";
inline constexpr std::string_view LogPartTooLarge = "PartSpriteGenerator: part ";
inline constexpr std::string_view LogPartTooLargeEnd = " would be larger than the texture limit; not drawn: ";
inline constexpr std::string_view LogAtlasFull = "PartSpriteGenerator: atlas ";
inline constexpr std::string_view LogAtlasFullEnd = " is full; parts left out: ";
inline constexpr std::string_view LogNoSprite = "PartController: no picture for part ";
inline constexpr std::string_view LogNoTarget = "PartController: nothing on the object shows part ";

}  // namespace characters::parts::PartSettings
