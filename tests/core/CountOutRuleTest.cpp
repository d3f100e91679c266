// Counting out: a computer fighter in a fight that stays put, or goes on for long, without its
// team breaking a block of another team dies through its own death routine; moving away or
// breaking a block starts its clocks again; practice and human fighters are never counted out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "body/partRobot.h"
#include "body/parts.h"
#include "core/PhysicsLayers.h"
#include "core/countOutRule.h"
#include "engine/core/RunReport.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/MatchFixture.h"

namespace {

using core::GameManager;
using core::PhysicsLayers;
using core::countOutRule;

constexpr float kStep = 0.02f;
const int kStuck = countOutRule::stepsFor(countOutRule::StuckTime, kStep);
const int kHarmless = countOutRule::stepsFor(countOutRule::HarmlessTime, kStep);

// A fighter with one body (its pelvis) that counts the calls of destroyBot.
class BodyFighter : public testing_support::MatchStubFighter {
public:
    eng::RigidBody2D* body = nullptr;
    int destroyed = 0;
    eng::RigidBody2D* getBassin() override { return body; }
    void destroyBot() override {
        ++destroyed;
        die();
    }
};

class CountOut : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        eng::physics::install(*engine);
        eng::Physics2D::setGravity({0.f, 0.f});
        report = engine->setService(std::make_shared<eng::RunReport>());
        setUp(0, 0);  // the manager spawns nobody; the tests list their own fighters
        state().GameMode = 1;
        makeManager();
        engine->runFrames(1, kFrame);
        a = fighter(0, {-5.f, 5.f});
        b = fighter(1, {5.f, 5.f});
        b->human = true;  // the other side is never counted out unless a case says so
        engine->runFrames(1, kFrame);
        manager->endGame = false;
    }

    BodyFighter* fighter(int team, eng::Vec2 at) {
        eng::GameObject* go = eng::GameObject::Create("fighter" + std::to_string(team));
        go->setLayer(PhysicsLayers::TeamFighter[team]);
        go->transform().setPosition(at);
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        go->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 1.f});
        auto* f = go->AddComponent<BodyFighter>();
        f->body = rb;
        go->AddComponent<testing_support::StubLife>();
        f->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::cpu, team, 0, team, 1, 1, 1, 1.f, 1));
        return f;
    }
    // Puts the fighters farther than the radius from where they were: the step that follows takes
    // their anchors there.
    void place(std::initializer_list<BodyFighter*> fighters) {
        for (BodyFighter* f : fighters) f->body->SetTransform(f->body->position() + kAway, 0.f);
        engine->runFixedSteps(1);
    }
    static constexpr eng::Vec2 kAway{0.f, 2.f * countOutRule::StuckRadius};
    std::string field(const std::string& key) const {
        for (const auto& [k, v] : report->fields())
            if (k == key) return v;
        return "?";
    }

    eng::RunReport* report = nullptr;
    BodyFighter* a = nullptr;
    BodyFighter* b = nullptr;
};

// What happens to fighter a (team 0) halfway through its stuck time.
enum class Meanwhile {
    nothing,
    movesWithinRadius,
    movesAway,
    breaksABlock,        // its team's fighter layer breaks a block of team 1
    itsWeaponBreaksOne,  // its team's weapon layer does
    sceneryBreaksOne,    // a layer of no team breaks a block of team 1
    itsTeamLosesOne,     // a block of team 0 breaks on its own team's layer
};

struct Case {
    const char* name;
    bool practice;
    bool human;
    Meanwhile meanwhile;
    // Steps after the anchor at which a is counted out (a step that ends away from the anchor
    // takes a new one); 0: never (within the harmless time).
    int countedOutAt;
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class CountOutCase : public CountOut, public testing::WithParamInterface<Case> {};

TEST_P(CountOutCase, CountsOutAtItsLimitAndNotOneStepBefore) {
    const Case& c = GetParam();
    state().GameMode = c.practice ? 0 : 1;
    a->human = c.human;
    place({a});
    const eng::Vec2 home = a->body->position();
    const int half = kStuck / 2;
    engine->runFixedSteps(half);
    switch (c.meanwhile) {
    case Meanwhile::nothing: break;
    case Meanwhile::movesWithinRadius: a->body->SetTransform(home + eng::Vec2{0.f, 0.9f * countOutRule::StuckRadius}, 0.f); break;
    case Meanwhile::movesAway: a->body->SetTransform(home + eng::Vec2{0.f, 1.1f * countOutRule::StuckRadius}, 0.f); break;
    case Meanwhile::breaksABlock: manager->blockBroken(PhysicsLayers::TeamFighter[0], PhysicsLayers::TeamFighter[1]); break;
    case Meanwhile::itsWeaponBreaksOne: manager->blockBroken(PhysicsLayers::TeamWeapon[0], PhysicsLayers::TeamFighter[1]); break;
    case Meanwhile::sceneryBreaksOne: manager->blockBroken(PhysicsLayers::Default, PhysicsLayers::TeamFighter[1]); break;
    case Meanwhile::itsTeamLosesOne: manager->blockBroken(PhysicsLayers::TeamFighter[0], PhysicsLayers::TeamFighter[0]); break;
    }
    const int end = c.countedOutAt > 0 ? c.countedOutAt : kHarmless + 10;
    engine->runFixedSteps(end - 1 - half);
    EXPECT_TRUE(a->alive) << "counted out early";
    EXPECT_EQ(a->destroyed, 0);
    engine->runFixedSteps(1);
    if (c.countedOutAt > 0) {
        EXPECT_FALSE(a->alive);
        EXPECT_EQ(a->destroyed, 1);
        EXPECT_TRUE(GameManager::matchOver(*engine));
        EXPECT_EQ(field("winner_team"), "1");
        EXPECT_EQ(manager->countOutDeaths(), 1);
    } else {
        EXPECT_TRUE(a->alive);
        EXPECT_EQ(a->destroyed, 0);
        EXPECT_FALSE(GameManager::matchOver(*engine));
    }
    EXPECT_TRUE(b->alive);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountOutCase,
    testing::Values(Case{"StuckInAFight", false, false, Meanwhile::nothing, kStuck},
                    Case{"ShiftsWithinTheRadius", false, false, Meanwhile::movesWithinRadius, kStuck},
                    Case{"MovesAway", false, false, Meanwhile::movesAway, kStuck / 2 + 1 + kStuck},
                    Case{"BreaksABlock", false, false, Meanwhile::breaksABlock, kStuck / 2 + kStuck},
                    Case{"ItsWeaponBreaksABlock", false, false, Meanwhile::itsWeaponBreaksOne, kStuck / 2 + kStuck},
                    Case{"SceneryBreaksABlock", false, false, Meanwhile::sceneryBreaksOne, kStuck},
                    Case{"ItsOwnTeamLosesABlock", false, false, Meanwhile::itsTeamLosesOne, kStuck},
                    Case{"Practice", true, false, Meanwhile::nothing, 0},
                    Case{"Human", false, true, Meanwhile::nothing, 0}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(CountOut, AFighterThatKeepsMovingButBreaksNothingIsCountedOutAtTheHarmlessLimit) {
    manager->blockBroken(PhysicsLayers::TeamFighter[0], PhysicsLayers::TeamFighter[1]);
    const eng::Vec2 home = a->body->position();
    for (int step = 1; step < kHarmless; ++step) {
        if (step % 100 == 0) a->body->SetTransform(home + ((step / 100) % 2 ? kAway : eng::Vec2{}), 0.f);
        engine->runFixedSteps(1);
    }
    EXPECT_TRUE(a->alive);
    engine->runFixedSteps(1);
    EXPECT_FALSE(a->alive);
    EXPECT_EQ(field("winner_team"), "1");
}

TEST_F(CountOut, TwoFightersCountedOutInTheSameStepMakeADraw) {
    b->human = false;
    place({a, b});
    engine->runFixedSteps(kStuck);
    EXPECT_FALSE(a->alive);
    EXPECT_FALSE(b->alive);
    EXPECT_EQ(field("winner_team"), "draw");
    EXPECT_EQ(manager->countOutDeaths(), 2);
}

// A block part of fighter b, broken by a contact: the striker's layer decides whose clocks start again.
class CountOutContact : public CountOut {
protected:
    body::partRobot* partOfB() {
        eng::GameObject* go = eng::GameObject::Create("part of b");
        go->setLayer(PhysicsLayers::TeamFighter[1]);
        go->transform().setPosition({5.f, -10.f});
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setMass(2.f);
        eng::render::ShapePainter painter(16, 12, eng::Color::white());
        go->AddComponent<eng::render::SpriteRenderer>(painter.toSprite(16.f));
        auto* part = go->AddComponent<body::partRobot>();
        part->rc = b;
        part->xLenght = 4;
        part->yLenght = 3;
        part->mechaRes = part->damageRes = part->solRes = 1.f;
        part->isConnectToPart = false;
        return part;
    }
    // A contact hard enough to break any fresh block, from an object on `layer`.
    void smash(body::partRobot* part, int layer) {
        eng::GameObject* striker = eng::GameObject::Create("striker");
        striker->setLayer(layer);
        points_.assign(1, eng::ContactPoint2D{});
        // At the last block still in place, whose break brings down no other: a block broken
        // before has flown off as debris, wherever its random push took it.
        for (auto it = part->bloc.rbegin(); it != part->bloc.rend(); ++it)
            if (const body::parts* block = it->get(); block && block->state == body::BlockState::taken && block->connected) {
                points_[0].point = block->transform().position();
                break;
            }
        eng::Collision2D c;
        c.gameObject = striker;
        c.relativeVelocity = {60.f, 0.f};
        c.setSource(&points_, [](const eng::Collision2D& col, std::vector<eng::ContactPoint2D>& out) {
            out = *static_cast<const std::vector<eng::ContactPoint2D>*>(col.source());
        });
        const int before = part->liveBlockCount();
        part->OnCollisionEnter2D(c);
        ASSERT_EQ(part->liveBlockCount(), before - 1) << "the contact broke no block";
    }
    std::vector<eng::ContactPoint2D> points_;
};

TEST_F(CountOutContact, ABlockItBreaksStartsItsClockAgainAndOneTheSceneryBreaksDoesNot) {
    body::partRobot* part = partOfB();
    engine->runFixedSteps(80);  // the part cuts its blocks and arms its contacts
    place({a});
    engine->runFixedSteps(kStuck / 2);
    smash(part, PhysicsLayers::TeamFighter[0]);
    engine->runFixedSteps(kStuck / 2);
    smash(part, PhysicsLayers::Default);
    engine->runFixedSteps(kStuck / 2 - 1);
    EXPECT_TRUE(a->alive);
    engine->runFixedSteps(1);
    EXPECT_FALSE(a->alive);
}

}  // namespace
