#pragma once
// Settings of the map environments: names of their objects and timed calls, the tags and layers
// they read, and the texts of their logs.
#include <string>
#include <string_view>

namespace world::WorldSettings {

// ---- Objects -----------------------------------------------------------------------------------
// The first piece of a building; pieces made by splits take this name followed by their number.
inline constexpr std::string_view PieceName = "piece";
inline std::string blockName(int k) { return "block " + std::to_string(k); }

// ---- Water ---------------------------------------------------------------------------------------
// The sorting layer of a water's mesh and spray when its own names none.
inline constexpr std::string_view WaterFallbackLayer = "Default";
// Shaders tried in order for the water's mesh and its round spray (vertex colours with alpha).
inline constexpr std::string_view WaterShaders[3] = {"Sprites/Default", "Unlit/Transparent", "Particles/Alpha Blended"};
inline constexpr std::string_view WaterMeshName = "water surface";
inline constexpr std::string_view WaterMaterialName = "water";
inline constexpr std::string_view WaterSplashObjectName = "splash";
inline constexpr std::string_view WaterParticleTextureName = "water drop";
inline constexpr std::string_view WaterParticleMaterialName = "water drop";

// ---- Layers --------------------------------------------------------------------------------------
// What a loose block's support probe can hit: the layer of the pooled debris objects.
inline constexpr std::string_view DebrisProbeLayer = "DroppedWeapon";

// ---- Timed calls -------------------------------------------------------------------------------
inline constexpr std::string_view CallPoolInit = "init";
inline constexpr std::string_view CallSplit = "splitDetachedBlocks";
inline constexpr std::string_view CallRebuild = "rebuildColliders";
inline constexpr std::string_view CallShareCollider = "shareFirstCollider";
inline constexpr std::string_view CallRefreshColours = "refreshCellColors";
inline constexpr std::string_view CallSetReady = "setReady";
inline constexpr std::string_view CallClearCollided = "clearCollided";
inline constexpr std::string_view CallEndInvisible = "endInvisible";
inline constexpr std::string_view CallResetLayer = "resetLayer";
inline constexpr std::string_view CallEndEasyKnockback = "endEasyKnockback";
inline constexpr std::string_view CallFreezeDebris = "freezeDebris";
inline constexpr std::string_view CallProbeGround = "probeGround";
inline constexpr std::string_view CallInitBody = "initBody";
inline constexpr std::string_view CallCheckReleased = "checkReleased";
inline constexpr std::string_view CallChangeDir = "changeDir";
inline constexpr std::string_view CallDelayCol = "delayCol";
inline constexpr std::string_view CallTurnBack = "turnBack";
inline constexpr std::string_view CallRerollCruiseSpeed = "rerollCruiseSpeed";
inline constexpr std::string_view CallArmBreak = "armBreak";
inline constexpr std::string_view CallCloseConnect = "closeConnect";
inline constexpr std::string_view CallProbeAhead = "probeAhead";
inline constexpr std::string_view CallFireBullet = "fireBullet";
inline constexpr std::string_view CallHideBullet = "hideBullet";
inline constexpr std::string_view CallKeepInArea = "keepInArea";
inline constexpr std::string_view CallReactivate = "reactivate";
inline constexpr std::string_view CallFlockCheck = "check";
// Map behaviours.
inline constexpr std::string_view CallToggleGravity = "toggleGravity";
inline constexpr std::string_view CallSwitchTerrain = "switchTerrain";
inline constexpr std::string_view CallStartBlow = "startBlow";
inline constexpr std::string_view CallStopBlow = "stopBlow";
inline constexpr std::string_view CallReverseMove = "reverseMove";

// ---- Animator parameters -------------------------------------------------------------------------
// Set on a stick person's animator when a hard push knocks it over.
inline constexpr std::string_view StickKnockedParameter = "knocked";

// ---- Run summary ---------------------------------------------------------------------------------
// Blocks broken off buildings and chunks and cells broken out of block grids this match.
inline constexpr std::string_view ReportBlocksBroken = "blocks_broken";

// ---- Log texts -----------------------------------------------------------------------------------
inline constexpr std::string_view LogPieceNoBody = "building piece has no rigid body: ";
inline constexpr std::string_view LogPoolEmpty = "debris pool has no slots or no templates, left empty: ";
inline constexpr std::string_view LogBlockUnowned = "building block has no building or piece, it cannot break off: ";
// Who warns of missing impact sounds.
inline constexpr std::string_view LogSoundsOwner = "building";
inline constexpr std::string_view LogNoLaserSound = "hazard laser has no sound at ";
inline constexpr std::string_view LogChunkNoPicture = "building chunk has no picture to cut, it stays whole: ";
inline constexpr std::string_view LogNoBreakManager =
    "breakable platform finds no platform manager in the scene, it neither pools nor splits: ";
inline constexpr std::string_view LogNoPlatformTemplate = "platform manager has no platform template: ";
inline constexpr std::string_view LogTemplateNoPlatform = "platform template gave no breakable platform: ";
inline constexpr std::string_view LogRuinsNoBackground = "ruins' sky has no background line, it keeps its colours: ";
inline constexpr std::string_view LogGridMismatch =
    "block grid's cells or sizes do not match its columns and rows, it stays as it is: ";
// Map behaviours whose map data is short: each leaves its action out.
inline constexpr std::string_view LogGravityRoomColours =
    "gravity room needs six colours, its gravity stays as the map set it: ";
inline constexpr std::string_view LogBarrierCount =
    "barrier layout needs at least three normal barriers and no more force than normal ones, none is placed: ";
inline constexpr std::string_view LogVolcanoNoTerrain = "volcano has no terrain pieces, nothing sinks: ";
inline constexpr std::string_view LogAutoMovePeriod = "constant motion's reversal period is not positive, it never reverses: ";

}  // namespace world::WorldSettings
