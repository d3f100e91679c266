#pragma once
// Settings of the match core: file names, cipher texts, default identifiers and texts, and the
// player-preference keys. Game rules' constants live next to their use, not here.
#include <string_view>

#include "engine/input/GamepadControl.h"
#include "engine/input/Key.h"

namespace core::Settings {

// ---- Save file -------------------------------------------------------------------------------
// The save file in the data folder; the temporary and backup files are its path with a suffix.
inline constexpr std::string_view SaveFileName = "progress.sav";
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

// ---- Adverts -------------------------------------------------------------------------------------
// Key of the advertising service; an installation may replace it through the environment
// variable below. The key is never logged.
inline constexpr std::string_view AdvertSdkKey = "stompfield-advert-key-local";
inline constexpr std::string_view AdvertSdkKeyVariable = "STOMPFIELD_ADVERT_KEY";
// The one extra parameter handed to the advertising service before it starts.
inline constexpr std::string_view AdvertExtraParameterName = "consent_flow_enabled";
inline constexpr std::string_view AdvertExtraParameterValue = "false";
// The interstitial advert unit that every request and every event check uses.
inline constexpr std::string_view InterstitialUnitId = "stompfield_interstitial";
// Name of the timed retry of a failed advert load.
inline constexpr std::string_view CallLoadInterstitial = "LoadInterstitial";

// ---- Remote configuration ------------------------------------------------------------------------
// Keys of the fourteen remotely configured tuning values of the set-up record.
inline constexpr std::string_view RemoteKeyFlyMode = "FLY_MODE";
inline constexpr std::string_view RemoteKeyHandMove = "HAND_MOVE";
inline constexpr std::string_view RemoteKeyNumMatchWithoutWeapon = "NUM_MATCH_WITHOUT_WEAPON";
inline constexpr std::string_view RemoteKeyOldAirControl = "OLD_AIR_CONTROL";
inline constexpr std::string_view RemoteKeyBreakGrab = "BREAK_GRAB";
inline constexpr std::string_view RemoteKeyGravity = "GRAVITY";
inline constexpr std::string_view RemoteKeyPunchCooldown = "PUNCH_COOLDOWN";
inline constexpr std::string_view RemoteKeyPlayer2Default = "PLAYER_2_DEFAULT";
inline constexpr std::string_view RemoteKeyColor2Default = "COLOR_2_DEFAULT";
inline constexpr std::string_view RemoteKeyAdsPerRound = "ADS_PER_ROUND";
inline constexpr std::string_view RemoteKeyHumanDef = "HUMAN_DEF";
inline constexpr std::string_view RemoteKeyCamType = "CAM_TYPE";
inline constexpr std::string_view RemoteKeyNewGrabType = "NEW_GRABTYPE";
inline constexpr std::string_view RemoteKeyExpRatio = "EXP_RATIO";

// The whole numbers each numeric key may take (inclusive). The configuration is outside input: a
// value outside its key's range is refused with a log line and the field keeps its value.
// Booleans take only true, false, 0 or 1.
struct RemoteRange {
    long long min;
    long long max;
};
inline constexpr RemoteRange RemoteRangeNumMatchWithoutWeapon{0, 100};
inline constexpr RemoteRange RemoteRangeGravity{0, 10};         // 0: a weightless map
inline constexpr RemoteRange RemoteRangePunchCooldown{0, 10};   // seconds
inline constexpr RemoteRange RemoteRangePlayer2Default{0, 2};   // a slot control: none, player, computer
inline constexpr RemoteRange RemoteRangeColor2Default{0, 63};   // a colour-set index
inline constexpr RemoteRange RemoteRangeAdsPerRound{0, 100};    // 0: no adverts
inline constexpr RemoteRange RemoteRangeHumanDef{1, 10};
inline constexpr RemoteRange RemoteRangeCamType{0, 1};          // the two camera kinds
inline constexpr RemoteRange RemoteRangeExpRatio{0, 10};

}  // namespace core::Settings

// ---- The match ---------------------------------------------------------------------------------
namespace core::Settings {

// Player preferences of the match manager: games started on this device, and the marker that the
// player has opened the store page from the rate button.
inline constexpr std::string_view PrefGameCount = "numTotalGame";
inline constexpr std::string_view PrefRated = "rated";

// The match-start analytics event and its one parameter (the game count).
inline constexpr std::string_view AnalyticsMatchStartEvent = "match_start";
inline constexpr std::string_view AnalyticsGameCountParam = "game_count";

// The rate button opens the store page: this prefix followed by the application identifier.
inline constexpr std::string_view StorePagePrefix = "https://play.google.com/store/apps/details?id=";
inline constexpr std::string_view ApplicationId = "com.stompfield.game";

// Owned-character identifiers the random character pick reads, in the order it reads them: the
// first brings the three hand-built creatures (types 0, 1, 2), the next five types 3, 4, 5, 6 and 8
// (the tank, the starfish, the shark, the squid and the elephant), the last five types 10 to 14
// (the robot fighter first).
inline constexpr std::string_view RandomPickCharacterIds[11] = {
    "char_mechas", "char_tank",   "char_star",   "char_shark",  "char_squid",  "char_elephant",
    "char_robot",  "char_type11", "char_type12", "char_type13", "char_type14",
};

// The key and the gamepad button that pause and resume a match, as the pause button does.
inline constexpr eng::Key PauseKey = eng::Key::Escape;
inline constexpr eng::GamepadButton PauseButton = eng::GamepadButton::Start;

// Names of the match manager's timed calls.
inline constexpr std::string_view CallSetUpJoystickLayout = "setUpJoystickLayout";
inline constexpr std::string_view CallResizePlayerJoysticks = "resizePlayerJoysticks";
inline constexpr std::string_view CallHideVictoryLabels = "hideVictoryLabels";
inline constexpr std::string_view CallCountMatchForAd = "countMatchForAd";
inline constexpr std::string_view CallOfferRateButton = "offerRateButton";
inline constexpr std::string_view CallShowReplayBtn = "showReplayBtn";
inline constexpr std::string_view CallReplayStarted = "replayStarted";
inline constexpr std::string_view CallReloadMatchScene = "reloadMatchScene";
inline constexpr std::string_view CallLoadMenuScene = "loadMenuScene";
inline constexpr std::string_view CallEnterMenuScene = "enterMenuScene";
inline constexpr std::string_view CallSaveJoystickLayout = "saveJoystickLayout";
inline constexpr std::string_view CallHeadlessEnd = "headlessMatchEnded";
inline constexpr std::string_view CallInitCam = "initCam";
inline constexpr std::string_view CallCamInit = "init";
inline constexpr std::string_view CallFollowHead = "followHead";
inline constexpr std::string_view CallTeamManagerStart = "teamManagerStart";

}  // namespace core::Settings

// ---- On-screen pads ------------------------------------------------------------------------------
namespace core::Settings {

// The saved pad layout: one float per coordinate of each pad and number of human players, under
// PadLayoutKeyPrefix + players + PadLayoutKeyPad + pad index + the x or y suffix
// ("padLayout2_pad0_x"). Layouts for different numbers of players never share a key.
inline constexpr std::string_view PadLayoutKeyPrefix = "padLayout";
inline constexpr std::string_view PadLayoutKeyPad = "_pad";
inline constexpr std::string_view PadLayoutKeyX = "_x";
inline constexpr std::string_view PadLayoutKeyY = "_y";

}  // namespace core::Settings
