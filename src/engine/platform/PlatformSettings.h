#pragma once
// Names the platform layer uses for files, folders and outside programs.
#include <string_view>

namespace eng::PlatformSettings {

// Folder name of the game under the XDG data folder.
inline constexpr std::string_view AppFolderName = "stompfield";
// Environment variable that moves the data folder (tests and portable installs use it).
inline constexpr std::string_view DataDirVariable = "STOMPFIELD_DATA_DIR";

// The player-preferences file in the data folder.
inline constexpr std::string_view PrefsFileName = "prefs.json";

// The lock file in the data folder held by the running game that owns the folder.
inline constexpr std::string_view LockFileName = "stompfield.lock";

// Suffix given to a preferences file that could not be read, kept for inspection.
inline constexpr std::string_view CorruptSuffix = ".corrupt";

// Program that hands an address to the desktop's browser; started without a shell.
inline constexpr std::string_view UrlOpener = "xdg-open";

}  // namespace eng::PlatformSettings
