#pragma once

namespace eng::render::settings {

inline constexpr const char* kWindowTitle = "Stompfield";
inline constexpr int kWindowWidth = 1280;
inline constexpr int kWindowHeight = 720;
// Fonts of world-space text and of the UI (package fonts-dejavu-core).
inline constexpr const char* kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
inline constexpr const char* kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// Most live particles of all particle systems together.
inline constexpr int kParticleBudget = 20000;
// Rendered text strings kept as textures.
inline constexpr int kTextCacheEntries = 512;
// Gravity the particle systems' gravity modifier multiplies (world units/s², y up).
inline constexpr float kParticleGravity = -9.81f;

}  // namespace eng::render::settings
