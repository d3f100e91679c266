#pragma once

namespace core {
class ROBOTCONT_CLASS;
}

namespace weapons {

// Resizes a whole fighter: every body its appearance object lists now has its local scale and
// its mass multiplied by the factor. Nothing is stored: undoing a change is the same call with
// the inverse factor, on whatever bodies the fighter has then.
struct FighterResize {
    static constexpr float Factor = 1.3f;

    static void scale(core::ROBOTCONT_CLASS* fighter, float factor);
    static void grow(core::ROBOTCONT_CLASS* fighter) { scale(fighter, Factor); }
    static void shrink(core::ROBOTCONT_CLASS* fighter) { scale(fighter, 1.f / Factor); }
};

}  // namespace weapons
