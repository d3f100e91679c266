// The plain test fighter of the match stands on block parts: blows cost it blocks, and the
// loss that leaves its head part at its threshold kills it and ends the match.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "body/BodySettings.h"
#include "body/parts.h"
#include "body/partRobot.h"
#include "content/fighter/testFighterCont.h"
#include "core/GameManager.h"
#include "core/PhysicsLayers.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"

namespace {

class TestFighterBlocks : public MatchScenarioFixture {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        bootMatch();
        engine->runSeconds(2.f, kFrame);  // spawned, landed, parts cut and linked
    }
    content::testFighterCont* fighter(int i) const {
        auto& list = core::GameManager::Instance->robotInMatch;
        return i < static_cast<int>(list.size()) ? dynamic_cast<content::testFighterCont*>(list[static_cast<size_t>(i)].get())
                                                 : nullptr;
    }
    static body::partRobot* headPart(content::testFighterCont* f) { return f->tete->GetComponent<body::partRobot>(); }
    static body::partRobot* torsoPart(content::testFighterCont* f) { return f->GetComponent<body::partRobot>(); }
    // A heavy striking box thrown from a point; it is taken away after `frames` frames.
    void throwBox(eng::Vec2 from, eng::Vec2 velocity, int frames) {
        eng::GameObject* box = eng::GameObject::Create("box");
        box->setLayer(core::PhysicsLayers::Building);
        box->setTag(std::string(body::BodySettings::DamageTag));
        box->transform().setPosition(from);
        box->AddComponent<eng::BoxCollider2D>()->setSize({0.3f, 0.3f});
        auto* rb = box->AddComponent<eng::RigidBody2D>();
        rb->setMass(30.f);
        rb->setVelocity(velocity);
        engine->runFrames(frames, kFrame);
        eng::Destroy(box);
    }
};

TEST_F(TestFighterBlocks, BlowsCostBlocksAndTheHeadsThresholdEndsTheFight) {
    content::testFighterCont* victim = fighter(0);
    content::testFighterCont* other = fighter(1);
    ASSERT_TRUE(victim && other);
    body::partRobot* head = headPart(victim);
    body::partRobot* torso = torsoPart(victim);
    ASSERT_TRUE(head && torso);
    ASSERT_TRUE(head->initialised() && torso->initialised());
    EXPECT_EQ(head->blocActive, 9);
    EXPECT_EQ(torso->blocActive, 32);
    // Computer fighters of difficulty 0: two hit points a block.
    EXPECT_EQ(head->bloc[4]->hp, 2);

    // A blow on the body costs blocks but leaves the fighter standing.
    throwBox(torso->transform().position() + eng::Vec2{1.2f, 0.3f}, {-12.f, 0.f}, 20);
    EXPECT_LT(torso->blocActive, 32);
    EXPECT_GT(torso->blocActive, torso->blocToDestroy);
    EXPECT_TRUE(victim->isAlive());

    // Blows on the head until it is down to its threshold: the fighter dies and the match ends.
    for (int i = 0; i < 6 && victim->isAlive(); ++i) {
        throwBox(victim->tete->position() + eng::Vec2{0.f, 0.6f}, {0.f, -10.f}, 10);
    }
    EXPECT_LE(head->blocActive, head->blocToDestroy);
    EXPECT_FALSE(victim->isAlive());
    EXPECT_EQ(victim->getHead(), nullptr);  // destroyBot knocked the head off
    EXPECT_TRUE(other->isAlive());
    EXPECT_TRUE(core::GameManager::matchOver(*engine));
    EXPECT_EQ(field("winner_team"), "1");
    // After the end no blow costs a block.
    const int left = other->GetComponent<body::partRobot>()->blocActive;
    throwBox(other->tete->position() + eng::Vec2{0.f, 0.6f}, {0.f, -10.f}, 20);
    EXPECT_EQ(other->GetComponent<body::partRobot>()->blocActive, left);
    EXPECT_EQ(headPart(other)->blocActive, 9);
}

}  // namespace
