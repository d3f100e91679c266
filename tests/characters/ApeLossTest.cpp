// The ape's block losses through the template's bindings: fingers and forearms count the
// fingers left, the face goes with most of the head, the feet free arm 2, and the seats, the
// cabin and the pelvis are vital: the loss that empties one kills the ape once, and it falls
// limp.
#include <algorithm>
#include <string>

#include "characters/ApeFixture.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/StubFighter.h"

namespace apetest {
namespace {

using characters::brakkaCont;

class ApeLoss : public ApeTest {
protected:
    brakkaCont* ready() {
        auto* a = spawn();
        releaseMap();
        seconds(2.2f);
        return a;
    }
    bool inMatch(brakkaCont* a) const {
        return std::any_of(gm->robotInMatch.begin(), gm->robotInMatch.end(), [a](const auto& r) { return r.get() == a; });
    }
};

TEST_F(ApeLoss, FingersAreCountedOffAndAForearmLossCountsTheFingerBlocksLeft) {
    auto* a = ready();
    body::partRobot* hand = a->getHandPart(0);
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->bloc.size(), 9u);
    breakBlock(hand, 6);
    EXPECT_EQ(a->getNumFinger1(), 2);
    // A forearm block recounts: fingers 7 and 8 are left (a reading of block 7 alone would
    // give three).
    breakBlock(hand, 0);
    EXPECT_EQ(a->getNumFinger1(), 2);
    breakBlock(hand, 8);
    EXPECT_EQ(a->getNumFinger1(), 1);
    a->num1Finger = 3;
    breakBlock(hand, 2);
    EXPECT_EQ(a->getNumFinger1(), 1) << "only the live finger blocks count";
    breakBlock(hand, 7);
    EXPECT_EQ(a->getNumFinger1(), 0);
    EXPECT_FALSE(a->hand1_CanHaveWeapon());
    EXPECT_TRUE(a->hand2_CanHaveWeapon());
    EXPECT_EQ(a->getNumFinger2(), 3);
    EXPECT_TRUE(a->isAlive());
}

TEST_F(ApeLoss, TheFaceGoesOnceTheHeadHoldsThreeChildrenOrFewer) {
    auto* a = ready();
    body::partRobot* head = partOf(a->getHead());
    ASSERT_EQ(head->bloc.size(), 9u);
    // The head holds its nine blocks and the face; blocks stand on the ones below them, so the
    // top row goes first.
    const int order[] = {0, 1, 2, 3, 4, 5};
    for (int b : order) breakBlock(head, b);
    EXPECT_TRUE(a->face->gameObject().activeSelf()) << "three blocks and the face left";
    breakBlock(head, 6);
    EXPECT_FALSE(a->face->gameObject().activeSelf());
    EXPECT_TRUE(a->isAlive()) << "the head is not vital";
}

TEST_F(ApeLoss, LosingBothFeetFreesArmTwoWhenHandsMoveAndOtherwiseNot) {
    for (const bool handMove : {true, false}) {
        SCOPED_TRACE(handMove);
        state().HAND_MOVE = handMove;
        auto* a = ready();
        const float pelvisResistance = a->bassinPart->solRes;
        for (eng::RigidBody2D* f : {a->getFoot1(), a->getFoot2()}) {
            body::partRobot* foot = partOf(f);
            ASSERT_EQ(foot->bloc.size(), 6u);
            for (int b = 0; b < 6; ++b) breakBlock(foot, b);
        }
        EXPECT_EQ(a->numPied, 0);
        EXPECT_EQ(a->getMain2Mobility(), handMove);
        EXPECT_EQ(a->hjBras2->useLimits(), !handMove);
        EXPECT_FLOAT_EQ(a->bassinPart->solRes, handMove ? 0.2f : pelvisResistance);
        EXPECT_TRUE(a->isAlive());
        eng::Destroy(&a->gameObject());
        steps(1);
    }
}

TEST_F(ApeLoss, TheFirstLostSeatKillsTheApeOnceIntoTheMatchCount) {
    testing_support::StubFighter* rival = eng::GameObject::Create("rival")->AddComponent<testing_support::StubFighter>();
    rival->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 1, 1, 1, 1, 1, 1, 1.f, 1));
    gm->robotInMatch.emplace_back(rival);
    auto* a = ready();
    ASSERT_TRUE(inMatch(a));
    body::partRobot* seats = partOf(a->getVentre());
    ASSERT_EQ(seats->bloc.size(), 6u);
    breakBlock(seats, 0);
    EXPECT_TRUE(a->isAlive()) << "not a seat";
    breakBlock(seats, 1);
    EXPECT_FALSE(a->isAlive());
    EXPECT_FALSE(inMatch(a));
    EXPECT_TRUE(core::GameManager::matchOver(*engine)) << "the rival's side is left: the match ends";
    const size_t left = gm->robotInMatch.size();
    for (int b = 11; b >= 0; --b) breakBlock(a->bassinPart.get(), b);
    breakBlock(seats, 4);
    EXPECT_EQ(gm->robotInMatch.size(), left) << "a second death changes nothing";
}

TEST_F(ApeLoss, TheEighthCabinBlockAndTheTwelfthPelvisBlockAreFatalAndTheApeFallsLimp) {
    struct Case {
        const char* part;
        int fatalLoss;
    };
    for (const Case c : {Case{"cabin", 8}, Case{"pelvis", 12}}) {
        SCOPED_TRACE(c.part);
        // The ape dies alone in the match, which ends it as a draw; each case plays a match of its own.
        gm->endGame = false;
        auto* a = ready();
        const bool cabin = std::string(c.part) == "cabin";
        body::partRobot* part = cabin ? partOf(a->getCorps()) : a->bassinPart.get();
        ASSERT_EQ(part->bloc.size(), 12u);
        // The cabin stands on its lower rows, the pelvis hangs from its upper ones: break from
        // the end that holds nothing up.
        for (int n = 0; n < c.fatalLoss; ++n) {
            EXPECT_TRUE(a->isAlive()) << "after " << n << " losses";
            breakBlock(part, cabin ? n : 11 - n);
        }
        EXPECT_FALSE(a->isAlive());
        EXPECT_FALSE(inMatch(a));
        EXPECT_FALSE(a->enabled());
        EXPECT_FALSE(walk(a).enabled());
        // Limp: the legs and feet hang loose, and stay so.
        seconds(1.f);
        for (eng::HingeJoint2D* leg : {a->hjJambe1.get(), a->hjJambe2.get()}) {
            EXPECT_FLOAT_EQ(leg->limits().min, -90.f);
            EXPECT_FLOAT_EQ(leg->limits().max, 90.f);
        }
        for (eng::HingeJoint2D* foot : {a->hjPied1.get(), a->hjPied2.get()}) EXPECT_FLOAT_EQ(foot->limits().max, 130.f);
        eng::Destroy(&a->gameObject());
        steps(1);
    }
}

TEST_F(ApeLoss, BreakingEveryBlockKillsOnceAndNeverAsksToDestroyTheApeFromOutside) {
    testing_support::StubFighter* rival = eng::GameObject::Create("rival")->AddComponent<testing_support::StubFighter>();
    rival->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 1, 1, 1, 1, 1, 1, 1.f, 1));
    gm->robotInMatch.emplace_back(rival);
    auto* a = ready();
    // No part reaches a threshold that would ask for destroyBot (only leaving the map does).
    int deaths = 0;
    for (body::partRobot* p : a->gameObject().GetComponentsInChildren<body::partRobot>(true)) {
        for (int b = static_cast<int>(p->bloc.size()) - 1; b >= 0; --b) {
            const bool alive = a->isAlive();
            breakBlock(p, b);
            if (alive && !a->isAlive()) ++deaths;
        }
        EXPECT_GT(p->blocActive, p->blocToDestroy) << p->gameObject().name();
    }
    EXPECT_EQ(deaths, 1);
    EXPECT_FLOAT_EQ(a->getBassin()->angularDrag(), 0.5f) << "an emptied chest no longer steadies the pelvis";
    seconds(1.f);
    EXPECT_FALSE(a->isAlive());
}

}  // namespace
}  // namespace apetest
