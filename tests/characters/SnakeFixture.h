#pragma once
// A snake on the creature fixture's manual clock, instantiated from its template and wired as
// the match manager wires a spawned fighter (its slot record asks for colour set 3).
#include "characters/CreatureFixture.h"
#include "characters/snake/snakeCont.h"
#include "characters/snake/snakeLife.h"
#include "characters/snake/snakePart.h"
#include "content/snake/SnakeTemplate.h"

namespace snaketest {

class SnakeTest : public creaturetest::CreatureTest {
protected:
    characters::snakeCont* spawn(eng::Vec2 at = {-7.f, 4.9f}, bool human = true, int layer = kTeamLayer, int team = 0) {
        return static_cast<characters::snakeCont*>(spawnCreature([] { return content::buildSnake(); }, at, human, layer, team));
    }
    static characters::snakeLife& life(characters::snakeCont* s) { return *s->rl; }
    static characters::snakePart& partScript(characters::snakeCont* s, int i) {
        return *s->segment(i)->GetComponent<characters::snakePart>();
    }
    // Released and ready to fight.
    characters::snakeCont* ready(eng::Vec2 at = {-7.f, 4.9f}) {
        auto* s = spawn(at);
        releaseMap();
        seconds(2.2f);
        return s;
    }
};

}  // namespace snaketest
