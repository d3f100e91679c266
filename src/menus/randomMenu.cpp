/*
 * Gives every sprite the head colour and turns the first one a step per call.
 */
#include "menus/randomMenu.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"

namespace menus {

void randomMenu::tintGroups(const core::ROBOT_COLOR& set) {
    tint(sp, set.Tete);
}

void randomMenu::animate(float) {
    // At 358 degrees and a speed of 5, the angle wraps to 3.
    offset = std::fmod(offset + speed, 360.f);
    if (sp.empty()) return;
    if (eng::ui::Image* first = sp.front().get()) first->gameObject().transform().setLocalYaw(offset);
}

}  // namespace menus
