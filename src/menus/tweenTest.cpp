/*
 * One tween, set up in Start, does all the work; its loop count of -1 means endless repeats.
 */
#include "menus/tweenTest.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace menus {

void tweenTest::Start() {
    eng::tween::Move(transform(), eng::Vec2{0.f, 10.f}, TravelTime)
        ->SetEase(eng::tween::Ease::InOutSine)
        .SetLoops(-1, eng::tween::LoopType::Yoyo);
}

}  // namespace menus
