#pragma once

// Addresses (and template names) of the game's authored templates.
namespace content::ContentAddresses {

// The plain fighter that stands in until the characters exist. It is not a character type.
inline constexpr const char* kTestFighter = "testFighter";
// The character types of the match, in their fixed order. A slot's typeMecha counts from the
// random entry 0 (typeMecha = type + 1), and the menu's character kinds and icons follow the same
// numbers, so typeMecha 1 asks for the kaiju.
inline constexpr int kKaijuType = 0;
inline constexpr int kApeType = 1;
inline constexpr int kSnakeType = 2;
inline constexpr int kTankType = 3;
inline constexpr int kStarfishType = 4;
inline constexpr int kSharkType = 5;
inline constexpr int kSquidType = 6;
inline constexpr int kHumanoidType = 7;
inline constexpr int kElephantType = 8;
// A place in the order with no fighter: its address has no template and the random pick drops it.
inline constexpr int kNoneType = 9;
inline constexpr int kRobotType = 10;
// The fighter template of each character type, registered by the characters themselves (the
// menu previews live under "characters/"). The command line names a type by its address's last
// part.
inline constexpr const char* kFighters[] = {"fighters/kaiju", "fighters/ape",      "fighters/snake",    "fighters/tank",
                                            "fighters/starfish", "fighters/shark",  "fighters/squid",    "fighters/humanoid",
                                            "fighters/elephant", "fighters/none",   "fighters/robot"};
inline constexpr int kFighterTypeCount = static_cast<int>(sizeof(kFighters) / sizeof(kFighters[0]));
// The humanoid robot: its address, its short name (which the command line's character list also
// takes) and its selection-page picture, which is the same template.
inline constexpr const char* kHumanoid = kFighters[kHumanoidType];
inline constexpr const char* kHumanoidName = "humanoid";
inline constexpr const char* kHumanoidPreview = "characters/humanoid";
// The elephant's selection-page picture.
inline constexpr const char* kElephantPreview = "characters/elephant";
// The shark's selection-page picture.
inline constexpr const char* kSharkPreview = "characters/shark";
// The maps' addresses are in the map table (MapTable.h).
inline constexpr const char* kTeamIndicator = "teamIndicator";
// The loose debris object that broken blocks take from the map's debris pool.
inline constexpr const char* kDebrisBlock = "debris/block";
// The polygon atlases the body-part pictures are drawn from.
inline constexpr const char* kTankAtlas = "atlases/tank";
inline constexpr const char* kRobotAtlas = "atlases/robot";
inline constexpr const char* kElephantAtlas = "atlases/elephant";
inline constexpr const char* kStarfishAtlas = "atlases/starfish";
inline constexpr const char* kSharkAtlas = "atlases/shark";

}  // namespace content::ContentAddresses
