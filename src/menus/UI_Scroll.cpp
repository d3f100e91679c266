/*
 * Moves the texture window by speed times frame time, so the frame rate does not change the pace.
 */
#include "menus/UI_Scroll.h"

#include "engine/object/Time.h"
#include "engine/ui/RawImage.h"

namespace menus {

void UI_Scroll::Update() {
    eng::ui::RawImage* img = _img.get();
    if (!img) return;
    const float dt = eng::Time::deltaTime();
    img->uvRect.x += _x * dt;
    img->uvRect.y += _y * dt;
}

}  // namespace menus
