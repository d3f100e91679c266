#pragma once
// A robot fighter on the creature fixture's manual clock, instantiated from its template and
// wired as the match manager wires a spawned fighter.
#include "characters/CreatureFixture.h"
#include "content/robot/RobotTemplate.h"
#include "robot/RobotController.h"
#include "robot/robotLife.h"

namespace robottest {

class RobotTest : public creaturetest::CreatureTest {
protected:
    robot::RobotController* spawn(eng::Vec2 at = {-7.f, 4.9f}, bool human = true, int layer = kTeamLayer, int team = 0) {
        return static_cast<robot::RobotController*>(spawnCreature([] { return content::buildRobot(); }, at, human, layer, team));
    }
    // Released, its blocks cut and linked.
    robot::RobotController* ready(eng::Vec2 at = {-7.f, 4.9f}) {
        auto* r = spawn(at);
        releaseMap();
        seconds(2.2f);
        return r;
    }
    // Released on flat ground and left to settle on its feet.
    robot::RobotController* standing(eng::Vec2 at = {0.f, 4.9f}) {
        ground();
        auto* r = spawn(at);
        releaseMap();
        seconds(3.f);
        return r;
    }
    // Physics steps with the stick held (set before each, as the input does).
    void hold(robot::RobotController* r, eng::Vec2 stick, int physicsSteps) {
        for (int i = 0; i < physicsSteps; ++i) {
            r->setDirection(stick);
            steps(1);
        }
    }
    static robot::robotLife& life(robot::RobotController* r) { return *r->rl; }
};

}  // namespace robottest
