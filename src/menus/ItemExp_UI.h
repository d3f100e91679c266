#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace eng

namespace core {
class askSprite;
}

namespace menus {

// A reward card: the links into the card template that the reward screens fill (the reward
// track window, the character chooser and the unlock pop-up). It has no behaviour of its own.
class ItemExp_UI : public eng::Component {
public:
    // The card's own rectangle.
    eng::Ref<eng::GameObject> rectT;
    eng::Ref<eng::ui::Text> rewardName;
    eng::Ref<eng::ui::Image> iconImage;
    // Tinted by the reward's kind.
    eng::Ref<eng::ui::Image> backgroundImage;
    // Bound to iconImage and kept disabled by the template; enabled once its ids are set, it
    // asks the sprite loaders for the icon.
    eng::Ref<core::askSprite> spriteToLoad;
    // The glow behind the card, tinted for fire and ice variants.
    eng::Ref<eng::ui::Image> bgLight;
    // The outline: grey on a card not reached yet.
    eng::Ref<eng::ui::Image> contour;
};

}  // namespace menus
