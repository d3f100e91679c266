// The humanoid robot in a whole headless match on the plain map (two computer fighters in
// practice, so nothing steers them but the test): it stands from its first second on, walks
// along the stick, jumps, and punches on its timeline, knocking a loose box away.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "body/abstPunch.h"
#include "body/robotCont.h"
#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"

namespace {

class HumanoidScenario : public MatchScenarioFixture {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot(0, 2);
    }
    void boot(int players, int bots) {
        // No pick-ups: the humanoids fight with their fists alone.
        bootMatch({.players = players, .bots = bots, .characters = {"humanoid", "humanoid"}, .pickUps = false});
        engine->runFrames(3, kFrame);
        auto* gm = core::GameManager::Instance.get();
        ASSERT_TRUE(gm);
        a = dynamic_cast<body::robotCont*>(gm->fighters[0].get());
        b = dynamic_cast<body::robotCont*>(gm->fighters[1].get());
        ASSERT_TRUE(a && b);
    }

    // Runs for `seconds` with the first fighter's stick at `stick` and the second's released;
    // `each` sees every frame.
    template <class Each>
    void hold(eng::Vec2 stick, float seconds, Each each) {
        const int frames = static_cast<int>(std::lround(seconds / kFrame));
        for (int i = 0; i < frames; ++i) {
            a->setDirection(stick);
            b->setDirection({});
            engine->runFrames(1, kFrame);
            each();
        }
    }
    void hold(eng::Vec2 stick, float seconds) {
        hold(stick, seconds, [] {});
    }
    float now() const { return engine->clock().time; }

    static float tilt(eng::RigidBody2D* body) { return eng::Mathf::Angle(body->up(), eng::Vec2::up()); }
    // Upright: pelvis and chest near vertical, the head well above the pelvis.
    static bool upright(body::robotCont* f) {
        return tilt(f->bassin.get()) < 25.f && tilt(f->corps.get()) < 30.f &&
               f->tete->position().y > f->bassin->position().y + 1.2f;
    }

    body::robotCont* a = nullptr;
    body::robotCont* b = nullptr;
};

TEST_F(HumanoidScenario, StandsFromOneSecondAfterSpawningAndStaysUpForTenSeconds) {
    hold({}, 1.f);
    int fallen = 0;
    float lowest = 100.f;
    hold({}, 10.f, [&] {
        for (body::robotCont* f : {a, b}) {
            if (!upright(f)) ++fallen;
            lowest = std::min(lowest, f->bassin->position().y);
        }
    });
    EXPECT_EQ(fallen, 0);
    EXPECT_GT(lowest, 1.4f);  // on its legs: the pelvis stands about 1.75 above the ground
    EXPECT_TRUE(a->isAlive() && b->isAlive());
    EXPECT_TRUE(a->started);
}

TEST_F(HumanoidScenario, WalksRightWhileTheStickIsHeldRightAndJumpsWhenItIsHeldUp) {
    hold({}, 3.f);
    const float x0 = a->bassin->position().x;
    int fallen = 0;
    hold({1.f, 0.f}, 2.f, [&] { fallen += upright(a) ? 0 : 1; });
    EXPECT_GT(a->bassin->position().x, x0 + 3.f);
    EXPECT_LT(fallen, 10);  // a stride may dip, the walk stays on its feet

    hold({}, 1.f);
    // Up, on the ground (the feet touched within the last 100 steps): a jump, feet off the floor.
    ASSERT_TRUE(a->getGroundTime());
    const float y0 = a->bassin->position().y;
    const float feet0 = std::max(a->pied1->position().y, a->pied2->position().y);
    float highest = y0, feet = feet0;
    hold({0.f, 1.f}, 1.f, [&] {
        highest = std::max(highest, a->bassin->position().y);
        feet = std::max(feet, std::min(a->pied1->position().y, a->pied2->position().y));
    });
    EXPECT_GT(highest, y0 + 0.3f);
    EXPECT_GT(feet, feet0 + 0.15f);
    hold({}, 2.f);
    EXPECT_TRUE(upright(a));
}

TEST_F(HumanoidScenario, PunchesOnItsTimelineAndKnocksALooseBoxAway) {
    // Aim the arm to the right, let the stick go (the arm stays where it points).
    hold({}, 3.f);
    hold({1.f, 0.f}, 0.4f);
    hold({}, 0.4f);
    auto* punch = a->GetComponent<body::abstPunch>();
    ASSERT_TRUE(punch);
    eng::HingeJoint2D* shoulder = a->epaule1->GetComponent<eng::HingeJoint2D>();
    ASSERT_TRUE(shoulder);
    // A loose box just ahead of the fist, on the line of the stroke (the hand's down axis).
    const eng::Vec2 stroke = a->bras1->up() * -1.f;
    ASSERT_GT(stroke.x, 0.3f);
    eng::GameObject* box = eng::GameObject::Create("box");
    box->transform().setPosition(a->bras1->position() + stroke * 0.9f);
    box->AddComponent<eng::BoxCollider2D>()->setSize({0.5f, 0.5f});
    auto* boxBody = box->AddComponent<eng::RigidBody2D>();
    boxBody->setMass(1.f);
    const eng::Vec2 boxAt = box->transform().position();

    a->punch();
    const float t0 = now();
    EXPECT_FALSE(a->canPunch);
    EXPECT_TRUE(a->punching && punch->punching);
    EXPECT_FALSE(shoulder->enabled());
    float strokeSpeed = 0.f;
    hold({}, 0.1f, [&] { strokeSpeed = std::max(strokeSpeed, a->bras1->velocity().magnitude()); });
    EXPECT_GT(strokeSpeed, 12.f);  // 15 units/s on top of the chest's motion
    hold({}, 0.1f);                // 0.2 s: the pull-back
    EXPECT_FALSE(punch->punching);
    EXPECT_TRUE(punch->unPunching && a->unPunching);
    EXPECT_FALSE(shoulder->enabled());
    hold({}, 0.1f);  // 0.3 s: the joint is back
    EXPECT_FALSE(punch->unPunching);
    EXPECT_TRUE(shoulder->enabled());
    hold({}, 0.6f);  // 0.9 s: not re-armed yet
    EXPECT_FALSE(a->canPunch);
    hold({}, 1.05f + t0 - now());
    EXPECT_TRUE(a->canPunch);
    EXPECT_GT(eng::Vec2::Dot(box->transform().position() - boxAt, stroke), 2.f);
    EXPECT_TRUE(upright(a));
}

}  // namespace

namespace {

class HumanoidPlayer : public HumanoidScenario {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        boot(1, 1);
    }
};

TEST_F(HumanoidPlayer, TheKeysWalkIt) {
    engine->runSeconds(3.f, kFrame);
    ASSERT_TRUE(a->getHuman());
    const float x0 = a->bassin->position().x;
    eng::Input::keyboard().setKey(eng::Key::D, true);
    engine->runSeconds(1.5f, kFrame);
    EXPECT_GT(a->bassin->position().x, x0 + 2.f);
    eng::Input::keyboard().setKey(eng::Key::D, false);
    engine->runSeconds(1.f, kFrame);
    EXPECT_TRUE(upright(a));
}

}  // namespace

namespace {

// A computer humanoid robot against a computer kaiju: the fight comes to a result, and the blows
// the robot takes cost it blocks and strength.
class HumanoidAgainstKaiju : public MatchScenarioFixture {};

TEST_F(HumanoidAgainstKaiju, AComputerRobotAndAComputerKaijuFightToAResult) {
    bootMatch({.characters = {"humanoid", "kaiju"}, .mode = "fight", .difficulty = 1});
    engine->runSeconds(2.5f, kFrame);
    ASSERT_EQ(fightersOf<body::robotCont>().size(), 1u);
    body::robotCont* robot = fightersOf<body::robotCont>()[0];
    const float total = robot->NUM_PART_TOTAL;
    ASSERT_GT(total, 20.f);
    float weakest = robot->getRatioHp();
    EXPECT_FLOAT_EQ(weakest, robot->currentNumPart / (total + 0.0001f));
    // Computer duels of these two end in about 20 s on the median, some take a minute.
    for (int k = 0; k < 60 && !core::GameManager::matchOver(*engine); ++k) {
        engine->runSeconds(1.f, kFrame);
        if (robot->isAlive()) weakest = std::min(weakest, robot->getRatioHp());
    }
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(field("alive"), "1");
    EXPECT_LT(robot->currentNumPart, total) << "the fight cost the robot blocks";
    EXPECT_LT(weakest, 1.f) << "and its lost blocks weakened it";
    for (const std::string& line : exceptionLines) EXPECT_EQ(line.find("is not implemented by"), std::string::npos) << line;
}

}  // namespace
