/*
 * Declares a preview that adds only sprite groups and their tinting to the shared PreviewMenu
 * behaviour.
 */
#pragma once
#include "menus/PreviewMenu.h"

namespace menus {

// The tank's preview.
class tankMenu : public PreviewMenu {
public:
    SpriteGroup spMainColor, spNeckColor, wheelsSupport, wheelsExt, wheelsInt, cannon, body;

protected:
    void tintGroups(const core::ROBOT_COLOR& set) override;
};

}  // namespace menus
