// Snakes in matches on the plain map, started as the command line starts them: two in practice
// rear, settle and stay whole, one slithers right under a held stick and lashes; a computer snake
// fights a computer kaiju; three players take the kaiju, the ape and the snake.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "characters/snake/snakeCont.h"
#include "characters/snake/snakeLife.h"
#include "core/PlayerController.h"
#include "core/PowerUpFile.h"
#include "core/WeaponId.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "robot/robotAiCont.h"
#include "support/MatchScenarioFixture.h"

namespace {

using characters::snakeCont;

// Each test boots its own match through the inherited fixture, lets it run for some seconds, then
// looks its fighters up.
class SnakeScenario : public MatchScenarioFixture {
protected:
    std::vector<snakeCont*> snakes() const { return fightersOf<snakeCont>(); }
};

TEST_F(SnakeScenario, TwoSnakesSettleThenOneSlithersRightAndLashes) {
    // No pick-ups: a club in the slithering snake's jaws would strike the other one.
    ASSERT_TRUE(core::PowerUpFile::write({std::vector<bool>(core::WeaponIdCount, false)}));
    bootMatch({.characters = {"snake", "snake"}});
    engine->runSeconds(10.f, kFrame);
    auto list = snakes();
    // Stops the test here on a wrong count, since list[0] and list[1] are indexed further down.
    ASSERT_EQ(list.size(), 2u);
    for (snakeCont* s : list) {
        EXPECT_TRUE(s->isAlive());
        EXPECT_TRUE(s->readyToFight);
        for (int i = 0; i < snakeCont::Segments; ++i) {
            const eng::Vec2 p = s->segment(i)->position();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
            // The margin lets a segment sink up to 0.2 under height 0 before it counts as having
            // gone through the ground.
            EXPECT_GT(p.y, -0.2f) << "segment " << i << " stays on the ground";
        }
    }

    // Takes the snake whose head is further left, so that the stick held right steers it toward
    // the other one: with heads at x = -6 and x = 6 the first is chosen.
    snakeCont* s = list[0]->getHead()->position().x < list[1]->getHead()->position().x ? list[0] : list[1];
    const float x0 = s->getHead()->position().x;
    hold(s, {1.f, 0.f}, 3.f);
    // More than 3 units in 3 s means an average above 1 unit per second; the velocity check after
    // it shows the snake is still moving at the end, not stopped after an early slide.
    EXPECT_GT(s->getHead()->position().x, x0 + 3.f) << "slithers right under a held stick";
    EXPECT_GT(s->getHead()->velocity().x, 1.f);

    int lashes = 0;
    s->onPunch.add([&lashes] { ++lashes; });
    s->punch();
    // No frame runs between the punch and this check, so onPunch has to fire inside punch()
    // itself, and once only.
    EXPECT_EQ(lashes, 1);
    EXPECT_TRUE(s->rl->metalTail->gameObject().activeSelf()) << "the tongue is out";
    // These 0.6 s have to cover both the tongue's return and the re-arming of the punch, which are
    // checked next.
    hold(s, {1.f, 0.f}, 0.6f);
    EXPECT_FALSE(s->rl->metalTail->gameObject().activeSelf()) << "and back in";
    EXPECT_TRUE(s->isPunchActivable());
    for (snakeCont* other : list) EXPECT_TRUE(other->isAlive());
}

TEST_F(SnakeScenario, AComputerSnakeFightsAComputerKaiju) {
    bootMatch({.characters = {"kaiju", "snake"}, .mode = "fight"});
    engine->runSeconds(2.5f, kFrame);
    auto list = snakes();
    ASSERT_EQ(list.size(), 1u);
    snakeCont* s = list[0];
    auto* ai = s->gameObject().GetComponent<robot::robotAiCont>();
    ASSERT_NE(ai, nullptr);
    EXPECT_TRUE(ai->enabled()) << "the match plays the snake for the computer";
    ASSERT_EQ(fightersOf<characters::VorgaxCont>().size(), 1u);
    const eng::Vec2 start = s->getHead()->position();
    float farthest = 0.f;
    // Runs for up to 20 s in steps of one second, and stops early once the match is over or the
    // snake is dead.
    for (int k = 0; k < 20 && !core::GameManager::matchOver(*engine); ++k) {
        engine->runSeconds(1.f, kFrame);
        if (!s->isAlive()) break;
        // Keeps the largest distance, not the last: a snake that gets 5 units away and comes back
        // to 1 still counts as 5.
        farthest = std::max(farthest, (s->getHead()->position() - start).magnitude());
        const eng::Vec2 p = s->getHead()->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    EXPECT_GT(farthest, 3.f) << "the computer steers the snake about";
    const std::string alive = field("alive");
    // Either count is right, because 20 s may or may not be enough to settle the duel.
    EXPECT_TRUE(alive == "1" || alive == "2") << alive;
}

TEST_F(SnakeScenario, ThreePlayersTakeTheKaijuTheApeAndTheSnake) {
    bootMatch({.players = 3, .bots = 0, .characters = {"kaiju", "ape", "snake"}, .mode = "fight"});
    engine->runSeconds(6.f, kFrame);
    ASSERT_EQ(fightersOf<characters::VorgaxCont>().size(), 1u);
    ASSERT_EQ(fightersOf<characters::brakkaCont>().size(), 1u);
    ASSERT_EQ(snakes().size(), 1u);
    // The common base class lets one loop check all three kinds of fighter.
    for (core::ROBOTCONT_CLASS* f : fightersOf<core::ROBOTCONT_CLASS>()) {
        EXPECT_TRUE(f->isAlive()) << f->typeName();
        EXPECT_TRUE(f->getHuman()) << f->typeName();
        core::PlayerController* pc = f->getRobotLife()->getControl();
        ASSERT_NE(pc, nullptr) << f->typeName();
        // The link has to hold both ways: the controller reached from the fighter's life must
        // point back to that same fighter.
        EXPECT_EQ(pc->rc.get(), f) << "each player's input drives its own fighter";
        const eng::Vec2 p = f->getCorps()->position();
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        EXPECT_GT(p.y, 0.f) << f->typeName() << " stands on the field";
    }
    EXPECT_EQ(field("alive"), "3");
}

}  // namespace
