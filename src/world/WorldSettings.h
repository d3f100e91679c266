#pragma once
// Settings of the map environments: names of their timed calls and the texts of their logs.
#include <string_view>

namespace world::WorldSettings {

// ---- Timed calls -------------------------------------------------------------------------------
inline constexpr std::string_view CallPoolInit = "init";
// A building piece back to normal once its last holder let go.
inline constexpr std::string_view CallRestorePiece = "restorePiece";

// ---- Log texts -----------------------------------------------------------------------------------
inline constexpr std::string_view LogPieceNoBody = "building piece has no rigid body: ";
inline constexpr std::string_view LogPoolEmpty = "debris pool has no slots or no templates, left empty: ";

}  // namespace world::WorldSettings
