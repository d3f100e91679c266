#pragma once

namespace content {

// Build indices of the game's scenes.
inline constexpr int kEntryScene = 0;
inline constexpr int kMenuScene = 2;
inline constexpr int kMatchScene = 3;
// Development tools (the marching-squares cell and the tween tester).
inline constexpr int kToolsScene = 4;

// Whether a build index names one of the scenes above (the run may start at any of them).
constexpr bool isSceneIndex(int index) {
    return index == kEntryScene || index == kMenuScene || index == kMatchScene || index == kToolsScene;
}

}  // namespace content
