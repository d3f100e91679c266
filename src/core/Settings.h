#pragma once
// Settings of the match core: file names, cipher texts, default identifiers and texts, and the
// player-preference keys. Game rules' constants live next to their use, not here.
#include <string_view>

namespace core::Settings {

// ---- Save file -------------------------------------------------------------------------------
// The save file in the data folder; the temporary and backup files are its path with a suffix.
inline constexpr std::string_view SaveFileName = "progress.sav";
inline constexpr std::string_view SaveTempSuffix = ".tmp";
inline constexpr std::string_view SaveBackupSuffix = ".bak";
// A damaged save file that could not be recovered is renamed with this suffix (and a number
// when that name is taken) before anything is written over it.
inline constexpr std::string_view SaveDamagedSuffix = ".damaged";

// Cipher texts of the save file (AES-256-CBC, PKCS7). The key text is padded with spaces and cut
// to 32 characters, the vector text to 16. An installation may replace both through the
// environment variables below (same padding and cutting).
inline constexpr std::string_view SaveKeyText = "Stompfield progress key, v1.0   ";
inline constexpr std::string_view SaveIvText = "Stompfield iv v1";
inline constexpr std::string_view SaveKeyVariable = "STOMPFIELD_SAVE_KEY";
inline constexpr std::string_view SaveIvVariable = "STOMPFIELD_SAVE_IV";
inline constexpr unsigned SaveKeyCharacters = 32;
inline constexpr unsigned SaveIvCharacters = 16;

// The record version this build writes.
inline constexpr int SaveVersion = 1;

// ---- Progression defaults ----------------------------------------------------------------------
// Owned and selected from a new game on.
inline constexpr std::string_view DefaultWeaponId = "weapon_gun";
inline constexpr std::string_view DefaultCharacterId = "char_mechas";
inline constexpr std::string_view DefaultSkinId = "skin_default";
inline constexpr std::string_view DefaultMapId = "map_city";
// Starting text of the player's name and of the day the daily counters belong to.
inline constexpr std::string_view DefaultPlayerText = "Player";
// Format of the day that the daily counters belong to (local date).
inline constexpr std::string_view DailyDateFormat = "yyyy-MM-dd";

// ---- Player preferences --------------------------------------------------------------------------
inline constexpr std::string_view PrefMusicVolume = "volMusic";
inline constexpr std::string_view PrefEffectsVolume = "volSFX";
inline constexpr std::string_view PrefDifficulty = "difficulty";

// ---- Limits on restored slot records (file input) -----------------------------------------------
// Generous upper bounds: a colour-set index or character type at or above them is not a value the
// game hands out, so a slot holding one is treated as damaged.
inline constexpr int SlotColorLimit = 64;
inline constexpr int SlotCharacterTypeLimit = 64;

}  // namespace core::Settings
