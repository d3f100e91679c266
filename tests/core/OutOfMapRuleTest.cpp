// The map's bounds: a fighter that leaves the kill rectangle dies once, the soft ceiling pulls a
// climbing fighter back, fighters that fall out together make a draw, nothing dies after the
// end, and loose bodies past the rectangle stop being simulated.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/mapBounds.h"
#include "core/outOfMapRule.h"
#include "engine/core/RunReport.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchFixture.h"

namespace {

using core::GameManager;
using testing_support::MatchStubFighter;

constexpr float kStep = 0.02f;
constexpr eng::Vec2 kKillMin{-30.f, -12.f};
constexpr eng::Vec2 kKillMax{30.f, 60.f};
constexpr float kCeiling = 30.f;

// A fighter with one body (its pelvis) that counts the calls of destroyBot.
class BodyFighter : public MatchStubFighter {
public:
    eng::RigidBody2D* body = nullptr;
    core::ROBOTLIFE_CLASS* life = nullptr;
    int destroyed = 0;
    // A kind that cannot be killed from outside.
    bool cannotDie = false;
    eng::RigidBody2D* getBassin() override { return body; }
    core::ROBOTLIFE_CLASS* getRobotLife() override { return life; }
    void destroyBot() override {
        ++destroyed;
        if (cannotDie) throw std::runtime_error("not implemented");
        die();
    }
};

class BodyLife : public testing_support::StubLife {
public:
    eng::RigidBody2D* body = nullptr;
    std::vector<eng::RigidBody2D*> getAllRb() override { return {body}; }
};

// Pushes its body up with `thrust` times its weight, every step.
class Thruster : public eng::Component {
public:
    float thrust = 0.f;
    void FixedUpdate() override {
        auto* rb = gameObject().GetComponent<eng::RigidBody2D>();
        rb->AddForce({0.f, -eng::Physics2D::gravity().y * rb->mass() * thrust});
    }
};

class OutOfMap : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        eng::physics::install(*engine);
        report = engine->setService(std::make_shared<eng::RunReport>());
        setUp(0, 0);  // the manager spawns nobody; the tests list their own fighters
        makeManager();
        engine->runFrames(1, kFrame);
        auto* b = eng::GameObject::Create("bounds")->AddComponent<core::mapBounds>();
        b->killMin = kKillMin;
        b->killMax = kKillMax;
        b->ceilingY = kCeiling;
        b->ceilingPull = 10.f;
        bounds = b;
    }

    BodyFighter* fighter(int team, eng::Vec2 at) {
        eng::GameObject* go = eng::GameObject::Create("fighter" + std::to_string(team));
        go->transform().setPosition(at);
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        go->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 1.f});
        auto* f = go->AddComponent<BodyFighter>();
        f->body = rb;
        auto* life = go->AddComponent<BodyLife>();
        life->body = rb;
        f->life = life;
        f->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::cpu, team, 0, team, 1, 1, 1, 1.f, 1));
        return f;
    }
    // Two fighters of teams 0 and 1 listed in the match, standing still without gravity.
    std::pair<BodyFighter*, BodyFighter*> pair() {
        eng::Physics2D::setGravity({0.f, 0.f});
        auto* a = fighter(0, {-5.f, 5.f});
        auto* b = fighter(1, {5.f, 5.f});
        engine->runFrames(1, kFrame);  // their Start lists them
        manager->endGame = false;
        return {a, b};
    }
    std::string field(const std::string& key) const {
        for (const auto& [k, v] : report->fields())
            if (k == key) return v;
        return "?";
    }

    eng::RunReport* report = nullptr;
    core::mapBounds* bounds = nullptr;
};

struct Edge {
    const char* side;
    eng::Vec2 inside;  // on the edge: still in the map
    eng::Vec2 outside;
};

std::ostream& operator<<(std::ostream& out, const Edge& c) { return out << c.side; }

class OutOfMapEdge : public OutOfMap, public testing::WithParamInterface<Edge> {};

TEST_P(OutOfMapEdge, AFighterPastItDiesOnceAndTheOtherTeamWins) {
    auto [a, b] = pair();
    bounds->ceilingPull = 0.f;  // the top edge is tested without the ceiling's pull
    a->body->SetTransform(GetParam().inside, 0.f);
    engine->runFixedSteps(2);
    EXPECT_TRUE(a->alive);
    a->body->SetTransform(GetParam().outside, 0.f);
    engine->runFixedSteps(5);
    EXPECT_FALSE(a->alive);
    EXPECT_EQ(a->destroyed, 1);
    EXPECT_TRUE(GameManager::matchOver(*engine));
    EXPECT_EQ(field("winner_team"), "1");
    EXPECT_EQ(manager->outOfMapDeaths(), 1);
    EXPECT_EQ(field("out_of_map"), "1");
    EXPECT_TRUE(b->alive);
}

INSTANTIATE_TEST_SUITE_P(Sides, OutOfMapEdge,
                         testing::Values(Edge{"left", {kKillMin.x, 5.f}, {kKillMin.x - 0.05f, 5.f}},
                                         Edge{"right", {kKillMax.x, 5.f}, {kKillMax.x + 0.05f, 5.f}},
                                         Edge{"bottom", {0.f, kKillMin.y}, {0.f, kKillMin.y - 0.05f}},
                                         Edge{"top", {0.f, kKillMax.y}, {0.f, kKillMax.y + 0.05f}}),
                         [](const testing::TestParamInfo<Edge>& info) { return std::string(info.param.side); });

TEST_F(OutOfMap, TheCeilingPullsAFighterOnFullThrustBackUnderTheLine) {
    eng::Physics2D::setGravity({0.f, -9.81f});
    auto* a = fighter(0, {0.f, kCeiling + 10.f});
    a->gameObject().AddComponent<Thruster>()->thrust = 3.f;
    fighter(1, {5.f, 0.f})->body->setBodyType(eng::BodyType2D::Static);
    engine->runFrames(1, kFrame);
    engine->runSeconds(4.f, kStep);
    float highest = -1e9f;
    for (int i = 0; i < 100; ++i) {
        engine->runFixedSteps(1);
        highest = std::max(highest, a->body->position().y);
    }
    EXPECT_GT(highest, kCeiling);  // the thrust still lifts it over the line
    EXPECT_LT(highest, kCeiling + 3.f);
    EXPECT_TRUE(a->alive);

    // Under the line nothing pulls: a fighter hovering there keeps its height.
    a->gameObject().GetComponent<Thruster>()->thrust = 1.f;
    a->body->SetTransform({0.f, kCeiling - 2.f}, 0.f);
    a->body->setVelocity({});
    engine->runSeconds(1.f, kStep);
    EXPECT_NEAR(a->body->position().y, kCeiling - 2.f, 0.05f);
}

TEST_F(OutOfMap, TwoFightersFallingOutInTheSameStepMakeADraw) {
    auto [a, b] = pair();
    a->body->SetTransform({-5.f, kKillMin.y - 1.f}, 0.f);
    b->body->SetTransform({5.f, kKillMin.y - 1.f}, 0.f);
    engine->runFixedSteps(2);
    EXPECT_FALSE(a->alive);
    EXPECT_FALSE(b->alive);
    EXPECT_TRUE(GameManager::matchOver(*engine));
    EXPECT_EQ(field("winner_team"), "draw");
    EXPECT_EQ(field("out_of_map"), "2");
    EXPECT_EQ(wins().victoryPl1 + wins().victoryPl2, 0);
}

TEST_F(OutOfMap, NothingDiesAfterTheEnd) {
    auto [a, b] = pair();
    b->die();
    ASSERT_TRUE(GameManager::matchOver(*engine));
    a->body->SetTransform({kKillMax.x + 5.f, 5.f}, 0.f);
    engine->runFixedSteps(5);
    EXPECT_TRUE(a->alive);
    EXPECT_EQ(a->destroyed, 0);
    EXPECT_EQ(manager->outOfMapDeaths(), 0);
}

TEST_F(OutOfMap, AFighterThatCannotDieFromOutsideIsAskedOnceAndNotCounted) {
    auto [a, b] = pair();
    a->cannotDie = true;
    a->body->SetTransform({0.f, kKillMin.y - 1.f}, 0.f);
    engine->runFixedSteps(5);
    EXPECT_EQ(a->destroyed, 1);
    EXPECT_TRUE(a->alive);
    EXPECT_FALSE(GameManager::matchOver(*engine));
    EXPECT_EQ(manager->outOfMapDeaths(), 0);

    // The match still ends when the other one falls out.
    b->body->SetTransform({kKillMax.x + 1.f, 5.f}, 0.f);
    engine->runFixedSteps(2);
    EXPECT_FALSE(b->alive);
    EXPECT_TRUE(GameManager::matchOver(*engine));
    EXPECT_EQ(field("winner_team"), "0");
    EXPECT_EQ(manager->outOfMapDeaths(), 1);
}

TEST_F(OutOfMap, LooseBodiesPastTheRectangleStopBeingSimulatedAndLiveFightersKeepTheirs) {
    auto [a, b] = pair();
    eng::GameObject* block = eng::GameObject::Create("loose block");
    block->transform().setPosition({0.f, kKillMin.y - 2.f});
    auto* loose = block->AddComponent<eng::RigidBody2D>();
    eng::GameObject* kept = eng::GameObject::Create("block inside");
    auto* inside = kept->AddComponent<eng::RigidBody2D>();
    // A live fighter's limb hanging past the edge while its pelvis is inside.
    eng::GameObject* arm = eng::GameObject::Create("arm", &a->transform());
    arm->transform().setPosition({kKillMin.x - 1.f, 5.f});
    auto* limb = arm->AddComponent<eng::RigidBody2D>();
    b->die();  // the dead fighter's body goes out after the end
    b->body->SetTransform({kKillMax.x + 2.f, 5.f}, 0.f);
    engine->runSeconds(2.f * core::outOfMapRule::SweepPeriod, kStep);
    EXPECT_FALSE(loose->simulated());
    EXPECT_FALSE(b->body->simulated());
    EXPECT_TRUE(inside->simulated());
    EXPECT_TRUE(limb->simulated());
    EXPECT_TRUE(a->body->simulated());
}

}  // namespace
