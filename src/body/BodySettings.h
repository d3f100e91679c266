#pragma once
// Settings of the body subsystem: scene tags, names of generated objects and of timed calls, the
// knock-back effector's layers and force law, and the texts of its log lines. Game rules' constants
// live next to their use, not here.
#include <string>
#include <string_view>

#include "engine/physics/PointEffector2D.h"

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
// Deflectors: the mirrors of the hazard laser and the beams' impact objects (the flares' text);
// a building hit by one takes heavy damage.
inline constexpr std::string_view DeflectorTag = FlareTag;
inline constexpr std::string_view IceTag = "ice";
inline constexpr std::string_view FireTag = "fire";
// An ice block that has shrunk past its grip: no longer ice to what it touches.
inline constexpr std::string_view MeltedTag = "melted";
// Objects that take a bullet's ice block a little ahead of the hit, along the bullet's flight.
inline constexpr std::string_view IceOffsetTag = "iceOffset";
// Loose things (not fighters) that an ice block pins to itself.
inline constexpr std::string_view FreezableTags[] = {"freezable", "freezableProp"};
// What an explosion carries: the beam flares' text, so block parts answer it as a flare.
inline constexpr std::string_view ExplosionTag = FlareTag;
// Every block cut from a sprite grid.
inline constexpr std::string_view BlockTag = "block";

inline bool isGroundTag(const std::string& tag) {
    for (std::string_view t : GroundTags)
        if (tag == t) return true;
    return false;
}
inline bool isFreezableTag(const std::string& tag) {
    for (std::string_view t : FreezableTags)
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

// ---- Body behaviours ---------------------------------------------------------------------------
// A foot counts a contact with an object carrying a ground tag, the damage tag or the fighter-
// part tag.
inline bool isFootContactTag(const std::string& tag) {
    return isGroundTag(tag) || tag == DamageTag || tag == FighterPartTag;
}
// Timed calls of the behaviours.
inline constexpr std::string_view CallEnableBalance = "enableBalance";
inline constexpr std::string_view CallEndPunchStroke = "endPunchStroke";
inline constexpr std::string_view CallEndPunchReturn = "endPunchReturn";
inline constexpr std::string_view CallEndPunchCooldown = "endPunchCooldown";
inline constexpr std::string_view CallFindPart = "findPart";
inline constexpr std::string_view CallUpdateFacing = "updateFacing";
inline constexpr std::string_view CallInitConnect = "initConnect";
inline constexpr std::string_view CallCheckConnect = "check";

// ---- The assembled fighter's controller and appearance -----------------------------------------
inline constexpr std::string_view CallBeginFight = "beginFight";
inline constexpr std::string_view CallSetSize = "setSize";
inline constexpr std::string_view CallEndPunch = "endPunch";
inline constexpr std::string_view CallEndUnPunch = "endUnPunch";
inline constexpr std::string_view CallRearmPunch = "rearmPunch";
inline constexpr std::string_view CallEjectPilot = "ejectPilot";
inline constexpr std::string_view CallLeaveCamera = "leaveCamera";
inline constexpr std::string_view CallPostSpawnSetup = "postSpawnSetup";
inline constexpr std::string_view LogColourSet = "appearance: no such colour set, the first is used: ";
inline constexpr std::string_view LogNoPooledBullet = "appearance: the bullet template makes no pooled bullet, its place in the pool stays empty: ";
inline constexpr std::string_view LogHandIndex = "controller: no hand of index ";

// ---- Log texts -----------------------------------------------------------------------------------
inline constexpr std::string_view LogNoBody = "block part has no rigid body, switched off: ";
inline constexpr std::string_view LogForeignBody = "block part's body belongs to another object, own body taken: ";
inline constexpr std::string_view LogNoController = "block part has no controller, its blocks are not counted: ";
inline constexpr std::string_view LogNoTexture = "block part's sprite has no texture, no blocks made: ";
inline constexpr std::string_view LogSelfSupport = "block lists itself as its own support, registration stopped: ";
inline constexpr std::string_view LogGridMismatch = "block part's size list disagrees with its grid, the list wins: ";
inline constexpr std::string_view LogNoDestroyBot = "fighter cannot be destroyed by its block part: ";
inline constexpr std::string_view LogSlicerNoTexture = "sprite slicer has no sprite or texture: ";

// ---- Knock-back effector ----------------------------------------------------------------------------
// The base layer of every effector's mask (the city and team layers are named by the match core).
inline constexpr std::string_view EffectorBaseLayer = "Default";
// The effector object's own layer: grab probes and other ray queries pass it by.
inline constexpr std::string_view EffectorObjectLayer = "Ignore Raycast";
// How the push falls off with the distance from the effector's centre to a body's centre of
// mass: constant over the whole reach (the reach itself grows with the size of the hit), so a
// body anywhere inside gets the full magnitude each physics step while the effector is lit.
inline constexpr eng::EffectorForceMode2D EffectorForceMode = eng::EffectorForceMode2D::Constant;
inline constexpr float EffectorDistanceScale = 1.f;
// Radius of the effector's reach at size 1 (world units); a hit of size s reaches s times this.
inline constexpr float EffectorUnitRadius = 0.1f;

// ---- Timed calls of the contact scripts and the grab -------------------------------------------------
inline constexpr std::string_view CallEndEffect = "endEffect";
inline constexpr std::string_view CallRearmEffector = "rearmEffector";
inline constexpr std::string_view CallArmInvincibility = "armInvincibility";
inline constexpr std::string_view CallRearmFullPush = "rearmFullPush";
inline constexpr std::string_view CallBiteInit = "init";
inline constexpr std::string_view CallProbeWater = "probeWater";
inline constexpr std::string_view CallGrabProbe = "grabProbe";

// ---- Log texts of the contact scripts and the grab ---------------------------------------------------
inline constexpr std::string_view LogBiteNoController = "bite has no controller, it listens to no punch: ";
inline constexpr std::string_view LogGrabNoController = "grab hand has no controller, it never probes: ";
inline constexpr std::string_view LogGrabNoJoint = "grab hand has no grab joint, it cannot hold: ";

}  // namespace body::BodySettings
