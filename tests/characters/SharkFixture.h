#pragma once
// A shark on the creature fixture's manual clock, instantiated from its template and wired as the
// match manager wires a spawned fighter. Without gravity and drag and away from any ground, the
// only forces on it are its own pushes, so its momentum shows them.
#include "characters/CreatureFixture.h"
#include "characters/shark/sharkCont.h"
#include "content/shark/SharkTemplate.h"
#include "engine/physics/Physics2D.h"

namespace sharktest {

class SharkTest : public creaturetest::CreatureTest {
protected:
    characters::sharkCont* spawn(eng::Vec2 at = {-6.f, 8.f}) {
        return static_cast<characters::sharkCont*>(spawnCreature([] { return content::buildShark(); }, at));
    }
    // Released, weightless and without drag, its blocks cut and linked.
    characters::sharkCont* floating(eng::Vec2 at = {-6.f, 8.f}) {
        eng::Physics2D::setGravity({0.f, 0.f});
        auto* s = spawn(at);
        releaseMap();
        seconds(2.f);
        for (auto& b : s->rb) b->setDrag(0.f);
        settle();
        return s;
    }
    static void stop(characters::sharkCont* s) {
        for (auto& b : s->rb) {
            b->setVelocity({});
            b->setAngularVelocity(0.f);
        }
    }
    static eng::Vec2 momentum(characters::sharkCont* s) {
        eng::Vec2 p{};
        for (auto& b : s->rb) p += b->velocity() * b->mass();
        return p;
    }
    // The momentum one physics step gives the shark from rest, with the stick held at `stick`.
    eng::Vec2 stepPush(characters::sharkCont* s, eng::Vec2 stick) {
        stop(s);
        s->setDirection(stick);
        steps(1);
        return momentum(s);
    }
};

}  // namespace sharktest
