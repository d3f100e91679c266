#pragma once
#include "engine/math/Vec2.h"

namespace eng {
class Transform;
}

namespace content {

// What moves in the ruins: stone slabs hanging on chains that swing to and fro, and stones
// that break loose from the heights a while into the fight.
struct RuinsMechanisms {
    // A slab hanging at `from`, swinging to `from` + `reach` and back, `leg` seconds each way.
    static void swingingSlab(eng::Transform& parent, eng::Vec2 from, eng::Vec2 reach, float leg, float width);
    // A stone up at `at`, hidden until it breaks loose between `minDelay` and `maxDelay` seconds
    // into the map, then falling; `size` its block, `look` which of the stone pictures.
    static void fallingStone(eng::Transform& parent, eng::Vec2 at, eng::Vec2 size, float minDelay, float maxDelay, int look);
};

}  // namespace content
