#pragma once
#include "menus/PreviewMenu.h"

namespace menus {

// The stick ape's preview: a gentle sway of its pieces.
class stickbrakkaMenu : public PreviewMenu {
public:
    SpriteGroup spMainColor, spEyeColor, spFaceColor;

    stickbrakkaMenu();

protected:
    void tintGroups(const core::ROBOT_COLOR& set) override;
};

}  // namespace menus
