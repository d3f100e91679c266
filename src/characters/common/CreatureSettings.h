#pragma once
// Settings of the creature characters: names of timed calls and the contact tags their feet
// count as ground. Game rules' constants live next to their use, not here.
#include <string>
#include <string_view>

#include "body/BodySettings.h"

namespace characters::CreatureSettings {

// ---- Timed calls of the controller protocol ------------------------------------------------------
inline constexpr std::string_view CallSetSize = "setSize";
inline constexpr std::string_view CallStartWhenMapLoaded = "startWhenMapLoaded";
inline constexpr std::string_view CallEndStrike = "endStrike";
inline constexpr std::string_view CallEndPullBack = "endPullBack";
inline constexpr std::string_view CallRearmPunch = "rearmPunch";
inline constexpr std::string_view CallLeaveCamera = "leaveCamera";
inline constexpr std::string_view CallFlingPilot = "flingPilot";
inline constexpr std::string_view CallStoreLimpLimits = "storeLimpLimits";
// Of the pilot figure.
inline constexpr std::string_view CallPilotOff = "pilotOff";
// Of an appearance object: the set-up of the bodies after spawning.
inline constexpr std::string_view CallPostSpawn = "postSpawn";

// ---- Contacts --------------------------------------------------------------------------------------
// A foot wakes on a contact with an object carrying one of these tags: the ground tag (broken-off
// blocks carry it too), other fighters' pieces and damaging things.
inline constexpr std::string_view FootGroundTags[] = {body::BodySettings::GroundTag, body::BodySettings::FighterPartTag,
                                                      body::BodySettings::DamageTag};

inline bool isFootGroundTag(const std::string& tag) {
    for (std::string_view t : FootGroundTags)
        if (tag == t) return true;
    return false;
}

// ---- The snake -----------------------------------------------------------------------------------
// Its timed calls.
inline constexpr std::string_view CallHoldSpawnPose = "holdSpawnPose";
inline constexpr std::string_view CallRearmSlam = "rearmSlam";
// A segment's floor: objects carrying one of these three tags (the feet's ground tags: the ground,
// which broken-off blocks carry too, other fighters' pieces and damaging things), or lying on the
// building layer.
inline constexpr std::string_view SnakeFloorTags[3] = {FootGroundTags[0], FootGroundTags[1], FootGroundTags[2]};

inline bool isSnakeFloorTag(const std::string& tag) {
    for (std::string_view t : SnakeFloorTags)
        if (tag == t) return true;
    return false;
}

// ---- The elephant ---------------------------------------------------------------------------------
inline constexpr std::string_view CallChargeReady = "chargeReady";
inline constexpr std::string_view CallFaceSide = "faceSide";
// Of its water jet: switching itself off.
inline constexpr std::string_view CallJetOff = "jetOff";

inline std::string call(std::string_view name) { return std::string(name); }

}  // namespace characters::CreatureSettings
