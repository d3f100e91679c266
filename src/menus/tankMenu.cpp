/*
 * Maps seven body-part colours of the set onto the tank's parts, one sprite group each.
 */
#include "menus/tankMenu.h"

namespace menus {

void tankMenu::tintGroups(const core::ROBOT_COLOR& set) {
    tint(spMainColor, set.Tete);
    tint(spNeckColor, set.cou);
    tint(wheelsSupport, set.bassin);
    tint(wheelsExt, set.pied);
    tint(wheelsInt, set.jambe);
    tint(cannon, set.main);
    tint(body, set.corps);
}

}  // namespace menus
