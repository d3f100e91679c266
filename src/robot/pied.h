#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}

namespace robot {

class RobotController;

// One foot of the robot fighter: the walking drive it gives the pelvis after a ground contact
// belongs to the walking scripts; until they come it only keeps its body, the controller's
// upward drive taken at its start, and the walking speed the difficulty scales.
class pied : public eng::Component {
public:
    eng::Ref<RobotController> rc;
    int time = 0;
    float groundForce = 0.f;
    eng::Vec2 pointCol{};
    float addSpeed = 1.f;
    float speedWalk = 0.3f;
    eng::Ref<eng::RigidBody2D> rb;

    void Start() override;
};

}  // namespace robot
