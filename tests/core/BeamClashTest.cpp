// The beam registry: the clash geometry, the earliest clash kept per beam, and a pass that
// survives handlers which drop beams or destroy owners.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/LaserClash.h"
#include "core/laserManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "support/EngineFixture.h"

namespace {

using core::laserData;
using eng::Vec2;

// A beam owner that records what it hears.
class BeamOwner : public eng::Component, public core::laserClashHandler {
public:
    int clashes = 0;
    int noClashes = 0;
    Vec2 stop{}, flare{};
    int segment = -1;
    core::laserClashHandler* other = nullptr;
    std::function<void()> onHeard;
    // Every owner told in a pass, in order (kept by the test, outliving the owners).
    std::vector<const void*>* told = nullptr;

    void OnClash(Vec2 s, Vec2 f, int seg, core::laserClashHandler* o) override {
        ++clashes;
        stop = s;
        flare = f;
        segment = seg;
        other = o;
        if (told) told->push_back(this);
        if (onHeard) onHeard();
    }
    void OnNoClash() override {
        ++noClashes;
        if (told) told->push_back(this);
        if (onHeard) onHeard();
    }
};

class BeamClash : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = eng::GameObject::Create("laserManager")->AddComponent<core::laserManager>();
    }
    // A beam of its own fighter through the given points.
    std::shared_ptr<laserData> beam(std::vector<Vec2> points, BeamOwner** ownerOut = nullptr) {
        eng::GameObject* fighter = eng::GameObject::Create("fighter");
        auto* owner = fighter->AddComponent<BeamOwner>();
        auto record = std::make_shared<laserData>();
        record->setOwner(owner);
        record->characterOwner = fighter;
        record->points = std::move(points);
        owner->told = &told;
        manager->RegisterLaser(record);
        if (ownerOut) *ownerOut = owner;
        return record;
    }

    core::laserManager* manager = nullptr;
    std::vector<const void*> told;
};

TEST(BeamGeometry, CrossingSegmentsMeetAtTheirIntersectionAndParallelOnesNever) {
    auto x = core::LaserClash::intersect({0, 0}, {2, 0}, {1, -1}, {1, 1});
    ASSERT_TRUE(x);
    EXPECT_FLOAT_EQ(x->x, 1.f);
    EXPECT_FLOAT_EQ(x->y, 0.f);
    EXPECT_FALSE(core::LaserClash::intersect({0, 0}, {2, 0}, {0, 1}, {2, 1}));
    // Touching at an end counts.
    EXPECT_TRUE(core::LaserClash::intersect({0, 0}, {1, 0}, {1, 0}, {1, 1}));

    auto c = core::LaserClash::closestPoints({0, 0}, {2, 0}, {3, 1}, {3, 3});
    EXPECT_FLOAT_EQ(c.onFirst.x, 2.f);
    EXPECT_FLOAT_EQ(c.onSecond.y, 1.f);
    EXPECT_FLOAT_EQ(c.distanceSqr, 2.f);
}

TEST_F(BeamClash, RightAngleBeamsStopAtTheCrossing) {
    BeamOwner *a = nullptr, *b = nullptr;
    auto ra = beam({{-2, 0}, {2, 0}}, &a);
    auto rb = beam({{0, -2}, {0, 2}}, &b);
    steps(1);
    ASSERT_EQ(a->clashes, 1);
    ASSERT_EQ(b->clashes, 1);
    EXPECT_NEAR(a->stop.x, 0.f, 1e-5f);
    EXPECT_EQ(a->stop, a->flare);
    EXPECT_EQ(a->segment, 0);
    EXPECT_EQ(a->other, b);
    EXPECT_FALSE(ra->isFrontalClash);
    EXPECT_NEAR(ra->bestDistSqr, 4.f, 1e-4f);
    EXPECT_NEAR(rb->bestSegmentT, 0.5f, 1e-5f);
}

TEST_F(BeamClash, AGapOfAQuarterClashesAndOneOfThreeTenthsAndAHalfDoesNot) {
    struct Case {
        float gap;
        bool clash;
    };
    for (Case c : {Case{0.25f, true}, Case{0.35f, false}}) {
        SCOPED_TRACE(c.gap);
        manager->lasers.clear();
        BeamOwner *a = nullptr, *b = nullptr;
        // b ends short of a's line, at right angles to it.
        beam({{-2, 0}, {2, 0}}, &a);
        beam({{0, 2}, {0, c.gap}}, &b);
        steps(1);
        EXPECT_EQ(a->clashes, c.clash ? 1 : 0);
        EXPECT_EQ(b->clashes, c.clash ? 1 : 0);
        EXPECT_EQ(a->noClashes, c.clash ? 0 : 1);
        if (c.clash) {
            // b stops at its own end; the flare sits halfway across the gap.
            EXPECT_NEAR(b->stop.y, c.gap, 1e-5f);
            EXPECT_NEAR(b->flare.y, c.gap / 2.f, 1e-5f);
        }
    }
}

TEST_F(BeamClash, HeadOnBeamsClashFrontallyHalfwayBetweenTheirStarts) {
    BeamOwner *a = nullptr, *b = nullptr;
    // Cosine about -0.9, passing within 0.6 of each other.
    auto ra = beam({{-5, 0}, {5, 0}}, &a);
    auto rb = beam({{5, 0.6f}, {-5, 0.6f - 10.f * 0.4843f}}, &b);
    steps(1);
    ASSERT_EQ(a->clashes, 1);
    EXPECT_TRUE(ra->isFrontalClash);
    EXPECT_TRUE(rb->isFrontalClash);
    EXPECT_NEAR(a->flare.x, 0.f, 1e-5f);
    EXPECT_NEAR(a->flare.y, 0.3f, 1e-5f);
    // The stop point is a's point nearest to the flare.
    EXPECT_NEAR(a->stop.x, 0.f, 1e-5f);
    EXPECT_NEAR(a->stop.y, 0.f, 1e-5f);
}

TEST_F(BeamClash, SameWayBeamsAreTestedAsCrossingUnlessAllowed) {
    BeamOwner *a = nullptr, *b = nullptr;
    beam({{0, 0}, {4, 0}}, &a);
    beam({{0, 0.6f}, {4, 0.6f}}, &b);
    steps(1);
    EXPECT_EQ(a->clashes, 0);
    manager->allowSameDirectionAlignedClash = true;
    steps(1);
    EXPECT_EQ(a->clashes, 1);
}

TEST_F(BeamClash, BeamsOfOneFighterOrOneOwnerNeverClash) {
    BeamOwner* a = nullptr;
    auto ra = beam({{-2, 0}, {2, 0}}, &a);
    auto rb = beam({{0, -2}, {0, 2}});
    rb->characterOwner = ra->characterOwner;
    steps(1);
    EXPECT_EQ(a->clashes, 0);
    rb->characterOwner.reset();
    rb->setOwner(a);
    steps(1);
    EXPECT_EQ(a->clashes, 0);
    EXPECT_EQ(a->noClashes, 3);  // its own record twice, and the second record once it owned it
}

TEST_F(BeamClash, EachBeamKeepsOnlyItsEarliestClash) {
    BeamOwner *a = nullptr, *near = nullptr, *far = nullptr;
    // Two crossings on a's first segment: the one nearer its start wins, whatever the order.
    beam({{0, 0}, {10, 0}}, &a);
    beam({{6, -1}, {6, 1}}, &far);
    beam({{3, -1}, {3, 1}}, &near);
    steps(1);
    EXPECT_NEAR(a->stop.x, 3.f, 1e-5f);
    EXPECT_EQ(a->other, near);

    // A crossing on segment 1 loses to one on segment 0 even when it lies nearer in list order.
    manager->lasers.clear();
    BeamOwner *bent = nullptr, *onOne = nullptr, *onZero = nullptr;
    beam({{0, 0}, {4, 0}, {4, 4}}, &bent);
    beam({{3, 2}, {5, 2}}, &onOne);
    beam({{2, -1}, {2, 1}}, &onZero);
    steps(1);
    EXPECT_EQ(bent->segment, 0);
    EXPECT_EQ(bent->other, onZero);
}

TEST_F(BeamClash, EmptyRegistryCallsNobodyAndALoneBeamHearsNoClashEveryStep) {
    steps(1);
    BeamOwner* a = nullptr;
    auto ra = beam({{0, 0}, {1, 0}}, &a);
    manager->RegisterLaser(ra);  // listed once only
    EXPECT_EQ(manager->lasers.size(), 1u);
    steps(3);
    EXPECT_EQ(a->noClashes, 3);
    // A record with one point or without owner takes no part.
    auto lone = beam({{0, -1}});
    auto ownerless = std::make_shared<laserData>();
    ownerless->points = {{0.5f, -1}, {0.5f, 1}};
    manager->RegisterLaser(ownerless);
    steps(1);
    EXPECT_EQ(a->clashes, 0);
}

TEST_F(BeamClash, HandlersMayDropBeamsAndDestroyOwnersDuringThePass) {
    BeamOwner *a = nullptr, *b = nullptr, *c = nullptr;
    auto ra = beam({{-2, 0}, {2, 0}}, &a);
    auto rb = beam({{0, -2}, {0, 2}}, &b);
    auto rc = beam({{1, -2}, {1, 2}}, &c);
    // a, told first, stops b's beam (and lets go of the record) and destroys c's owner.
    a->onHeard = [&] {
        manager->UnregisterLaser(rb);
        rb.reset();
        eng::Destroy(&c->gameObject());
    };
    steps(1);
    EXPECT_EQ(a->clashes, 1);
    EXPECT_EQ(told, std::vector<const void*>{a});
    EXPECT_EQ(b->clashes + b->noClashes, 0);
    EXPECT_EQ(manager->lasers.size(), 2u);

    // Next step c's record is still listed but its owner is gone: only a hears, and alone.
    a->onHeard = nullptr;
    told.clear();
    steps(1);
    EXPECT_EQ(a->noClashes, 1);
    EXPECT_EQ(told, std::vector<const void*>{a});
}

TEST_F(BeamClash, TheClashedWithOwnerDestroyedMidPassIsNotHandedOn) {
    BeamOwner *a = nullptr, *b = nullptr, *c = nullptr;
    beam({{-2, 5}, {2, 5}}, &c);  // told first
    beam({{-2, 0}, {2, 0}}, &a);
    beam({{0, -2}, {0, 2}}, &b);
    c->onHeard = [&] { eng::Destroy(&b->gameObject()); };
    steps(1);
    EXPECT_EQ(a->clashes, 1);
    EXPECT_EQ(a->other, nullptr);
}

}  // namespace
