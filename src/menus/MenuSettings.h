#pragma once
// Settings of the menus: scene indices, player-preference keys, the analytics event of a match
// start, the outgoing links, the names of the timed steps and the label texts.
#include <array>
#include <string_view>

namespace menus::Settings {

// ---- Scenes ------------------------------------------------------------------------------------
inline constexpr int MenuSceneIndex = 2;
inline constexpr int MatchSceneIndex = 3;

// ---- Player preferences -----------------------------------------------------------------------------
// 1 for the left-handed pad layout, else 0; written when a match starts, read when the menu starts.
inline constexpr std::string_view PrefHandedness = "leftyRighty";
// The difficulty key is the match core's own (the set-up record reads it at start).

// ---- Analytics ----------------------------------------------------------------------------------
// Logged when a match is started from the menu, with the two head counts.
inline constexpr std::string_view AnalyticsMenuMatchEvent = "menu_match_start";
inline constexpr std::string_view AnalyticsPlayersParam = "num_players";
inline constexpr std::string_view AnalyticsBotsParam = "num_bots";

// ---- Outgoing links ------------------------------------------------------------------------------
// Placeholders on the documentation domain until the game has pages of its own: no account on an
// outside service is named.
inline constexpr std::string_view StorePageUrl = "https://example.com/stompfield/store";
inline constexpr std::string_view TiktokUrl = "https://example.com/stompfield/videos";
inline constexpr std::string_view YoutubeUrl = "https://example.com/stompfield/channel";

// ---- Unlock pop-up --------------------------------------------------------------------------------
// Put before a reward's display name on its card.
inline constexpr std::string_view WeaponRewardLeadIn = "NEW WEAPON: ";
inline constexpr std::string_view CharacterRewardLeadIn = "NEW FIGHTER: ";

// ---- Character chooser ----------------------------------------------------------------------------
// Before the player's level.
inline constexpr std::string_view LevelLeadIn = "LEVEL ";
inline constexpr std::string_view ChooserTitle = "CHOOSE YOUR FIGHTER";
// A locked card's hint: the lead-in, the fighter's name, the second text, the unlock level.
inline constexpr std::string_view UnlockHintLeadIn = "UNLOCK ";
inline constexpr std::string_view UnlockHintLevel = " AT LEVEL ";
// The card that says more fighters are coming: it is never unlocked and takes no click.
inline constexpr std::string_view NeverChosenCharacterId = "char_more_soon";
inline constexpr std::string_view MoreSoonText = "MORE SOON";

// ---- Timed steps ----------------------------------------------------------------------------------
inline constexpr std::string_view CallShowTiktokButton = "showTiktokButton";
inline constexpr std::string_view CallKeepMenuFocus = "keepMenuFocus";
inline constexpr std::string_view CallAfterYoutube = "afterYoutube";
inline constexpr std::string_view CallFadeToMatch = "fadeToMatch";
inline constexpr std::string_view CallPrepareMatchScene = "prepareMatchScene";
inline constexpr std::string_view CallLoadMatchScene = "loadMatchScene";
inline constexpr std::string_view CallHideIfClosed = "hideIfClosed";
inline constexpr std::string_view CallUnlockPowerUpButtons = "unlockPowerUpButtons";

// ---- Label texts --------------------------------------------------------------------------------------
inline constexpr std::string_view CpuCountPrefix = "CPU ";
inline constexpr std::array<std::string_view, 3> DifficultyNames = {"EASY", "NORMAL", "HARD"};
inline constexpr std::string_view TeamModeText = "TEAMS";
inline constexpr std::string_view FreeForAllText = "FREE FOR ALL";
inline constexpr std::string_view LeftHandedText = "LEFT-HANDED";
inline constexpr std::string_view RightHandedText = "RIGHT-HANDED";
inline constexpr std::string_view PersonLabel = "PLAYER ";
inline constexpr std::string_view ComputerLabel = "CPU";
// A power-up's button when it may appear, and when it may not.
inline constexpr std::string_view PowerUpOnText = "ON";
inline constexpr std::string_view PowerUpOffText = "OFF";
// The all-on/off control after it has switched everything on, and after it has switched all off.
inline constexpr std::string_view AllPowerUpsOffText = "ALL OFF";
inline constexpr std::string_view AllPowerUpsOnText = "ALL ON";

}  // namespace menus::Settings
