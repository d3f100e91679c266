/*
 * Maps a team index to its layer numbers and bit masks and back, looking names up again at each
 * call and falling back to the match's numbers.
 */
#include "characters/common/teamLayers.h"

#include <string_view>

#include "core/PhysicsLayers.h"
#include "engine/physics/LayerMask.h"

namespace characters::teamLayers {

namespace {

constexpr int kTeams = 4;

int layerNamed(std::string_view name, int fallback) {
    const int l = eng::LayerMask::NameToLayer(name);
    return l >= 0 ? l : fallback;
}

}  // namespace

// The team indexes both tables directly, so a -1 from teamOfFighterLayer must be filtered out
// first.
int fighterLayer(int team) { return layerNamed(core::PhysicsLayers::TeamFighterName[team], core::PhysicsLayers::TeamFighter[team]); }

uint32_t teamMask(int team) {
    const int w = layerNamed(core::PhysicsLayers::TeamWeaponName[team], core::PhysicsLayers::TeamWeapon[team]);
    return eng::LayerMask::Bit(fighterLayer(team)) | eng::LayerMask::Bit(w);
}

int teamOfFighterLayer(int layer) {
    int team = -1;
    for (int t = 0; t < kTeams; ++t)
        if (layer == fighterLayer(t)) team = t;
    return team;
}

// A team of -1 equals no t, giving all four teams' layers.
uint32_t otherTeamsMask(int team) {
    uint32_t others = 0;
    for (int t = 0; t < kTeams; ++t)
        if (t != team) others |= teamMask(t);
    return others;
}

}  // namespace characters::teamLayers
