#pragma once
#include <cstddef>

#include "engine/math/Color.h"

namespace core {

// A colour set: one colour per body region (authored data, never computed). The twelve float
// colours paint the hand-built fighters; the packed byte colours (red in the lowest byte, then
// green, blue, alpha) paint the regions of the generic appearance object.
struct ROBOT_COLOR {
    eng::Color Visor, Tete, cou, corps, ventre, bassin, jambe, pied, epaule, avantBras, bras, main;
    eng::Color32 mainCol, secCol, ThirdCol, tail, jawTop, jawBot, wing, tip;

    bool operator==(const ROBOT_COLOR&) const = default;

    // The one bounds rule for a colour number, shared by the fighters and the menu previews: a
    // number outside a list of `count` sets takes the first set, and an empty list gives -1 (no
    // set). Whoever corrects a slot's number writes the result back to the slot's record.
    static constexpr int checkedIndex(int index, std::size_t count) {
        if (count == 0) return -1;
        return index >= 0 && static_cast<std::size_t>(index) < count ? index : 0;
    }
};

}  // namespace core
