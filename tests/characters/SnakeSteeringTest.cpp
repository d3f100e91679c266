// The snake's start and steering: it spawns rearing with the tail coiled and its eye toward the
// middle, holds its body until the map has loaded (the stick only turns the head), then
// slithers after the stick with the chain turning after the head; a computer snake is slowed by
// difficulty.
#include <cmath>

#include "characters/SnakeFixture.h"
#include "engine/math/Mathf.h"
#include "engine/render/SpriteRenderer.h"

namespace snaketest {
namespace {

using characters::snakeCont;

eng::Vec2 forward(const eng::RigidBody2D* rb) { return rb->up() * -1.f; }

class SnakeSteering : public SnakeTest {
protected:
    // Runs with the stick held (set every step, as the input does).
    void hold(snakeCont* s, eng::Vec2 stick, float secondsHeld) {
        const int n = static_cast<int>(std::lround(secondsHeld / kFrame));
        for (int i = 0; i < n; ++i) {
            s->setDirection(stick);
            engine->runFrames(1, kFrame);
        }
    }
};

TEST_F(SnakeSteering, SpawnsRearingWithTheTailCoiledAndTheEyeTowardTheMiddle) {
    struct Case {
        float x;
        float eyeX;
        bool mirrored;
    };
    for (const Case c : {Case{-7.f, 0.45f, false}, Case{7.f, -0.45f, true}, Case{0.f, 0.45f, false}}) {
        SCOPED_TRACE(c.x);
        auto* s = spawn({c.x, 4.9f});
        engine->runFrames(1, kFrame);
        const eng::Vec2 coil = s->segment(3)->position();
        for (int i : {4, 5, 6}) EXPECT_LT((s->segment(i)->position() - coil).magnitude(), 0.1f) << "segment " << i;
        EXPECT_GT(s->getHead()->position().y, coil.y + 2.f) << "the head stands over the coil";
        EXPECT_EQ(s->spEye->transform().localPosition(), (eng::Vec2{c.eyeX, -0.04f}));
        EXPECT_EQ(s->spEye->flipX(), c.mirrored);
        eng::Destroy(&s->gameObject());
        steps(1);
    }
}

TEST_F(SnakeSteering, BeforeTheReleaseTheStickOnlyTurnsTheHead) {
    auto* s = spawn();
    seconds(0.1f);
    for (int i : snakeCont::HeldAtSpawn) EXPECT_EQ(s->segment(i)->constraints(), eng::Constraints2D::FreezeAll) << i;
    eng::RigidBody2D* head = s->getHead();
    const eng::Vec2 headAt = head->position();
    const eng::Vec2 bodyAt = s->segment(3)->position();
    const float before = head->rotation();
    // Pointing up, the head turns toward a stick held right, at 10 x 90 degrees a second at
    // most (the neck holds it back a little).
    hold(s, {1.f, 0.f}, kFrame);
    EXPECT_LT(head->rotation(), before - 8.f);
    EXPECT_GT(head->rotation(), before - 18.5f);
    hold(s, {1.f, 0.f}, 1.f);
    EXPECT_LT(eng::Mathf::Angle(forward(head), {1.f, 0.f}), 60.f) << "turned toward the stick, within the neck";
    EXPECT_LT(head->position().x - headAt.x, 2.f) << "not pulled along";
    EXPECT_LT((s->segment(3)->position() - bodyAt).magnitude(), 0.01f) << "the body is held";
    EXPECT_FALSE(s->readyToFight);

    releaseMap();
    seconds(0.8f);  // past the first look at the map, 1.8 s after the start
    EXPECT_TRUE(s->readyToFight);
    for (int i = 0; i < snakeCont::Segments; ++i) EXPECT_EQ(s->segment(i)->constraints(), eng::Constraints2D::None) << i;
}

TEST_F(SnakeSteering, OnceReleasedItSlithersAfterTheStickAndTheChainFollowsTheHead) {
    ground();
    auto* s = ready();
    seconds(1.f);
    eng::RigidBody2D* head = s->getHead();
    struct Leg {
        eng::Vec2 stick;
        bool eyeMirrored;
    };
    for (const Leg leg : {Leg{{1.f, 0.f}, false}, Leg{{-1.f, 0.f}, true}}) {
        SCOPED_TRACE(leg.stick.x);
        const float x0 = head->position().x;
        hold(s, leg.stick, 2.5f);
        EXPECT_GT((head->position().x - x0) * leg.stick.x, 3.f) << "slithers the stick's way";
        EXPECT_LT(eng::Mathf::Angle(forward(head), leg.stick), 30.f) << "the head points along the stick";
        EXPECT_LT(eng::Mathf::Angle(s->getCorps()->up(), forward(head)), 30.f) << "segment 1 turns after the head";
        EXPECT_LT(eng::Mathf::Angle(forward(s->segment(snakeCont::Tail)), s->segment(5)->up()), 40.f)
            << "and the tail end after segment 5";
        EXPECT_EQ(s->spEye->flipX(), leg.eyeMirrored);
        EXPECT_LT(head->position().y, 4.f) << "it keeps to the ground";
    }
    EXPECT_EQ(s->getDirPower(), (eng::Vec2{-1.f, 0.f}));
    EXPECT_NEAR(s->getDiff1BrasNoLimit(), s->ratioGrabForce * s->angleHead, 1e-4f);
}

TEST_F(SnakeSteering, AComputerSnakeIsSlowedByDifficulty) {
    struct Case {
        int difficulty;
        float factor;
    };
    for (const Case c : {Case{0, 0.7f}, Case{1, 0.85f}, Case{2, 1.f}, Case{5, 1.f}}) {
        SCOPED_TRACE(c.difficulty);
        state().difficultySetting = c.difficulty;
        auto* human = spawn({-7.f, 4.9f}, true);
        auto* bot = spawn({7.f, 4.9f}, false);
        steps(1);
        EXPECT_FLOAT_EQ(bot->speed, human->speed * c.factor);
        eng::Destroy(&human->gameObject());
        eng::Destroy(&bot->gameObject());
        steps(1);
    }
}

}  // namespace
}  // namespace snaketest
