#pragma once
#include <vector>

namespace eng {
class Collider2D;
}

namespace world {

class Water2D;

// What the waters of one engine share: the enabled waters in the order they were enabled, and
// the result buffer of their overlap scans. Kept as a service of the current engine, so the
// waters of one engine never meet those of another.
struct WaterRegistry {
    // The scan buffer's first length.
    static constexpr size_t InitialOverlapResults = 64;
    // Room for the buffer to double twice (a harbour full of debris) without allocating in a step.
    static constexpr size_t OverlapResultsReserved = 4 * InitialOverlapResults;

    WaterRegistry() {
        overlapResults.reserve(OverlapResultsReserved);
        overlapResults.assign(InitialOverlapResults, nullptr);
    }

    std::vector<Water2D*> activeWaters;
    std::vector<eng::Collider2D*> overlapResults;

    // The current engine's registry, made at the first call.
    static WaterRegistry& current();
};

}  // namespace world
