/*
 * Applies two forces to the chest in each airborne step, steering from the stick and lift that
 * needs no stick. Both scale with the share of active blocks, measured against the highest count
 * seen so far.
 */
#include "robot/flyingHelp.h"

#include <algorithm>
#include <cmath>

#include "body/partRobot.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/groundTimeCheck.h"

namespace robot {

float flyingHelp::setUp() {
    if (!ownerTellsGroundTime(*this, rc.get())) setEnabled(false);
    return 0.f;
}

void flyingHelp::FixedUpdate() {
    body::partRobot* part = pr.get();
    core::ROBOTCONT_CLASS* owner = rc.get();
    if (!part || !owner || part->blocActive <= 0 || owner->getGroundTime()) return;
    // Raised before dividing, so the ratio cannot exceed 1: 6 blocks after a peak of 8 give 0.75.
    numPartMax = std::max(numPartMax, part->blocActive);
    if (numPartMax <= 0) return;
    const float ratio = static_cast<float>(part->blocActive) / static_cast<float>(numPartMax);
    eng::RigidBody2D* chest = owner->getCorps();
    if (!chest) return;
    const eng::Vec2 d = owner->getDirection();
    chest->AddForce({flyFactor * ratio * d.x, flyFactor * VerticalShare * ratio * d.y});
    // At a sideways speed of 10 and a ratio of 0.75 the lift is (50 + 10) * 0.75 = 45.
    chest->AddForce({0.f, (antiFall + std::abs(chest->velocity().x)) * ratio});
}

}  // namespace robot
