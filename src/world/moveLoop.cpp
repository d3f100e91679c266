/*
 * Starts one endless back-and-forth tween whose far end is computed once, so a parent that moves
 * later does not shift it.
 */
#include "world/moveLoop.h"

#include "engine/object/Transform.h"
#include "engine/tween/Tweens.h"

namespace world {

void moveLoop::Start() {
    const eng::Transform* parent = transform().parent();
    const eng::Vec2 end = (parent ? parent->position() : eng::Vec2{}) + pos;
    eng::tween::Move(transform(), end, time)
        ->SetEase(eng::tween::Ease::InOutSine)
        .SetLoops(-1, eng::tween::LoopType::Yoyo);
}

}  // namespace world
