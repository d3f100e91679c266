/*
 * Probes an owner with one getGroundTime call, turning NotImplementedError into a warning and
 * false.
 */
#include "robot/groundTimeCheck.h"

#include "core/NotImplementedError.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "robot/RobotSettings.h"

namespace robot {

bool ownerTellsGroundTime(const eng::Component& ability, core::ROBOTCONT_CLASS* owner) {
    if (!owner) return false;
    try {
        // The value is discarded; only whether the call throws matters.
        owner->getGroundTime();
        return true;
    } catch (const core::NotImplementedError& e) {
        eng::Log::Warn(ability.gameObject().name(), RobotSettings::LogNoGroundTime, e.what());
        return false;
    }
}

}  // namespace robot
