// The kaiju's block losses through the template's bindings: fingers and arms weaken the grip,
// the eye goes after five head blocks and the beam with the mouth blocks, and the seats, the
// cabin and the pelvis are vital: the loss that empties one kills it, once, into the match's
// count.
#include <algorithm>

#include "characters/KaijuFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "support/StubFighter.h"

namespace kaijutest {
namespace {

class KaijuLoss : public KaijuTest {
protected:
    characters::VorgaxCont* ready() {
        auto* k = spawn();
        releaseMap();
        seconds(2.2f);
        return k;
    }
    bool inMatch(characters::VorgaxCont* k) const {
        return std::any_of(gm->robotInMatch.begin(), gm->robotInMatch.end(), [k](const auto& r) { return r.get() == k; });
    }
};

TEST_F(KaijuLoss, FingersAndArmsWeakenTheGripButNeverBelowItsFloor) {
    auto* k = ready();
    body::partRobot* hand = k->getHandPart(0);
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->bloc.size(), 9u);
    const float grip = k->grabHand1Strenght;
    breakBlock(hand, 6);
    EXPECT_EQ(k->getNumFinger1(), 2);
    EXPECT_FLOAT_EQ(k->grabHand1Strenght, grip - 50.f);
    breakBlock(hand, 0);
    EXPECT_EQ(k->num1Bras, 5) << "an arm block";
    EXPECT_EQ(k->getNumFinger1(), 2) << "the fingers are recounted from the hand's blocks";
    breakBlock(hand, 7);
    breakBlock(hand, 8);
    EXPECT_EQ(k->getNumFinger1(), 0);
    EXPECT_FALSE(k->hand1_CanHaveWeapon());
    EXPECT_TRUE(k->hand2_CanHaveWeapon());
    EXPECT_GE(k->grabHand1Strenght, 100.f);
    breakBlock(partOf(k->getEpaule1()), 0);
    k->lowerStrenght1(1000.f);
    EXPECT_FLOAT_EQ(k->grabHand1Strenght, 100.f) << "the floor of the grip";
    EXPECT_TRUE(k->isAlive());
}

TEST_F(KaijuLoss, FiveHeadBlocksTakeTheEyeAndTheMouthBlocksTheBeam) {
    auto* k = ready();
    body::partRobot* head = partOf(k->getHead());
    ASSERT_EQ(head->bloc.size(), 9u);
    for (int b : {0, 2, 3, 5}) breakBlock(head, b);
    EXPECT_TRUE(k->eye->activeSelf());
    breakBlock(head, 1);
    EXPECT_FALSE(k->eye->activeSelf()) << "the fifth head block takes the eye";
    EXPECT_GE(k->stun, 10) << "a head hit stuns";
    EXPECT_TRUE(life(k).enabled());
    breakBlock(head, 4);
    steps(1);
    EXPECT_FALSE(life(k).enabled()) << "mouthless: the beam is gone for good";
    EXPECT_TRUE(k->isAlive());
}

TEST_F(KaijuLoss, TheFirstLostSeatKillsTheKaijuOnceIntoTheMatchCount) {
    testing_support::StubFighter* rival = eng::GameObject::Create("rival")->AddComponent<testing_support::StubFighter>();
    rival->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 1, 1, 1, 1, 1, 1, 1.f, 1));
    gm->robotInMatch.emplace_back(rival);
    auto* k = ready();
    ASSERT_TRUE(inMatch(k));
    body::partRobot* seats = partOf(k->getVentre());
    breakBlock(seats, 0);
    EXPECT_TRUE(k->isAlive()) << "not a seat";
    breakBlock(seats, 1);
    EXPECT_FALSE(k->isAlive());
    EXPECT_FALSE(inMatch(k));
    EXPECT_TRUE(core::GameManager::matchOver(*engine)) << "the rival's side is left: the match ends";
    const size_t left = gm->robotInMatch.size();
    for (int b = 11; b >= 0; --b) breakBlock(k->bassinPart.get(), b);
    breakBlock(seats, 4);
    EXPECT_EQ(gm->robotInMatch.size(), left) << "a second death changes nothing";
}

TEST_F(KaijuLoss, TheSeventhCabinBlockAndTheTwelfthPelvisBlockAreFatal) {
    struct Case {
        const char* part;
        int fatalLoss;
    };
    for (const Case c : {Case{"cabin", 7}, Case{"pelvis", 12}}) {
        SCOPED_TRACE(c.part);
        // The kaiju dies alone in the match, which ends it as a draw; each case plays a match of its own.
        gm->endGame = false;
        auto* k = ready();
        const bool cabin = std::string(c.part) == "cabin";
        body::partRobot* part = cabin ? partOf(k->getCorps()) : k->bassinPart.get();
        ASSERT_EQ(part->bloc.size(), 12u);
        // The cabin stands on its lower rows, the pelvis hangs from its upper ones: break
        // from the end that holds nothing up.
        for (int n = 0; n < c.fatalLoss; ++n) {
            EXPECT_TRUE(k->isAlive()) << "after " << n << " losses";
            breakBlock(part, cabin ? n : 11 - n);
        }
        EXPECT_FALSE(k->isAlive());
        EXPECT_FALSE(inMatch(k));
        EXPECT_FALSE(k->pics[cabin ? 0 : 2]->enabled()) << "the decals go with the first loss";
        eng::Destroy(&k->gameObject());
        steps(1);
    }
}

}  // namespace
}  // namespace kaijutest
