#pragma once
#include "menus/PreviewMenu.h"

namespace menus {

// The stick kaiju's preview.
class stickVorgaxMenu : public PreviewMenu {
public:
    SpriteGroup spMainColor, spEyeColor, spPicColor;

protected:
    void tintGroups(const core::ROBOT_COLOR& set) override;
};

}  // namespace menus
