#pragma once
// The values a player slot can hold, as the selection page's controls hand them out: the size and
// armour sliders' ranges, the speed bound and the teams. A slot restored from the save holding a
// value outside them is damaged.

namespace core::SlotSettings {

// Sizes move in quarter steps within these bounds.
inline constexpr float SizeStep = 0.25f;
inline constexpr float MinSize = 0.75f;
inline constexpr float MaxSize = 3.f;
// The armour slider shows twice the defence; its range has a positive minimum, so no slot ever
// fights with no defence.
inline constexpr float ArmorPerDefence = 2.f;
inline constexpr float ArmorSliderMin = 1.f;
inline constexpr float ArmorSliderMax = 4.f;
inline constexpr float MinDefence = ArmorSliderMin / ArmorPerDefence;
inline constexpr float MaxDefence = ArmorSliderMax / ArmorPerDefence;
// Walking and flying speed factors.
inline constexpr int MinSpeed = 0;
inline constexpr int MaxSpeed = 10;
inline constexpr int Teams = 4;

}  // namespace core::SlotSettings
