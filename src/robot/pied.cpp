#include "robot/pied.h"

#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/RobotController.h"

namespace robot {

void pied::Start() {
    if (!rb) rb = GetComponent<eng::RigidBody2D>();
    if (RobotController* c = rc.get()) groundForce = c->force;
}

}  // namespace robot
