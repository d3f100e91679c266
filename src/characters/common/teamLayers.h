#pragma once
#include <cstdint>

namespace characters::teamLayers {

// The match's team layers as a creature reads them after spawning: each layer by its name, or
// by the number the match gives it when the name is not known.
int fighterLayer(int team);
// The fighter and weapon layers of a team.
uint32_t teamMask(int team);
// The team whose fighter layer this is (the last of the four that matches), or -1.
int teamOfFighterLayer(int layer);
// The fighter and weapon layers of every team but this one.
uint32_t otherTeamsMask(int team);

}  // namespace characters::teamLayers
