#pragma once
// The rules that turn the preview menus' sliders into a slot's size and armour, and the picture's
// scale that follows the size. The sliders' ranges are the slot bounds of the match core.
#include "core/SlotSettings.h"

namespace menus::PreviewRules {

// Sizes move in quarter steps within these bounds.
inline constexpr float SizeStep = core::SlotSettings::SizeStep;
inline constexpr float MinSize = core::SlotSettings::MinSize;
inline constexpr float MaxSize = core::SlotSettings::MaxSize;
// The armour slider shows twice the defence.
inline constexpr float ArmorPerDefence = core::SlotSettings::ArmorPerDefence;
// The armour slider's range: a positive minimum, so no slot ever fights with no defence.
inline constexpr float ArmorSliderMin = core::SlotSettings::ArmorSliderMin;
inline constexpr float ArmorSliderMax = core::SlotSettings::ArmorSliderMax;
// The picture's scale per unit of size.
inline constexpr float PictureScale = 0.8f;
// The defaults that reset restores.
inline constexpr float DefaultSize = 1.f;
inline constexpr float DefaultDefence = 1.f;

// The size a size-slider value stores: four times the value rounded to the nearest integer
// (exact halves to the even one), in quarters, clamped to MinSize..MaxSize.
float quantizedSize(float sliderValue);
// The defence an armour-slider value stores (values below the slider's minimum count as it).
float defenceFromArmor(float sliderValue);
// The armour-slider value that shows a defence.
float armorFromDefence(float defence);

}  // namespace menus::PreviewRules
