/*
 * Builds layer masks by turning each team's two layer names into bits and joining them with OR.
 */
#include "weapons/shields/ShieldLayers.h"

#include "core/PhysicsLayers.h"
#include "engine/physics/LayerMask.h"

namespace weapons {

namespace {
// `team` indexes the name tables unchecked, which is why pairOf turns negative teams away first.
uint32_t teamPair(int team) {
    using core::PhysicsLayers;
    return eng::LayerMask::Bit(eng::LayerMask::NameToLayer(PhysicsLayers::TeamFighterName[team])) |
           eng::LayerMask::Bit(eng::LayerMask::NameToLayer(PhysicsLayers::TeamWeaponName[team]));
}
}  // namespace

uint32_t ShieldLayers::pairOf(int ownerLayer) {
    const int team = core::PhysicsLayers::teamOf(ownerLayer);
    return team >= 0 ? teamPair(team) : 0u;
}

uint32_t ShieldLayers::allPairs() {
    uint32_t m = 0;
    for (int t = 0; t < 4; ++t) m |= teamPair(t);
    return m;
}

}  // namespace weapons
