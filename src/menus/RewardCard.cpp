/*
 * Turns a reward definition into the look of a card. show() writes the name and colours straight
 * to the widgets, then fills in the card's sprite requester and enables it as the last step. For
 * characters, the number in `amount` drives both the icon's placement and the sprite that is asked
 * for. The lookups for colour, glow and placement depend on their arguments alone, and each has a
 * result for values it does not list.
 */
#include "menus/RewardCard.h"

#include "core/askSprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/ItemExp_UI.h"

namespace menus::RewardCard {

using core::RewardType;
using core::WeaponVariantType;

eng::Color colour(WeaponVariantType variant, RewardType type) {
    switch (variant) {
    case WeaponVariantType::normal:
        // Only the normal variant looks at the type: orange for characters, purple for the rest.
        // The other variants have one colour whatever the type.
        return type == RewardType::Character ? eng::Color{1.f, 0.6f, 0.f, 1.f} : eng::Color{0.5f, 0.f, 1.f, 1.f};
    case WeaponVariantType::fire: return {1.f, 0.f, 0.f, 1.f};
    case WeaponVariantType::ice: return {0.f, 0.4f, 1.f, 1.f};
    case WeaponVariantType::mega: return {1.f, 0.f, 1.f, 1.f};
    }
    // A variant number the data does not know.
    return {0.f, 0.f, 1.f, 1.f};
}

std::optional<eng::Color> glow(WeaponVariantType variant) {
    switch (variant) {
    case WeaponVariantType::fire: return eng::Color{1.f, 0.92156863f, 0.015686275f, 1.f};
    case WeaponVariantType::ice: return eng::Color{0.f, 1.f, 1.f, 1.f};
    default: return std::nullopt;
    }
}

CharIconPlacement placement(int amount) {
    constexpr eng::Vec2 square{CharIconSize, CharIconSize};
    auto side = [](float s) { return eng::Vec2{s, s}; };
    // Number 12 gives an icon 75 wide and 82.359 high at (0, -8.82); number 9 changes just the
    // size, to a 99.11 square. A number without a case keeps its position and the 75 square.
    switch (amount) {
    case 4: return {eng::Vec2{-4.48f, -13.41f}, square};
    case 9: return {std::nullopt, side(99.11f)};
    case 11: return {eng::Vec2{0.f, -13.204f}, side(84.587f)};
    case 12: return {eng::Vec2{0.f, -8.82f}, {CharIconSize, 82.359f}};
    case 13: return {eng::Vec2{-2.5f, -13.4f}, side(86.15f)};
    case 14: return {eng::Vec2{0.f, -12.5f}, {100.f, CharIconSize}};
    case 15: return {eng::Vec2{-11.4f, 0.f}, side(86.291f)};
    default: return {std::nullopt, square};
    }
}

void placeCharacterIcon(eng::ui::RectTransform& icon, int amount) {
    using Axis = eng::ui::RectTransform::Axis;
    icon.SetSizeWithCurrentAnchors(Axis::Horizontal, CharIconSize);
    icon.SetSizeWithCurrentAnchors(Axis::Vertical, CharIconSize);
    const CharIconPlacement p = placement(amount);
    if (p.position) icon.setAnchoredPosition(*p.position);
    icon.SetSizeWithCurrentAnchors(Axis::Horizontal, p.size.x);
    icon.SetSizeWithCurrentAnchors(Axis::Vertical, p.size.y);
}

void show(ItemExp_UI& card, const core::RewardDefinition& reward) {
    if (eng::ui::Text* name = card.rewardName.get()) name->text = reward.displayName;
    if (eng::ui::Image* bg = card.backgroundImage.get()) bg->color = colour(reward);
    if (eng::ui::Image* light = card.bgLight.get())
        if (auto c = glow(reward.variantType)) light->color = *c;

    core::askSprite* ask = card.spriteToLoad.get();
    // Rewards without an icon leave the requester as it is: it is not switched off here, and the
    // default case returns before it would be switched on.
    const bool hasIcon = reward.rewardType == RewardType::Weapon || reward.rewardType == RewardType::WeaponVariant ||
                         reward.rewardType == RewardType::Character;
    // A card shown again gives its old icon back before it asks for the new one.
    if (ask && hasIcon) ask->setEnabled(false);
    switch (reward.rewardType) {
    case RewardType::Weapon:
    case RewardType::WeaponVariant:
        if (!ask) return;
        ask->typeSprite = core::AskSpriteKind::weaponSkin;
        ask->skinToAdd = static_cast<core::WeaponId>(reward.weapon);
        break;
    case RewardType::Character:
        // Placing comes before the null check on the requester, so a character card without one
        // still gets its icon sized and placed.
        if (eng::ui::Image* icon = card.iconImage.get())
            if (eng::ui::RectTransform* rt = eng::ui::RectTransform::Of(icon->gameObject())) placeCharacterIcon(*rt, reward.amount);
        if (!ask) return;
        ask->typeSprite = core::AskSpriteKind::characterSkin;
        ask->charIconToAdd = static_cast<core::CharIconKind>(reward.amount);
        break;
    default: return;
    }
    // Only weapon and character rewards get here, with the kind and number already written.
    // Enabling any earlier would ask with the values of the card's previous reward.
    ask->setEnabled(true);
}

}  // namespace menus::RewardCard
