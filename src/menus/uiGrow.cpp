/*
 * Start reads the local scale once as the base, so a scale of 2 pulses between 2 and 2.4.
 */
#include "menus/uiGrow.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace menus {

void uiGrow::Start() {
    const eng::Vec2 base = transform().localScale();
    eng::tween::Scale(transform(), base * GrowFactor, GrowTime)
        ->SetEase(eng::tween::Ease::InOutSine)
        .SetLoops(-1, eng::tween::LoopType::Yoyo);
}

}  // namespace menus
