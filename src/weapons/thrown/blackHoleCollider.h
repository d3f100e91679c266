#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Collider2D;
}

namespace weapons {

// The black hole's core: solid on every third physics step and a trigger on the two between,
// so what the pull drags in knocks against it now and then instead of resting on it.
class blackHoleCollider : public eng::Component {
public:
    static constexpr int SolidEvery = 3;

    eng::Ref<eng::Collider2D> blackCl;
    // Physics steps counted.
    int time = 0;

    void FixedUpdate() override;
};

}  // namespace weapons
