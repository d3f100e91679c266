#pragma once
// Settings of the ragdoll assembly and the menu picture: texts of their log lines, names of
// the objects they make and the scene that shows pictures.
#include <string>
#include <string_view>

namespace body::AssemblySettings {

// ---- Ragdoll assembly ------------------------------------------------------------------------
// A part key reads as the kind's name and the index joined by this text ("Hand#1").
inline constexpr std::string_view PartKeySeparator = "#";
inline std::string partKeyText(std::string_view typeName, int index) {
    return std::string(typeName) + std::string(PartKeySeparator) + std::to_string(index);
}

// Limb-count errors: legs, feet and arms (the hands' check reuses the arms' text), and the one
// shared by the hand-and-arm pair check and the walk check.
inline constexpr std::string_view LogLegCount = "ragdoll assembly: the leg count is odd, legs not wired: ";
inline constexpr std::string_view LogFootCount = "ragdoll assembly: the foot count is odd, feet not wired: ";
inline constexpr std::string_view LogArmCount = "ragdoll assembly: arms or hands are not a pair, not wired: ";
inline constexpr std::string_view LogLimbPair =
    "ragdoll assembly: hands, arms, legs and feet do not make pairs, that wiring is skipped: ";
inline constexpr std::string_view LogDuplicateKey = "ragdoll assembly: part key taken, the first piece keeps it: ";
inline constexpr std::string_view LogUntaggedDecoration = "ragdoll assembly: decorative piece has no part tag, skipped: ";
inline constexpr std::string_view LogNoFinalParent =
    "ragdoll assembly: no final parent, the template root holds the pieces and behaviours: ";
inline constexpr std::string_view LogNoController = "ragdoll assembly: no controller or appearance object to link: ";
inline constexpr std::string_view LogMissingTemplate = "ragdoll assembly: template missing, that wiring is skipped: ";
inline constexpr std::string_view LogNoDefence = "ragdoll assembly: part kind has no resistances asset, defaults used: ";

// The knock-back effector made for an assembled fighter, and the grab lines.
inline constexpr std::string_view PushEffectorName = "pushEffector";
inline constexpr std::string_view GrabLineName = "grabLine";

// ---- Menu picture ----------------------------------------------------------------------------
// The scene in which templates show as pictures rather than fighters.
inline constexpr std::string_view MenuSceneName = "menu";
// A pivot is named by this prefix followed by its piece's name.
inline constexpr std::string_view PivotPrefix = "pivot_";
inline constexpr std::string_view LogPictureMenuScene = "menu picture: menu scene, the picture replaces the ragdoll: ";
inline constexpr std::string_view LogPictureStart = "menu picture: start: ";
inline constexpr std::string_view LogPictureNoPivot = "menu picture: no pivot template, no picture built: ";
inline constexpr std::string_view LogPictureDecoration = "menu picture: decorative sprite ";
inline constexpr std::string_view LogPivotHeader = "menu picture: pivots by part kind";
inline constexpr std::string_view LogPivotEntryPrefix = "  - ";

}  // namespace body::AssemblySettings
