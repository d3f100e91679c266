#pragma once
// A squid on the creature fixture's manual clock, instantiated from its template and wired as the
// match manager wires a spawned fighter.
#include "characters/CreatureFixture.h"
#include "characters/squid/squidCont.h"
#include "characters/squid/squidLife.h"
#include "content/squid/SquidTemplate.h"

namespace squidtest {

class SquidTest : public creaturetest::CreatureTest {
protected:
    characters::squidCont* spawn(eng::Vec2 at = {-7.f, 4.9f}, bool human = true, int layer = kTeamLayer, int team = 0) {
        return static_cast<characters::squidCont*>(spawnCreature([] { return content::buildSquid(); }, at, human, layer, team));
    }
    // Released and ready to fight.
    characters::squidCont* ready(eng::Vec2 at = {-7.f, 4.9f}) {
        auto* s = spawn(at);
        releaseMap();
        seconds(2.2f);
        return s;
    }
};

}  // namespace squidtest
