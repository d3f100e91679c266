#include "robot/flyBot.h"

#include "robot/RobotController.h"

namespace robot {

void flyBot::FixedUpdate() {
    if (RobotController* c = rb.get()) c->StateRobot = State;
}

}  // namespace robot
