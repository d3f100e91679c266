#pragma once
#include <array>

#include "core/ROBOTCONT_CLASS.h"

namespace characters {

// The bodies of a fighter that a slam or a blow shoves, as its contract answers them: chest,
// belly, pelvis, both legs, both feet, both upper arms and both hands. A body the fighter answers
// for two accessors appears twice (and is shoved twice).
inline std::array<eng::RigidBody2D*, 11> hitBodies(core::ROBOTCONT_CLASS& f) {
    return {f.getCorps(), f.getVentre(), f.getBassin(), f.getLeg1(), f.getLeg2(), f.getFoot1(),
            f.getFoot2(), f.getEpaule1(), f.getEpaule2(), f.getMain1(), f.getMain2()};
}

}  // namespace characters
