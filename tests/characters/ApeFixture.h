#pragma once
// A giant ape on the creature fixture's manual clock, instantiated from its template and wired
// as the match manager wires a spawned fighter.
#include "characters/CreatureFixture.h"
#include "characters/ape/brakkaCont.h"
#include "characters/ape/brakkaFoot.h"
#include "characters/ape/brakkaLife.h"
#include "characters/ape/brakkaMove.h"
#include "content/ape/ApeTemplate.h"

namespace apetest {

class ApeTest : public creaturetest::CreatureTest {
protected:
    characters::brakkaCont* spawn(eng::Vec2 at = {0.f, 5.f}, bool human = true, int layer = kTeamLayer, int team = 0) {
        return static_cast<characters::brakkaCont*>(spawnCreature([] { return content::buildApe(); }, at, human, layer, team));
    }
    static characters::brakkaLife& life(characters::brakkaCont* a) { return *a->rl; }
    static characters::brakkaMove& walk(characters::brakkaCont* a) { return *a->gameObject().GetComponent<characters::brakkaMove>(); }
    // Spawned over the ground (the match's spawn height), released, and settled on its feet.
    characters::brakkaCont* standing(eng::Vec2 at = {-7.f, 4.9f}) {
        ground();
        auto* a = spawn(at);
        releaseMap();
        seconds(3.f);
        return a;
    }
};

}  // namespace apetest
