#pragma once
// Settings of the body subsystem: scene tags, names of generated objects and of timed calls, and
// the texts of its log lines. Game rules' constants live next to their use, not here.
#include <string>
#include <string_view>

namespace body::BodySettings {

// ---- Scene tags (shared by every subsystem that reads contacts) ----------------------------------
// The ground tags; broken-off blocks carry the first one.
inline constexpr std::string_view GroundTags[] = {"ground"};
inline constexpr std::string_view GroundTag = GroundTags[0];
// Fighters' pieces.
inline constexpr std::string_view FighterPartTag = "fighterPart";
// Things that hurt what they touch (damaging body pieces, weapons, beam flares one step in three).
inline constexpr std::string_view DamageTag = "damage";
// Beam flares (two steps in three).
inline constexpr std::string_view FlareTag = "flare";
inline constexpr std::string_view IceTag = "ice";
inline constexpr std::string_view FireTag = "fire";
// Every block cut from a sprite grid.
inline constexpr std::string_view BlockTag = "block";

inline bool isGroundTag(const std::string& tag) {
    for (std::string_view t : GroundTags)
        if (tag == t) return true;
    return false;
}

// ---- Generated objects ---------------------------------------------------------------------------
// A generated block is named by this prefix followed by its index.
inline constexpr std::string_view BlockNamePrefix = "bloc_";
inline std::string blockName(int index) { return std::string(BlockNamePrefix) + std::to_string(index); }

// ---- Timed calls of a block part -----------------------------------------------------------------
inline constexpr std::string_view CallArmContacts = "armContacts";
inline constexpr std::string_view CallInvincibleParts = "applyInvincibleParts";
inline constexpr std::string_view CallRepaintStates = "repaintStates";
inline constexpr std::string_view CallBuildColliders = "buildColliders";
inline constexpr std::string_view CallPointColliders = "pointColliders";
inline constexpr std::string_view CallApplyFacing = "applyFacing";
inline constexpr std::string_view CallCollidedOff = "collidedOff";
// Of a broken block.
inline constexpr std::string_view CallFreezeDebris = "freezeDebris";

// ---- Log texts -----------------------------------------------------------------------------------
inline constexpr std::string_view LogNoBody = "block part has no rigid body, switched off: ";
inline constexpr std::string_view LogForeignBody = "block part's body belongs to another object, own body taken: ";
inline constexpr std::string_view LogNoController = "block part has no controller, its blocks are not counted: ";
inline constexpr std::string_view LogNoTexture = "block part's sprite has no texture, no blocks made: ";
inline constexpr std::string_view LogSelfSupport = "block lists itself as its own support, registration stopped: ";
inline constexpr std::string_view LogGridMismatch = "block part's size list disagrees with its grid, the list wins: ";
inline constexpr std::string_view LogNoDestroyBot = "fighter cannot be destroyed by its block part: ";
inline constexpr std::string_view LogSlicerNoTexture = "sprite slicer has no sprite or texture: ";

}  // namespace body::BodySettings
