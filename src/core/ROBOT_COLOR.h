#pragma once
#include "engine/math/Color.h"

namespace core {

// A colour set: one colour per body region (authored data, never computed). The twelve float
// colours paint the hand-built fighters; the packed byte colours (red in the lowest byte, then
// green, blue, alpha) paint the regions of the generic appearance object.
struct ROBOT_COLOR {
    eng::Color Visor, Tete, cou, corps, ventre, bassin, jambe, pied, epaule, avantBras, bras, main;
    eng::Color32 mainCol, secCol, ThirdCol, tail, jawTop, jawBot, wing, tip;

    bool operator==(const ROBOT_COLOR&) const = default;
};

}  // namespace core
