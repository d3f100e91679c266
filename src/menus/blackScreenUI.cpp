/*
 * Resets the image to clear and stops its running tweens before starting the new fade, so an
 * earlier fade cannot compete with it.
 */
#include "menus/blackScreenUI.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace menus {

void blackScreenUI::OnEnable() {
    eng::ui::Image* image = screen.get();
    if (!image) return;
    image->color = eng::Color(0.f, 0.f, 0.f, 0.f);
    eng::tween::Kill(static_cast<eng::ui::Graphic*>(image));
    eng::tween::Fade(*image, 1.f, fadeTime)->SetEase(eng::tween::Ease::OutQuad);
}

}  // namespace menus
