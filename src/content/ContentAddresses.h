#pragma once

// Addresses (and template names) of the game's authored templates.
namespace content::ContentAddresses {

// The plain fighter that stands in until the characters exist. It is not a character type.
inline constexpr const char* kTestFighter = "testFighter";
// The fighter templates of the match by character type (0 kaiju, 1 ape, 2 snake), registered
// by the characters themselves (the menu previews live under "characters/").
inline constexpr const char* kFighters[] = {"fighters/kaiju", "fighters/ape", "fighters/snake"};
// The hand-wired humanoid that tries out the body behaviours (not a character type either): its
// address, and its short name, which the command line's character list also takes.
inline constexpr const char* kHumanoid = "fighters/humanoid";
inline constexpr const char* kHumanoidName = "humanoid";
// The maps, in the order of the map list.
inline constexpr const char* kMaps[] = {"maps/plain"};
inline constexpr const char* kTeamIndicator = "teamIndicator";
// The loose debris object that broken blocks take from the map's debris pool.
inline constexpr const char* kDebrisBlock = "debris/block";

}  // namespace content::ContentAddresses
