#pragma once
// An elephant on the creature fixture's manual clock, instantiated from its template and wired as
// the match manager wires a spawned fighter.
#include "characters/CreatureFixture.h"
#include "characters/elephant/elephantCont.h"
#include "content/elephant/ElephantTemplate.h"

namespace elephanttest {

class ElephantTest : public creaturetest::CreatureTest {
protected:
    characters::elephantCont* spawn(eng::Vec2 at = {-7.f, 4.9f}) {
        return static_cast<characters::elephantCont*>(spawnCreature([] { return content::buildElephant(); }, at));
    }
    // Released and ready to fight, standing on the ground or falling through the air.
    characters::elephantCont* ready(bool onGround = true, eng::Vec2 at = {-7.f, 4.9f}) {
        if (onGround) ground();
        auto* e = spawn(at);
        releaseMap();
        seconds(2.2f);
        return e;
    }
};

}  // namespace elephanttest
