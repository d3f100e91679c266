#pragma once
// Settings of the weapons: shared templates, scene tags and names of their timed calls.
// Game rules' constants live next to their use, in the classes.
#include <string_view>

#include "core/PhysicsLayers.h"

namespace weapons::WeaponSettings {

// ---- Templates shared by every shooter -------------------------------------------------------------
inline constexpr std::string_view BulletTemplate = "effects/bullet";
inline constexpr std::string_view ExplosionTemplate = "effects/explosion";
inline constexpr std::string_view FirePatchTemplate = "effects/fire";
inline constexpr std::string_view IceBlockTemplate = "effects/ice";

// ---- Scene tags ----------------------------------------------------------------------------------
// A body carrying this tag is flung along a laser rifle's shot that hits it.
inline constexpr std::string_view PushTag = "laserPush";

// ---- Beams -------------------------------------------------------------------------------------
// The pair of layer names per team that a held beam's first segment passes through (its own side).
inline constexpr const auto& TeamFighterName = core::PhysicsLayers::TeamFighterName;
inline constexpr const auto& TeamWeaponName = core::PhysicsLayers::TeamWeaponName;

// ---- Timed calls ---------------------------------------------------------------------------------
inline constexpr std::string_view CallActivateItem = "activateItem";
inline constexpr std::string_view CallRemoveWeap = "removeWeap";
// Of the beam weapons.
inline constexpr std::string_view CallFireLaser = "fireLaser";
inline constexpr std::string_view CallApplySniperPush = "applySniperPush";
inline constexpr std::string_view CallStartMineLaser = "startMineLaser";
inline constexpr std::string_view CallHideWeapon = "hideWeapon";
// The shooting step, whether run once later or repeating (cancelled after the last shot).
inline constexpr std::string_view CallFireBullet = "fireBullet";
// Of the guns: which side of the gun faces the viewer.
inline constexpr std::string_view CallUpdateAimSide = "updateAimSide";
// Of a fire patch.
inline constexpr std::string_view CallFireCheck = "check";
inline constexpr std::string_view CallWanderStep = "wanderStep";
inline constexpr std::string_view CallReleaseCollider = "releaseCollider";
// Of an ice block.
inline constexpr std::string_view CallIceCollider = "enableCollider";
inline constexpr std::string_view CallEndGrab = "endGrab";
inline constexpr std::string_view CallMeltStep = "meltStep";
// Of a breakable weapon body and its segments.
inline constexpr std::string_view CallRearmDamage = "rearmDamage";
inline constexpr std::string_view CallEndInvisible = "endInvisible";
inline constexpr std::string_view CallFreezeDebris = "freezeDebris";
// Of the melee weapons.
inline constexpr std::string_view CallBreakNextSegment = "breakNextSegment";
inline constexpr std::string_view CallDestroyWeapon = "destroyWeapon";
inline constexpr std::string_view CallUpdateTrail = "updateTrail";
inline constexpr std::string_view CallEnableSteering = "enableSteering";
inline constexpr std::string_view CallPrepareLaunch = "prepareLaunch";
inline constexpr std::string_view CallEnableTurning = "enableTurning";
// Of the grappling claw.
inline constexpr std::string_view CallNeutralAfterThrow = "neutralAfterThrow";
inline constexpr std::string_view CallExpireWeapon = "expireWeapon";
inline constexpr std::string_view CallLaunchFromHand = "launchFromHand";
inline constexpr std::string_view CallLightenClaw = "lightenClaw";
// Of the wrecking ball.
inline constexpr std::string_view CallSpendEnergy = "spendEnergy";
inline constexpr std::string_view CallRestoreHandling = "restoreHandling";
// Of the whip.
inline constexpr std::string_view CallEndLatchGrace = "endLatchGrace";
// Of the effect components.
inline constexpr std::string_view CallArmExplosion = "armExplosion";
inline constexpr std::string_view CallExplosion = "explosion";
inline constexpr std::string_view CallBuildingLayer = "toBuildingLayer";

}  // namespace weapons::WeaponSettings
