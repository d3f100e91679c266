// The snake's block losses through the template's bindings: the twelve vital blocks (the back
// of the head and the neck segment) kill it at the last one, once, into the match's count and
// only while the match runs, and so does a neck cut through; the snout takes the eye; the spine
// toward the tail slows it, and a cut through the body leaves it a crawl.
#include <algorithm>

#include "characters/SnakeFixture.h"
#include "characters/common/pilot.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "support/StubFighter.h"

namespace snaketest {
namespace {

using characters::snakeCont;

class SnakeLoss : public SnakeTest {
protected:
    bool inMatch(snakeCont* s) const {
        return std::any_of(gm->robotInMatch.begin(), gm->robotInMatch.end(), [s](const auto& r) { return r.get() == s; });
    }
    // The vital blocks in an order that breaks each on its own (the rows that hang on others
    // first).
    static std::vector<std::pair<int, int>> vitalBlocks() {
        std::vector<std::pair<int, int>> out;
        for (int b : {3, 4, 5, 0, 1, 2}) out.emplace_back(snakeCont::Head, b);
        for (int b : {3, 4, 5, 0, 1, 2}) out.emplace_back(1, b);
        return out;
    }
    void breakVital(snakeCont* s, int count) {
        const auto blocks = vitalBlocks();
        for (int k = 0; k < count; ++k) breakBlock(partOf(s->segment(blocks[static_cast<size_t>(k)].first)), blocks[static_cast<size_t>(k)].second);
    }
    testing_support::StubFighter* rival() {
        auto* r = eng::GameObject::Create("rival")->AddComponent<testing_support::StubFighter>();
        r->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 1, 1, 1, 1, 1, 1, 1.f, 1));
        gm->robotInMatch.emplace_back(r);
        return r;
    }
};

TEST_F(SnakeLoss, TheTwelfthVitalBlockKillsTheSnakeOnceIntoTheMatchCount) {
    rival();
    auto* s = ready();
    ASSERT_TRUE(inMatch(s));
    s->GravitySet(false);  // just after a floor contact
    breakVital(s, 11);
    EXPECT_TRUE(s->isAlive());
    EXPECT_EQ(s->numMainPart, 1);
    breakBlock(partOf(s->segment(2)), 0);
    breakBlock(partOf(s->segment(snakeCont::Head)), 6);
    EXPECT_TRUE(s->isAlive()) << "the other blocks are not vital";

    breakVital(s, 12);
    EXPECT_FALSE(s->isAlive());
    EXPECT_EQ(s->numMainPart, 0);
    EXPECT_FALSE(inMatch(s));
    EXPECT_TRUE(core::GameManager::matchOver(*engine)) << "the rival's side is left: the match ends";
    EXPECT_FALSE(s->enabled());
    EXPECT_FALSE(s->spEye->enabled());
    EXPECT_FALSE(life(s).tongueIndic->enabled());
    EXPECT_EQ(s->getHead()->gravityScale(), 1.f) << "the limp chain falls";

    const size_t left = gm->robotInMatch.size();
    for (int b : {6, 7, 8}) breakBlock(partOf(s->segment(snakeCont::Head)), b);
    EXPECT_EQ(gm->robotInMatch.size(), left) << "a second death changes nothing";
    EXPECT_EQ(s->numMainPart, 0) << "losses after death are not counted";
}

TEST_F(SnakeLoss, AfterTheMatchHasEndedTheTwelfthVitalBlockLeavesTheSnakeAlive) {
    auto* s = ready();
    gm->endGame = true;
    breakVital(s, 12);
    EXPECT_EQ(s->numMainPart, 0);
    EXPECT_TRUE(s->isAlive());
    EXPECT_TRUE(inMatch(s));
}

TEST_F(SnakeLoss, TheSnoutTakesTheEyeAndTheSpineTowardTheTailTheSpeed) {
    auto* s = ready();
    body::partRobot* head = partOf(s->getHead());
    ASSERT_EQ(head->bloc.size(), 9u);
    breakBlock(head, 6);
    breakBlock(head, 7);
    EXPECT_TRUE(s->spEye->enabled());
    breakBlock(head, 8);
    EXPECT_FALSE(s->spEye->enabled()) << "the whole snout row is gone";
    EXPECT_TRUE(s->isAlive());

    const float speed = s->speed;
    breakBlock(partOf(s->segment(4)), 0);
    EXPECT_FLOAT_EQ(s->speed, speed) << "not the spine";
    breakBlock(partOf(s->segment(4)), 1);
    breakBlock(partOf(s->segment(5)), 4);
    EXPECT_FLOAT_EQ(s->speed, speed - 30.f);

    // The spine slows the snake no further once it crawls, and no loss turns its pull around.
    s->speed = 35.f;
    breakBlock(partOf(s->segment(4)), 4);
    EXPECT_FLOAT_EQ(s->speed, 20.f);
    breakBlock(partOf(s->segment(5)), 1);
    EXPECT_FLOAT_EQ(s->speed, 20.f);
    s->reduceSpeed();
    s->reduceSpeed();
    EXPECT_FLOAT_EQ(s->speed, 0.f);
}

TEST_F(SnakeLoss, ANeckCutThroughKillsTheSnakeThoughTheHeadKeepsItsVitalBlocks) {
    rival();
    auto* s = ready();
    for (int b : {3, 4, 5, 0, 1}) breakBlock(partOf(s->segment(1)), b);
    EXPECT_TRUE(s->isAlive());
    EXPECT_EQ(s->numMainPart, 7);
    breakBlock(partOf(s->segment(1)), 2);
    EXPECT_FALSE(s->isAlive());
    EXPECT_EQ(s->numMainPart, 0);
    EXPECT_FALSE(inMatch(s));
}

// Cut through a body segment, the snake keeps only a crawl: the piece left at the head, even
// shredded to its lightest, cannot climb after a stick held up, with gravity coming back after
// each floor contact; the pieces cut off behind no longer strike or switch gravity off.
TEST_F(SnakeLoss, ASnakeCutInTwoCannotLiftWhatIsLeftAtItsHead) {
    ground();
    for (const int cut : {2, 4}) {
        SCOPED_TRACE(cut);
        auto* s = ready();
        // As light as its losses can make it while it lives: the head down to one block, the
        // neck to one (ten vital blocks gone).
        for (int b : {6, 7, 8, 3, 4, 5, 1, 2}) breakBlock(partOf(s->getHead()), b);
        for (int b : {3, 4, 5, 0, 1}) breakBlock(partOf(s->segment(1)), b);
        ASSERT_EQ(s->numMainPart, 2);
        EXPECT_FLOAT_EQ(s->getHead()->mass(), 5.f);
        EXPECT_FLOAT_EQ(s->segment(1)->mass(), 7.5f);
        for (int b : {3, 4, 5, 0, 1, 2}) breakBlock(partOf(s->segment(cut)), b);
        steps(1);
        ASSERT_FALSE(s->segment(cut)->simulated()) << "cut through";
        ASSERT_TRUE(s->isAlive());
        EXPECT_GT(s->speed, 0.f);
        EXPECT_LE(2.f * s->speed, 60.f) << "the most the head can pull";
        EXPECT_LT(2.f * s->speed, 12.5f * 9.81f) << "less than the head and the neck weigh";
        EXPECT_TRUE(partScript(s, 0).enabled());
        for (int i = cut; i < snakeCont::Segments; ++i) EXPECT_FALSE(partScript(s, i).enabled()) << "segment " << i;

        seconds(2.f);  // down from its rearing start
        ASSERT_LT(s->getHead()->position().y, 1.5f);
        // Held up for eight seconds: it may rear and hop, but it keeps coming back to the floor.
        float highest = s->getHead()->position().y;
        float lowestLately = 1e9f;
        constexpr int kSteps = 400, kLately = 100;
        for (int i = 0; i < kSteps; ++i) {
            s->setDirection({0.f, 1.f});
            engine->runFrames(1, kFrame);
            highest = std::max(highest, s->getHead()->position().y);
            if (i >= kSteps - kLately) lowestLately = std::min(lowestLately, s->segment(cut - 1)->position().y);
        }
        EXPECT_LT(highest, 4.5f) << "the head climbed";
        EXPECT_LT(lowestLately, 1.f) << "the piece stays off the floor";
        EXPECT_GT(lowestLately, -0.5f) << "the piece has left the floor's slab";
        eng::Destroy(&s->gameObject());
        steps(1);
    }
}

TEST_F(SnakeLoss, ADyingSnakeLeavesTheCameraAsTheProtocolSaysAndFlingsItsPilotFromTheHead) {
    testing_support::StubFighter* other = rival();
    camera->addFighter(other);
    auto* s = ready();
    ASSERT_EQ(camera->rcCam.size(), 2u);
    const eng::Vec2 head = s->getHead()->position();
    breakVital(s, 12);
    seconds(0.15f);
    ASSERT_EQ(camera->rcCam.size(), 1u);
    EXPECT_EQ(camera->rcCam[0].get(), s) << "the fallen fighter of a duel stays framed";
    seconds(0.1f);
    auto* pilot = eng::FindObjectOfType<characters::pilot>();
    ASSERT_NE(pilot, nullptr);
    EXPECT_LT((pilot->transform().position() - head).magnitude(), 1.5f);

    // A snake the camera does not follow takes nobody out of a two-fighter list.
    gm->endGame = false;
    auto* unlisted = ready({7.f, 4.9f});
    std::erase_if(camera->rcCam, [unlisted](const auto& r) { return r.get() == unlisted; });
    camera->addFighter(other);
    ASSERT_EQ(camera->rcCam.size(), 2u);
    breakVital(unlisted, 12);
    seconds(0.3f);
    EXPECT_EQ(camera->rcCam.size(), 2u);
}

}  // namespace
}  // namespace snaketest
