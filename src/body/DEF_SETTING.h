#pragma once

namespace body {

// The resistances of a block part to hits, to the ground and to other fighters (a data asset
// shared by every part-assembled fighter).
struct DEF_SETTING {
    float damageRes = 1.f;
    float solRes = 1.f;
    float mechaRes = 1.f;
};

}  // namespace body
