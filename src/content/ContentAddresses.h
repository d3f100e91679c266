#pragma once

// Addresses (and template names) of the game's authored templates.
namespace content::ContentAddresses {

// The plain fighter that stands in until the characters exist. It is not a character type.
inline constexpr const char* kTestFighter = "testFighter";
// The character types of the match, in their fixed order: type 0 is the kaiju, 1 the ape and 2
// the snake (the starting set of the random pick). A slot's typeMecha counts from the random
// entry 0, so typeMecha 1 asks for the kaiju. The test fighters take no place in the list.
inline constexpr int kKaijuType = 0;
inline constexpr int kApeType = 1;
inline constexpr int kSnakeType = 2;
// The fighter template of each character type, registered by the characters themselves (the
// menu previews live under "characters/").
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
