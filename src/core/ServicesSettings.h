#pragma once
// Settings of the shared match services: addresses of the assets they load, the power-up file,
// names of their timed calls, and the built-in names the effects use. Game rules' constants live
// next to their use, not here.
#include <string_view>

namespace core::ServicesSettings {

// ---- Addresses ----------------------------------------------------------------------------------
// A kind's address is its prefix followed by the kind's name (see the kind lists).
inline constexpr std::string_view CharacterTemplatePrefix = "characters/";
inline constexpr std::string_view CharIconPrefix = "icons/characters/";
inline constexpr std::string_view WeaponSpritePrefix = "sprites/weapons/";
inline constexpr std::string_view ItemTemplatePrefix = "items/";
inline constexpr std::string_view WeaponTemplatePrefix = "weapons/";
// The template of one pooled hit effect.
inline constexpr std::string_view HitEffectTemplate = "effects/hit";
// The clip lists of the contact sounds.
inline constexpr std::string_view ImpactSoundsAddress = "soundReceip/impacts";
inline constexpr std::string_view HeavyImpactSoundsAddress = "soundReceip/heavyImpacts";

// ---- Run report ---------------------------------------------------------------------------------
// Weapons handed over by pick-up items in the match.
inline constexpr std::string_view ReportPickups = "pickups";

// ---- Power-up file -----------------------------------------------------------------------------
// Plain JSON in the data folder: {"values": [true, false, ...]}, one flag per item kind.
inline constexpr std::string_view PowerUpFileName = "powerups.json";
inline constexpr std::string_view PowerUpValuesKey = "values";

// ---- Built-in names of the dust emitter ----------------------------------------------------------
inline constexpr std::string_view DustSortingLayer = "Effects";
inline constexpr std::string_view DustParticleShader = "Particles/Alpha Blended";

// ---- Timed calls -------------------------------------------------------------------------------
inline constexpr std::string_view CallHitPoolReady = "setReady";
inline constexpr std::string_view CallSoundReady = "soundReady";
inline constexpr std::string_view CallLoadEnabledItems = "loadEnabledItems";
inline constexpr std::string_view CallStartRoundItems = "startRoundItems";
inline constexpr std::string_view CallSpawnTimedItem = "spawnTimedItem";
inline constexpr std::string_view CallSpawnStarterItems = "spawnStarterItems";
inline constexpr std::string_view CallSpawnItems2 = "spawnItems2";
inline constexpr std::string_view CallSpawnSameItems3 = "spawnSameItems3";
inline constexpr std::string_view CallSpawnItems3 = "spawnItems3";
inline constexpr std::string_view CallSpawnSameItems4 = "spawnSameItems4";
inline constexpr std::string_view CallSpawnItems4 = "spawnItems4";

}  // namespace core::ServicesSettings
