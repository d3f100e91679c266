// The maps' breakable and living platforms in a match: a heavy box dropped on the harbour's
// jetty snaps a plank in two, and on the stomach a fighter slammed onto the floor knocks a block
// loose that springs back home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/fighter/testFighterCont.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/MatchScenarioFixture.h"
#include "world/NewBreakablePlatform.h"
#include "world/breakPlateform.h"
#include "world/platAppear.h"
#include "world/stomachSol.h"

namespace {

class LivingMapPlatforms : public MatchScenarioFixture {};

// Inactive planks are left out, so the size of the list is the number of planks in place and can
// be compared before and after a break.
std::vector<world::breakPlateform*> jettyPlanks() {
    std::vector<world::breakPlateform*> out;
    for (auto* p : eng::FindObjectsOfType<world::breakPlateform>())
        if (p->gameObject().activeInHierarchy()) out.push_back(p);
    return out;
}

TEST_F(LivingMapPlatforms, AHeavyBoxDroppedOnTheJettySnapsAPlankInTwo) {
    bootMatch({.map = "harbour"});
    engine->runSeconds(1.5f, kFrame);
    EXPECT_FALSE(eng::FindObjectsOfType<world::NewBreakablePlatform>().empty()) << "the walkway";
    const auto before = jettyPlanks();
    // The middle pier's plank: no fighter starts there in a match of two.
    auto it = std::min_element(before.begin(), before.end(), [](auto* a, auto* b) {
        return std::fabs(a->transform().position().x) < std::fabs(b->transform().position().x);
    });
    // min_element returns end() for an empty list, so this has to come before the iterator is
    // read.
    ASSERT_NE(it, before.end());
    world::breakPlateform* plank = *it;
    // The length limits at the end assume a whole plank of 3 units.
    ASSERT_NEAR(plank->length(), 3.f, 1e-3f);
    // The crate is 0.8 high, so from here its underside starts 0.6 above the plank's centre. At 25
    // units per second it covers that in about 0.024 seconds, well within the 0.3 seconds run
    // below.
    const eng::Vec2 top = plank->transform().position() + eng::Vec2{0.f, 1.f};

    eng::GameObject* box = eng::GameObject::Create("crate");
    box->transform().setPosition(top);
    box->AddComponent<eng::BoxCollider2D>()->setSize({0.8f, 0.8f});
    auto* rb = box->AddComponent<eng::RigidBody2D>();
    rb->setMass(200.f);
    rb->setVelocity({0.f, -25.f});
    engine->runSeconds(0.3f, kFrame);

    // A break shortens the plank that was hit and adds a second one for the rest, so the count
    // grows by one and `plank` can still be asked for its length.
    EXPECT_EQ(jettyPlanks().size(), before.size() + 1) << "one plank more";
    EXPECT_LT(plank->length(), 2.9f) << "the plank kept only its right share";
    EXPECT_GE(plank->length(), 1.f);
}

TEST_F(LivingMapPlatforms, AFighterSlammedOntoTheStomachFloorKnocksABlockLooseThatSpringsBackHome) {
    bootMatch({.map = "stomach"});
    // Until the fighters are in and the map has loaded.
    for (int i = 0; i < 240 && (fightersOf<content::testFighterCont>().size() < 2 || eng::FindObjectsOfType<world::stomachSol>(true).empty());
         ++i)
        engine->runFrames(1, kFrame);
    // Fetched once and used to the end: the same blocks are watched as they come loose and settle.
    const auto blocks = eng::FindObjectsOfType<world::stomachSol>(true);
    ASSERT_GE(blocks.size(), 10u);
    EXPECT_GE(eng::FindObjectsOfType<world::platAppear>().size(), 2u) << "the ledges above it";
    for (auto* b : blocks) EXPECT_EQ(b->rb->bodyType(), eng::BodyType2D::Static) << "the floor is at rest when they enter";
    auto fighters = fightersOf<content::testFighterCont>();
    ASSERT_EQ(fighters.size(), 2u);
    // The landing knocked blocks loose; standing still, the fighters let them settle.
    auto anyLoose = [&blocks] { return std::any_of(blocks.begin(), blocks.end(), [](auto* b) { return b->enabled(); }); };
    // Waits at most 600 frames and stops as soon as every block is at rest.
    for (int i = 0; i < 60 * 10 && anyLoose(); ++i) engine->runFrames(1, kFrame);
    // Blocks that did not settle in time are remembered, so that they are not mistaken for ones
    // the slam knocks loose.
    std::vector<world::stomachSol*> alreadyLoose;
    for (auto* b : blocks)
        if (b->enabled()) alreadyLoose.push_back(b);
    for (eng::RigidBody2D* part : fighters[0]->getRobotLife()->getAllRb()) part->setVelocity({0.f, -12.f});

    world::stomachSol* loose = nullptr;
    // Stops at the first frame in which a newly loose block has its home within 3 units of the
    // fighter's pelvis sideways. If several qualify in that frame, the last one in the list is
    // taken.
    for (int i = 0; i < 60 && !loose; ++i) {
        engine->runFrames(1, kFrame);
        for (auto* b : blocks)
            if (b->enabled() && std::find(alreadyLoose.begin(), alreadyLoose.end(), b) == alreadyLoose.end() &&
                std::fabs(b->center.x - fighters[0]->getBassin()->position().x) < 3.f)
                loose = b;
    }
    ASSERT_NE(loose, nullptr) << "a block under the fighter came loose";
    EXPECT_TRUE(loose->rb->isDynamic());
    int frames = 0;
    // The limit of 900 frames keeps a block that never settles from hanging the test; the ASSERT
    // after the loop then fails.
    while (loose->enabled() && frames < 60 * 15) {
        engine->runFrames(1, kFrame);
        ++frames;
    }
    ASSERT_FALSE(loose->enabled()) << "it settled";
    EXPECT_EQ(loose->rb->bodyType(), eng::BodyType2D::Static);
    // Compared without tolerance: the block has to end on its home point itself, not merely close
    // to it.
    EXPECT_EQ(loose->rb->position().x, loose->center.x);
    EXPECT_EQ(loose->rb->position().y, loose->center.y) << "exactly at home";
    // 200 steps of 0.02 seconds make 4 seconds. The 0.05 allowance covers counting in whole
    // frames, which starts only after the frame that showed the block loose.
    EXPECT_GE(frames * kFrame, 200 * 0.02f - 0.05f) << "loose for at least 200 steps";
    EXPECT_TRUE(fighters[0]->isAlive());
}

}  // namespace
