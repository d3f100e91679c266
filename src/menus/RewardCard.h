#pragma once
#include <optional>

#include "core/RewardTrack.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace eng::ui {
class RectTransform;
}

namespace menus {

class ItemExp_UI;

// Where a character's icon sits on a reward card: its anchored position (the template's when
// empty) and its size, in UI units.
struct CharIconPlacement {
    std::optional<eng::Vec2> position;
    eng::Vec2 size;
};

// The look of a reward card, shared by every screen that shows one: the colour of its kind, the
// glow of elemental variants, and the placing of character icons.
namespace RewardCard {

// The outline of a card whose experience is not reached yet.
inline constexpr eng::Color LockedContour{0.5f, 0.5f, 0.5f, 1.f};
// The size every character icon starts from.
inline constexpr float CharIconSize = 75.f;

// The card's background colour by variant and type (alpha 1).
eng::Color colour(core::WeaponVariantType variant, core::RewardType type);
inline eng::Color colour(const core::RewardDefinition& reward) { return colour(reward.variantType, reward.rewardType); }
// The glow of fire and ice variants; nothing for the others (the template's glow stays).
std::optional<eng::Color> glow(core::WeaponVariantType variant);
// The icon placing by the character's number.
CharIconPlacement placement(int amount);
// Sizes and places a character icon by its number.
void placeCharacterIcon(eng::ui::RectTransform& icon, int amount);

// Fills a card with a reward: the name, the background colour, the glow of fire and ice, and
// the icon (a weapon's sprite, or a character's icon sized and placed by its number, asked
// for by enabling the card's requester). Other reward types keep the template's icon.
void show(ItemExp_UI& card, const core::RewardDefinition& reward);

}  // namespace RewardCard

}  // namespace menus
