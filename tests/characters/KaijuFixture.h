#pragma once
// A kaiju on the creature fixture's manual clock, instantiated from its template and wired as the
// match manager wires a spawned fighter.
#include "characters/CreatureFixture.h"
#include "characters/kaiju/VorgaxCont.h"
#include "characters/kaiju/vorgaxFly.h"
#include "characters/kaiju/vorgaxLife.h"
#include "characters/kaiju/vorgaxMove.h"
#include "content/kaiju/KaijuTemplate.h"

namespace kaijutest {

class KaijuTest : public creaturetest::CreatureTest {
protected:
    // Spawns a kaiju as the match does: on a team layer, with its slot record and colours.
    characters::VorgaxCont* spawn(eng::Vec2 at = {0.f, 5.f}, bool human = true, int layer = kTeamLayer, int team = 0) {
        return static_cast<characters::VorgaxCont*>(spawnCreature([] { return content::buildKaiju(); }, at, human, layer, team));
    }
    static characters::vorgaxLife& life(characters::VorgaxCont* k) { return *k->rl; }
    static characters::vorgaxMove& walk(characters::VorgaxCont* k) { return *k->gameObject().GetComponent<characters::vorgaxMove>(); }
    static characters::vorgaxFly& fly(characters::VorgaxCont* k) { return *k->gameObject().GetComponent<characters::vorgaxFly>(); }
};

}  // namespace kaijutest
