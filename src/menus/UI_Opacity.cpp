/*
 * Tweens the image's whole colour to zero, so its tint darkens while its alpha falls.
 */
#include "menus/UI_Opacity.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace menus {

void UI_Opacity::Start() {
    if (eng::ui::Image* image = fond.get()) eng::tween::ColorTo(*image, eng::Color(0.f, 0.f, 0.f, 0.f), ClearTime);
}

}  // namespace menus
