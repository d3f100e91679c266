/*
 * Sets the used flag, which nothing in the class clears, and hides the indicator.
 */
#include "robot/rocketPunch.h"

namespace robot {

void rocketPunch::onOwnerPunch() {
    used_ = true;
    showIndicator(false);
}

}  // namespace robot
