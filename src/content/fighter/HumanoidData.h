#pragma once
#include <memory>

#include "body/EQUIL_DATA.h"
#include "body/HAND_MOVE_DATA.h"
#include "body/PUNCH_DATA.h"
#include "body/SPEED_DATA.h"
#include "body/WALK_DATA.h"

namespace content {

// The tuning of the humanoid robot's body behaviours (one shared asset of each kind).
struct HumanoidData {
    // The pelvis's balance and the chest's.
    static std::shared_ptr<const body::EQUIL_DATA> equil();
    static std::shared_ptr<const body::EQUIL_DATA> equilChest();
    static std::shared_ptr<const body::WALK_DATA> walk();
    static std::shared_ptr<const body::SPEED_DATA> speed();
    static std::shared_ptr<const body::HAND_MOVE_DATA> handMove();
    static std::shared_ptr<const body::PUNCH_DATA> punch();
};

}  // namespace content
