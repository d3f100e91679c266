#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace world {

// Moves its object at a constant velocity along its own axes, each physics step. With
// `TimerReverse` the velocity turns round every `time` seconds. Once the object's local height
// passes `maxY` the component switches itself off and the object stays there for good.
class autoMove : public eng::Component {
public:
    eng::Vec2 move{};
    float maxY = 0.f;
    bool TimerReverse = false;
    float time = 0.f;

    void Start() override;
    void FixedUpdate() override;
    // Turns the velocity round.
    void reverseMove();
};

}  // namespace world
