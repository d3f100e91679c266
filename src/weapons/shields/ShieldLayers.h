#pragma once
#include <cstdint>

namespace weapons {

// The layer pairs the shields' effectors aim at, by the layers' names: a team's fighter layer
// and its weapon layer.
struct ShieldLayers {
    // Both layers of the team of `ownerLayer` (none for a layer that is no team's).
    static uint32_t pairOf(int ownerLayer);
    // Both layers of every team.
    static uint32_t allPairs();
};

}  // namespace weapons
