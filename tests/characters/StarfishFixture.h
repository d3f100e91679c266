#pragma once
// A starfish on the creature fixture's manual clock, instantiated from its template and wired as
// the match manager wires a spawned fighter, in a world without gravity unless a test wants it.
#include <memory>

#include "characters/CreatureFixture.h"
#include "characters/starfish/starCont.h"
#include "characters/starfish/starLife.h"
#include "content/starfish/StarfishTemplate.h"

namespace starfishtest {

class StarfishTest : public creaturetest::CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        eng::Physics2D::setGravity({});
    }
    characters::starCont* spawn(eng::Vec2 at = {-6.f, 5.f}, bool human = true) {
        return static_cast<characters::starCont*>(spawnCreature([] { return content::buildStarfish(); }, at, human));
    }
    // Released and ready to fight, the start pose over.
    characters::starCont* ready(eng::Vec2 at = {-6.f, 5.f}) {
        auto* s = spawn(at);
        releaseMap();
        seconds(2.2f);
        return s;
    }
    static characters::starLife& life(characters::starCont* s) { return *s->rl; }
    // The fighter's momentum (every body's mass times velocity).
    static eng::Vec2 momentum(characters::starCont* s) {
        eng::Vec2 p{};
        for (eng::RigidBody2D* b : life(s).getAllRb()) p += b->velocity() * b->mass();
        return p;
    }
    static void setVelocity(characters::starCont* s, eng::Vec2 v) {
        for (eng::RigidBody2D* b : life(s).getAllRb()) {
            b->setVelocity(v);
            b->setAngularVelocity(0.f);
        }
    }
    // The vector from the middle to tip i.
    static eng::Vec2 reach(characters::starCont* s, int i) {
        return s->smallTent[static_cast<size_t>(i)]->position() - s->headEye->position();
    }
};

}  // namespace starfishtest
