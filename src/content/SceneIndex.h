#pragma once

namespace content {

// Build indices of the game's scenes.
inline constexpr int kEntryScene = 0;
inline constexpr int kMenuScene = 2;
inline constexpr int kMatchScene = 3;

}  // namespace content
