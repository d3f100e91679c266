/*
 * Colours three sprite groups from the head, visor and forearm colours.
 */
#include "menus/stickVorgaxMenu.h"

namespace menus {

void stickVorgaxMenu::tintGroups(const core::ROBOT_COLOR& set) {
    tint(spMainColor, set.Tete);
    tint(spEyeColor, set.Visor);
    tint(spPicColor, set.avantBras);
}

}  // namespace menus
