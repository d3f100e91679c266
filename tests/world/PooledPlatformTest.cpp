// Pooled breakable planks: where a split falls along the long side and what each piece keeps
// (length, mass, place), the threshold, gluing only before the plank is ready, the glue joint
// giving way, the pool's order, and a split with nothing left to give.
#include <gtest/gtest.h>

#include <algorithm>

#include "world/NewBreakManager.h"
#include "world/NewBreakablePlatform.h"
#include "world/PlatformFixture.h"
#include "world/WorldSettings.h"

namespace {

using eng::Vec2;
using world::NewBreakablePlatform;
using world::NewBreakManager;

// Every plank starts at this mass, and the tests expect a piece to keep the fraction of it that
// matches its share of the length: 1.4 units left of a 2-unit plank weigh 0.7 * 10 = 7.
constexpr float kMass = 10.f;

// Builds planks and their manager on the gravity-free fixture. A test calls manager() before it
// makes planks, because activeOnes() reads the live list through NewBreakManager::Instance. It
// then drives the planks by breakAt or by handmade contacts passed straight to OnCollisionEnter2D,
// so nothing depends on bodies actually meeting.
class PooledPlanks : public platformtest::PlatformTest {
protected:
    // A plank drawn `size` centred at `at`, built as the harbour builds its walkway planks.
    NewBreakablePlatform* plank(Vec2 size, Vec2 at = {}) {
        eng::GameObject* go = eng::GameObject::Create("walkwayPlank");
        go->setTag(std::string(body::BodySettings::GroundTag));
        go->transform().setPosition(at);
        go->AddComponent<eng::RigidBody2D>()->setMass(kMass);
        auto* r = go->AddComponent<eng::render::SpriteRenderer>(sprite());
        r->setDrawMode(eng::render::SpriteDrawMode::Tiled);
        r->setSize(size);
        return go->AddComponent<NewBreakablePlatform>();
    }
    NewBreakManager* manager(int poolSize = 2, bool withTemplate = true) {
        eng::GameObject* go = eng::GameObject::Create("walkwayPlanks");
        // The object stays inactive while the component is added and filled in, so the pool size
        // and the template are already set when switching it on starts the manager.
        go->SetActive(false);
        auto* m = go->AddComponent<NewBreakManager>();
        m->initialPoolSize = poolSize;
        // Each call builds a fresh plank, far from the origin so that it can't touch the planks
        // under test. The lambda holds the fixture by pointer, so the manager must not call it
        // after the test ends.
        if (withTemplate) m->platformPrefab = [this] { return &plank({1.f, 0.3f}, {100.f, 100.f})->gameObject(); };
        go->SetActive(true);
        return m;
    }
    NewBreakablePlatform* ready(Vec2 size, Vec2 at = {}) {
        NewBreakablePlatform* p = plank(size, at);
        // A new plank only glues at first, so anything that tests breaking has to wait this out.
        // The check below is EXPECT because a gtest ASSERT can't be used in a function that
        // returns a value.
        seconds(0.32f);
        EXPECT_TRUE(p->ready);
        return p;
    }
    static std::vector<NewBreakablePlatform*> activeOnes() {
        std::vector<NewBreakablePlatform*> out;
        // Entries that have gone null or whose object is switched off are skipped, so pooled
        // planks never count as pieces. The order is the list's own, which says nothing about
        // which piece is the original.
        for (const auto& r : NewBreakManager::Instance->activePlatforms)
            if (r && r->gameObject().activeInHierarchy()) out.push_back(r.get());
        return out;
    }
};

// ---- The split -----------------------------------------------------------------------------------

struct SplitCase {
    const char* name;
    Vec2 size;
    Vec2 hit;  // in the plank's own space
    // The centre is an offset from where the unbroken plank stood, not a world position; the test
    // adds the plank's own (5, 2). The mass share is relative to kMass.
    struct Piece {
        Vec2 size;
        float massShare;
        Vec2 centre;
    };
    std::vector<Piece> pieces;  // the plank itself first; none when it vanishes
};

class SplitTable : public PooledPlanks, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitTable, APlankSplitsAlongItsLongSideAsTheTableSays) {
    const SplitCase& c = GetParam();
    manager();
    NewBreakablePlatform* p = ready(c.size, {5.f, 2.f});
    // The hit is given in plank space and breakAt takes a world point. Standing the plank at (5,
    // 2) instead of the origin makes a mix-up of the two spaces show.
    p->breakAt(p->transform().TransformPoint(c.hit));
    std::vector<NewBreakablePlatform*> pieces = activeOnes();
    if (c.pieces.empty()) {
        EXPECT_FALSE(p->gameObject().activeSelf()) << "both pieces too short: it vanishes";
        EXPECT_TRUE(pieces.empty());
        return;
    }
    ASSERT_EQ(pieces.size(), c.pieces.size());
    // The table lists the original plank first, while the active list may hold it anywhere, so it
    // is moved to the front before the pieces are compared by index.
    std::stable_partition(pieces.begin(), pieces.end(), [p](auto* x) { return x == p; });
    for (size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        NewBreakablePlatform* piece = pieces[i];
        EXPECT_NEAR(piece->rend->size().x, c.pieces[i].size.x, 1e-4f);
        EXPECT_NEAR(piece->rend->size().y, c.pieces[i].size.y, 1e-4f);
        EXPECT_NEAR(piece->box->size().x, c.pieces[i].size.x, 1e-4f) << "the collider fits the drawing";
        EXPECT_NEAR(piece->box->size().y, c.pieces[i].size.y, 1e-4f);
        EXPECT_NEAR(piece->plankBody->mass(), c.pieces[i].massShare * kMass, 1e-3f);
        EXPECT_NEAR(piece->transform().position().x, 5.f + c.pieces[i].centre.x, 1e-4f);
        EXPECT_NEAR(piece->transform().position().y, 2.f + c.pieces[i].centre.y, 1e-4f);
        EXPECT_FALSE(piece->ready) << "not ready for a while after the split";
    }
}

// The cut stays at least a tenth of the length from either end: a hit at -0.9 on a 2-unit plank
// cuts at -0.8, leaving 1.8 units centred at (-0.8 + 1) / 2 = 0.1. A piece of 0.4 or less is
// dropped with its mass, while 0.5 is kept. When both pieces survive, the original keeps the right
// or upper one, as in the tall case: 0.5 units above the hit, 1.5 below.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitTable,
    ::testing::Values(
        SplitCase{"twoUnitsInTheMiddle", {2.f, 0.3f}, {0.f, 0.f}, {{{1.f, 0.3f}, 0.5f, {0.5f, 0.f}}, {{1.f, 0.3f}, 0.5f, {-0.5f, 0.f}}}},
        SplitCase{"twoUnitsNearTheLeftEnd", {2.f, 0.3f}, {-0.9f, 0.f}, {{{1.8f, 0.3f}, 0.9f, {0.1f, 0.f}}}},
        SplitCase{"shortInTheMiddle", {0.8f, 0.3f}, {0.f, 0.f}, {}},
        SplitCase{"shortNearAnEnd", {0.8f, 0.3f}, {-0.35f, 0.f}, {{{0.72f, 0.3f}, 0.9f, {0.04f, 0.f}}}},
        SplitCase{"tallerThanWide", {0.3f, 2.f}, {0.f, 0.5f}, {{{0.3f, 0.5f}, 0.25f, {0.f, 0.75f}}, {{0.3f, 1.5f}, 0.75f, {0.f, -0.25f}}}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(PooledPlanks, WithNothingInThePoolAndNoTemplateOnlyTheLongerPieceStays) {
    manager(0, false);
    EXPECT_EQ(warningsContaining(std::string(world::WorldSettings::LogNoPlatformTemplate)), 1);
    NewBreakablePlatform* p = ready({2.f, 0.3f});
    // The cut at 0.4 leaves 1.4 units on the left and 0.6 on the right. With no plank to be had
    // for a second piece, the original takes the longer one, from -1 to 0.4, so its centre moves
    // to -0.3.
    p->breakAt(p->transform().TransformPoint({0.4f, 0.f}));
    EXPECT_EQ(activeOnes().size(), 1u);
    EXPECT_NEAR(p->rend->size().x, 1.4f, 1e-4f);
    EXPECT_NEAR(p->transform().position().x, -0.3f, 1e-4f);
    EXPECT_NEAR(p->plankBody->mass(), 0.7f * kMass, 1e-3f);
}

// ---- The threshold and the glue ------------------------------------------------------------------

TEST_F(PooledPlanks, AContactAtTheThresholdBreaksAndAWeakerOneWearsIt) {
    manager();
    NewBreakablePlatform* p = ready({2.f, 0.3f});
    // hitAt takes the squared speed, the same measure as breakForce. At 499 against 500 the plank
    // holds but its threshold drops to 498, so the next hit, weaker than the first, is enough to
    // split it and lowers the threshold to 488.
    p->OnCollisionEnter2D(hitAt(499.f, {0.f, 0.15f}));
    EXPECT_FLOAT_EQ(p->breakForce, 498.f);
    EXPECT_EQ(activeOnes().size(), 1u);
    p->OnCollisionEnter2D(hitAt(498.f, {0.f, 0.15f}));
    EXPECT_FLOAT_EQ(p->breakForce, 488.f);
    EXPECT_EQ(activeOnes().size(), 2u) << "split at exactly the threshold";
}

TEST_F(PooledPlanks, BeforeItIsReadyAContactOnlyGlues) {
    manager();
    NewBreakablePlatform* p = plank({2.f, 0.3f});
    NewBreakablePlatform* other = plank({2.f, 0.3f}, {10.f, 0.f});
    const Vec2 at{1.f, 0.f};
    // A speed of 40 is 1600 squared, far over the threshold of 500, so an unchanged breakForce
    // proves the break test was skipped. The contact reads its points from the fixture's one
    // shared list, so it must be used before the next contact is made.
    eng::Collision2D hard = contact({0.f, -40.f}, &at, &other->gameObject());
    p->OnCollisionEnter2D(hard);
    EXPECT_TRUE(p->glued);
    EXPECT_EQ(p->partner.get(), other);
    EXPECT_TRUE(p->joint->enabled());
    EXPECT_EQ(p->joint->connectedBody(), other->plankBody);
    EXPECT_FLOAT_EQ(p->joint->breakForce(), p->breakFixedJointForce);
    EXPECT_FLOAT_EQ(p->breakForce, 500.f) << "no break test yet";
    EXPECT_EQ(activeOnes().size(), 2u);

    seconds(0.32f);
    ASSERT_TRUE(p->ready);
    NewBreakablePlatform* third = plank({2.f, 0.3f}, {-10.f, 0.f});
    // The third plank arrives with no speed, so this contact can't break anything and tests only
    // whether the partner changes.
    p->OnCollisionEnter2D(contact({}, &at, &third->gameObject()));
    EXPECT_EQ(p->partner.get(), other) << "a ready plank glues no more";
}

TEST_F(PooledPlanks, TheGlueJointGivingWayFreesThePlankForAWhile) {
    manager();
    NewBreakablePlatform* p = plank({2.f, 0.3f});
    NewBreakablePlatform* other = plank({2.f, 0.3f}, {3.f, 0.f});
    const Vec2 at{1.f, 0.f};
    // The planks stand a unit apart, so only this handmade contact can glue them. The wait that
    // follows lets p become ready, so the later loss of readiness can be put down to the joint.
    p->OnCollisionEnter2D(contact({}, &at, &other->gameObject()));
    steps(1);
    seconds(0.32f);
    ASSERT_TRUE(p->glued);
    ASSERT_TRUE(p->ready);
    // Wrenched apart far harder than the joint holds.
    other->plankBody->setVelocity({20.f, 0.f});
    p->plankBody->setVelocity({-20.f, 0.f});
    steps(1);
    EXPECT_FALSE(p->glued);
    EXPECT_FALSE(p->joint->enabled());
    EXPECT_EQ(p->partner.get(), nullptr);
    // Letting go must also take p's listener off the partner; otherwise the partner would later
    // call back into a plank that no longer holds it.
    EXPECT_EQ(other->OnPlatformBroken.size(), 0u);
    EXPECT_FALSE(p->ready);
    seconds(0.32f);
    EXPECT_TRUE(p->ready) << "ready again after breakDelay";
}

TEST_F(PooledPlanks, APlankPutAwayLetsGoAndWhatIsGluedToItLetsGoToo) {
    manager();
    NewBreakablePlatform* p = plank({2.f, 0.3f});
    NewBreakablePlatform* partner = plank({2.f, 0.3f}, {10.f, 0.f});
    NewBreakablePlatform* leaning = plank({2.f, 0.3f}, {-10.f, 0.f});
    const Vec2 right{1.f, 0.f}, left{-1.f, 0.f};
    // The two joints run in a chain: p holds partner, and leaning holds p. Switching p off must
    // therefore undo both the joint it owns and the one another plank owns.
    p->OnCollisionEnter2D(contact({}, &right, &partner->gameObject()));
    leaning->OnCollisionEnter2D(contact({}, &left, &p->gameObject()));
    ASSERT_TRUE(p->glued && leaning->glued);
    p->gameObject().SetActive(false);
    EXPECT_FALSE(p->glued);
    EXPECT_EQ(p->joint->connectedBody(), nullptr);
    EXPECT_EQ(partner->OnPlatformBroken.size(), 0u);
    EXPECT_FALSE(leaning->glued);
    EXPECT_FALSE(leaning->joint->enabled());
    EXPECT_EQ(NewBreakManager::Instance->pooledQueue.back().get(), p) << "back in the pool";
}

// ---- The pool ------------------------------------------------------------------------------------

TEST_F(PooledPlanks, ThePoolHandsOutInTheOrderItWasFilledAndMakesOneWhenEmpty) {
    NewBreakManager* m = manager(2);
    ASSERT_EQ(m->pooledQueue.size(), 2u);
    NewBreakablePlatform* first = m->pooledQueue[0].get();
    NewBreakablePlatform* second = m->pooledQueue[1].get();
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->transform().parent(), &m->transform());
    EXPECT_EQ(m->GetPlatform(), first);
    // The queue gives the order and the set tells who is in it, so handing a plank out has to
    // remove it from both.
    EXPECT_EQ(m->pooledSet.count(first), 0u);
    EXPECT_FALSE(first->gameObject().activeSelf()) << "handed out still disabled";
    first->gameObject().SetActive(true);
    EXPECT_EQ(m->activePlatforms.size(), 1u);
    // Switching a plank off returns it to the back, so the queue is now second, first. The next
    // two calls empty it and the third has to build a plank.
    first->gameObject().SetActive(false);
    EXPECT_EQ(m->GetPlatform(), second) << "the one put back queues behind";
    EXPECT_EQ(m->GetPlatform(), first);
    NewBreakablePlatform* made = m->GetPlatform();
    ASSERT_NE(made, nullptr) << "an empty pool makes one at once";
    EXPECT_TRUE(m->pooledQueue.empty());
    m->UnregisterPlatform(made);
    m->UnregisterPlatform(made);
    EXPECT_EQ(m->pooledQueue.size(), 1u) << "pooled once";
}

}  // namespace
