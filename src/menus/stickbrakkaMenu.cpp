/*
 * Sets a small, slow sway and colours the three sprite groups.
 */
#include "menus/stickbrakkaMenu.h"

namespace menus {

stickbrakkaMenu::stickbrakkaMenu() {
    angleMax = 0.5f;
    speed = 1.f;
}

void stickbrakkaMenu::tintGroups(const core::ROBOT_COLOR& set) {
    tint(spMainColor, set.Tete);
    // Here the visor colour goes to the face, not the eyes.
    tint(spEyeColor, set.avantBras);
    tint(spFaceColor, set.Visor);
}

}  // namespace menus
