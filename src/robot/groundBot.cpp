#include "robot/groundBot.h"

#include "robot/RobotController.h"

namespace robot {

void groundBot::FixedUpdate() {
    if (RobotController* c = rb.get()) c->StateRobot = State;
}

}  // namespace robot
