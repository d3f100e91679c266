#pragma once

namespace eng::ui {

// Tunable values of the UI toolkit, kept in one place.
namespace UiSettings {
// The canvas layout is authored for this resolution and scaled to the window.
inline constexpr float kReferenceWidth = 1920.f;
inline constexpr float kReferenceHeight = 1080.f;
// Screen size assumed until the window (or a test) says otherwise.
inline constexpr float kDefaultScreenWidth = 1920.f;
inline constexpr float kDefaultScreenHeight = 1080.f;
// A press turns into a drag once the pointer has moved this many pixels.
inline constexpr float kDragThresholdPixels = 10.f;
// A held navigation direction repeats after this delay, then at this period (unscaled seconds).
inline constexpr float kNavigationRepeatDelay = 0.5f;
inline constexpr float kNavigationRepeatPeriod = 0.1f;
// Pixels the content of a scroll view moves for one step of the mouse wheel.
inline constexpr float kScrollPixelsPerStep = 30.f;
// A stick must lean this far before it counts as a navigation direction.
inline constexpr float kNavigationDeadZone = 0.6f;
// Where the UI overlay sits among the render module's screen-space passes.
inline constexpr int kOverlayOrder = 0;
// Most tiles one tiled image draws before it falls back to a single stretched picture.
inline constexpr int kMaxTiles = 4096;
}  // namespace UiSettings

}  // namespace eng::ui
