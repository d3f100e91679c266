/*
 * Gives each synthesised sound and music loop one constant for its registry address, so that
 * registration and lookup share a single spelling. The constants come first and kAll gathers them
 * for code that walks through the whole set. A new sound needs its constant, an entry in kAll and
 * a recipe in registerSounds.
 */
#pragma once

// Addresses of the synthesised sounds in the asset registry.
namespace content::SoundAddresses {

inline constexpr const char* kHitLight = "sounds/hit_light";
inline constexpr const char* kHitMedium = "sounds/hit_medium";
inline constexpr const char* kHitHeavy = "sounds/hit_heavy";
inline constexpr const char* kExplosion = "sounds/explosion";
inline constexpr const char* kBeamLoop = "sounds/beam_loop";
inline constexpr const char* kWhoosh = "sounds/whoosh";
inline constexpr const char* kShot = "sounds/shot";
inline constexpr const char* kLaserShot = "sounds/laser_shot";
inline constexpr const char* kSniperShot = "sounds/sniper_shot";
inline constexpr const char* kFuse = "sounds/fuse";
inline constexpr const char* kTurboStart = "sounds/turbo_start";
inline constexpr const char* kRocketStart = "sounds/rocket_start";
inline constexpr const char* kBeaconShot = "sounds/beacon_shot";
inline constexpr const char* kWaterSpray = "sounds/water_spray";
inline constexpr const char* kTankShot = "sounds/tank_shot";
inline constexpr const char* kBiteSnap = "sounds/bite_snap";
inline constexpr const char* kGrow = "sounds/grow";
inline constexpr const char* kBlink = "sounds/blink";
// The three interface clicks carry a ui_ prefix in the address that their constants lack, so
// search for both spellings.
inline constexpr const char* kButtonClick = "sounds/ui_button";
inline constexpr const char* kSelectClick = "sounds/ui_select";
inline constexpr const char* kSliderClick = "sounds/ui_slider";
inline constexpr const char* kRewardFanfareA = "sounds/reward_fanfare_a";
inline constexpr const char* kRewardFanfareB = "sounds/reward_fanfare_b";
// Music sits under "music/", apart from the effects under "sounds/".
inline constexpr const char* kMatchMusic = "music/match";
inline constexpr const char* kMenuMusic = "music/menu";

// Lists all 25 constants above, but not in their order, so a position here says nothing about
// where a sound is declared. The list is kept by hand.
inline constexpr const char* kAll[] = {kHitLight,   kHitMedium,   kHitHeavy,    kExplosion,
                                       kBeamLoop,   kWhoosh,      kButtonClick, kSelectClick,
                                       kSliderClick, kMatchMusic, kMenuMusic, kShot,
                                       kRewardFanfareA, kRewardFanfareB, kLaserShot, kFuse, kTurboStart,
                                       kRocketStart, kBeaconShot, kWaterSpray, kTankShot, kGrow, kBlink, kBiteSnap,
                                       kSniperShot};

}  // namespace content::SoundAddresses
