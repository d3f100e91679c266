#pragma once
#include <vector>

#include "core/ROBOT_MENU_CLASS.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace body {

// What the menu picture of a template of tagged pieces hands to the template's preview menu:
// the sprites of each body region, the pivots that sway and their sway settings. The preview
// menu (of the menus) derives from it and colours and sways them.
class PartPictureMenu : public core::ROBOT_MENU_CLASS {
public:
    using SpriteList = std::vector<eng::Ref<eng::render::SpriteRenderer>>;

    // The preview's player slot; -1 until bound.
    int numPlayer = -1;
    SpriteList spTeteColor, spNeckColor, spCorpsColor, spVentreColor, spBassinColor, spJambeColor, spPiedColor,
        spEpauleColor, spArmColor, spHandColor, spJawTopColor, spJawBotColor, spTailColor, spWingColor, spTipColor,
        spVisorColor;
    // The pivots that sway, and one speed factor per pivot.
    std::vector<eng::Ref<eng::GameObject>> parts;
    std::vector<float> ratioSpeed;
    // Sway amplitude (degrees) and angular speed (radians per second).
    float angleMax = 15.f;
    float speed = 2.f;
};

}  // namespace body
