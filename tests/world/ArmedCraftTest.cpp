// Armed craft: the submarine's decaying torque kicks and the ship's headings, the feeler's
// steering, the thrust boost, the timed shots of the first bullet from the nose, and giving up
// once the building splits or loses its second block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "BuildingFixture.h"
#include "engine/math/Mathf.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "weapons/destroyOnHit.h"
#include "world/spaceShipBehav.h"
#include "world/subMarineCont.h"

namespace {

using buildingtest::BuildingSpec;
using buildingtest::BuildingTest;

class ArmedCraft : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        // Kicks, headings and shot periods are drawn at random; the fixed seed keeps the counts
        // below the same from run to run.
        eng::Random::InitState(5);
    }

    // A 5 x 3 craft of mass 1 centred at `at` (its picture is 5 units long), feeling layer 0. Its
    // building is set up first; with `ready` the craft has just taken its body.
    template <class T>
    T* craft(eng::Vec2 at, bool withBullets = true, bool ready = true) {
        BuildingSpec spec;
        spec.at = at;
        world::structureManager* m = building(spec);
        auto data = std::make_shared<world::structureData>();
        // Unit mass and no gravity or drag, so a change in the craft's velocity over a step can be
        // put down to its own thrust and steering.
        data->rbMass = 1.f;
        data->gravity = 0.f;
        data->linearDrag = 0.f;
        data->angularDrag = 0.f;
        m->structData = data;
        // The craft is added only once the building reports itself ready. The cap of 200 steps
        // keeps a building that never gets there from hanging the test.
        for (int i = 0; i < 200 && !m->ready; ++i) steps(1);
        T* c = m->gameObject().AddComponent<T>();
        c->strManag = m;
        c->layerCheck = eng::LayerMask::Bit(0);
        c->speedBullet = 12.f;
        if (withBullets) {
            for (int i = 0; i < 2; ++i) c->Bullet.push_back(bullet(&m->transform()));
        }
        // With `ready` false no step runs here, so the caller sees the craft before its first
        // update.
        for (int i = 0; ready && i < 200 && !c->init; ++i) steps(1);
        if (ready) {
            // EXPECT and not ASSERT, because an ASSERT returns from the function without a value
            // and this one has to return the craft.
            EXPECT_TRUE(c->init);
        }
        return c;
    }

    // A bullet waiting under its craft, as a map lays it out.
    eng::RigidBody2D* bullet(eng::Transform* parent) {
        eng::GameObject* go = eng::GameObject::Create("bullet", parent);
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setGravityScale(0.f);
        go->AddComponent<eng::CircleCollider2D>()->setRadius(0.2f);
        // The hit component is handed its body by hand, and the bullet is switched off last, when
        // everything on it is in place.
        go->AddComponent<weapons::destroyOnHit>()->rb = rb;
        go->SetActive(false);
        return rb;
    }

    eng::GameObject* wall(eng::Vec2 at, eng::Vec2 size) {
        eng::GameObject* g = eng::GameObject::Create("wall");
        g->transform().setPosition(at);
        g->AddComponent<eng::BoxCollider2D>()->setSize(size);
        return g;
    }

    // The velocity one step adds to the craft's body (from `start`, spin stopped).
    eng::Vec2 oneStep(world::mapCraft* c, eng::Vec2 start = {}) {
        eng::RigidBody2D* rb = c->rb.get();
        // The returned velocity still contains `start`, so callers include it in what they expect.
        // Stopping the spin keeps a turn from an earlier step out of this one.
        rb->setVelocity(start);
        rb->setAngularVelocity(0.f);
        steps(1);
        return rb->velocity();
    }
};

TEST_F(ArmedCraft, TheSubmarinesKickHalvesUntilSpentThenAFreshKickEitherWayAndANegativeOneLastsOneProbe) {
    auto* sub = craft<world::subMarineCont>({0.f, 0.f});
    // Stops the craft's timed calls, so that only the direct calls below change the torque.
    sub->CancelInvoke();
    sub->torque = 100.f;
    float expected = 100.f;
    int probes = 0;
    // 100 halved 16 times is about 0.0015, still above 0.001; a 17th halving would fall below it.
    // So 16 probes halve the torque, and the next one draws a new kick.
    while (expected * 0.5f >= 0.001f) {
        sub->probeAhead();
        expected *= 0.5f;
        ASSERT_FLOAT_EQ(sub->torque, expected);
        ++probes;
    }
    EXPECT_EQ(probes, 16);
    sub->probeAhead();
    EXPECT_EQ(std::fabs(sub->torque), 100.f);
    int plus = 0, minus = 0;
    for (int i = 0; i < 400; ++i) {
        // A negative torque is already below the limit, so it is replaced at the first probe
        // instead of being halved to -50.
        sub->torque = -100.f;
        sub->probeAhead();
        ASSERT_EQ(std::fabs(sub->torque), 100.f) << "redrawn at once";
        (sub->torque > 0.f ? plus : minus)++;
    }
    // Of 400 even draws about 200 fall on each side, with a usual spread of 10, so a margin of 50
    // fails only for a real bias.
    EXPECT_NEAR(plus, 200, 50);
    EXPECT_NEAR(minus, 200, 50);
}

TEST_F(ArmedCraft, ASubmarineFeelerHitKicksByTheSideOfTheNormalAndAMissLeavesTheTorque) {
    auto* sub = craft<world::subMarineCont>({0.f, 0.f});
    sub->CancelInvoke();
    // The wall's near face is at x 7.5, from y 15 to 25. A feeler from (0, 20) with a slope of 0.2
    // meets it at y 21.5 after about 7.6 units, within its reach of 10.
    wall({8.f, 20.f}, {1.f, 10.f});
    struct Case {
        float dy;
        float expected;
    };
    // The wall's normal faces back along -x: counter-clockwise of a feeler tilted up, clockwise
    // of one tilted down.
    for (Case c : {Case{0.2f, 100.f}, Case{-0.2f, -100.f}}) {
        // 3 is a value that no hit produces, so a miss that leaves it in place can be told from
        // one that writes to the torque.
        sub->torque = 3.f;
        EXPECT_TRUE(sub->traceLaser({0.f, 20.f}, eng::Vec2{1.f, c.dy}.normalized(), 10.f));
        EXPECT_EQ(sub->torque, c.expected);
    }
    sub->torque = 3.f;
    EXPECT_FALSE(sub->traceLaser({0.f, 20.f}, {-1.f, 0.f}, 10.f));
    EXPECT_EQ(sub->torque, 3.f);
}

TEST_F(ArmedCraft, TheSubmarineDrivesAlongItsOwnXAndBoostsOnlyForATorqueAbove500) {
    auto* sub = craft<world::subMarineCont>({0.f, 0.f});
    sub->CancelInvoke();
    const float dt = eng::Time::fixedDeltaTime();
    const float mass = sub->rb->mass();
    struct Case {
        float maxTorque;
        float thrust;
        float keep;  // share of a velocity kept
    };
    // With the default kick the error is 10 degrees: no boost.
    for (Case c : {Case{100.f, 1.f, 1.f}, Case{600.f, 5.f, 0.99f}}) {
        SCOPED_TRACE(c.maxTorque);
        sub->MAX_TORQUE = c.maxTorque;
        sub->torque = c.maxTorque;
        const eng::Vec2 right = sub->strManag->structures[0]->transform().right();
        // The start velocity is square to the drive, so the thrust shows on one axis and the share
        // kept on the other.
        const eng::Vec2 start = eng::Vec2::Perpendicular(right) * 10.f;
        const eng::Vec2 v = oneStep(sub, start);
        // The boost pushes five times as hard and cuts the sideways 10 to 9.9. That loss of 0.1 is
        // twice the tolerance below, so it can't go unnoticed.
        const eng::Vec2 expected = start * c.keep + right * (c.thrust * 100.f * dt / mass);
        EXPECT_NEAR(v.x, expected.x, 0.05f);
        EXPECT_NEAR(v.y, expected.y, 0.05f);
    }
}

TEST_F(ArmedCraft, AShipFeelerHitTurnsTheHeadingTenTo99DegreesAwayFromTheHit) {
    auto* ship = craft<world::spaceShipBehav>({0.f, 0.f});
    ship->CancelInvoke();
    wall({0.f, 9.f}, {20.f, 1.f});
    struct Case {
        float x;  // of the feeler's origin: the hit lies right or left of the ship
        float lo, hi;
    };
    // The two ranges aren't mirror images: 10 to 99 for a hit on the right, -100 to -11 for one on
    // the left. Positive angles are counter-clockwise, so a hit on the right turns the ship left.
    for (Case c : {Case{1.f, 10.f, 99.f}, Case{-1.f, -100.f, -11.f}}) {
        float seenLo = 999.f, seenHi = -999.f;
        // No step runs in the loop, so ship and wall stay put and each call hits. With about 90
        // whole-degree headings to draw from, 2000 draws practically ensure that both ends turn
        // up.
        for (int i = 0; i < 2000; ++i) {
            ASSERT_TRUE(ship->traceLaser({c.x, 0.f}, {0.f, 1.f}, 10.f));
            const float a = eng::Mathf::SignedAngle(ship->strManag->structures[0]->transform().up(), ship->dirShip);
            seenLo = std::min(seenLo, a);
            seenHi = std::max(seenHi, a);
        }
        EXPECT_NEAR(seenLo, c.lo, 0.01f);
        EXPECT_NEAR(seenHi, c.hi, 0.01f);
    }
}

TEST_F(ArmedCraft, TheShipBoostsWhenTurningMoreThan50DegreesOneWayOnly) {
    auto* ship = craft<world::spaceShipBehav>({0.f, 0.f});
    ship->CancelInvoke();
    const float dt = eng::Time::fixedDeltaTime();
    const float mass = ship->rb->mass();
    struct Case {
        float heading;  // degrees from the ship's up axis, counter-clockwise
        float thrust;
        float keep;  // share of a sideways velocity kept
    };
    // The boost needs more than 50 degrees counter-clockwise: 40 is too little, and -60 is large
    // enough but the wrong way round.
    for (Case c : {Case{60.f, 5.f, 0.99f}, Case{-60.f, 1.f, 1.f}, Case{40.f, 1.f, 1.f}}) {
        SCOPED_TRACE(c.heading);
        const eng::Vec2 up = ship->strManag->structures[0]->transform().up();
        ship->dirShip = eng::Vec2::Rotate(up, c.heading);
        const eng::Vec2 start = eng::Vec2::Perpendicular(up) * -10.f;
        const eng::Vec2 v = oneStep(ship, start);
        EXPECT_NEAR(ship->DiffAngle, c.heading, 0.01f);
        const eng::Vec2 expected = start * c.keep + up * (c.thrust * 100.f * dt / mass);
        EXPECT_NEAR(v.x, expected.x, 0.05f);
        EXPECT_NEAR(v.y, expected.y, 0.05f);
    }
}

TEST_F(ArmedCraft, OnCourseTheShipDrawsANewHeadingHalfOfThemBackTowardTheMiddle) {
    for (float x : {10.f, -10.f}) {
        SCOPED_TRACE(x);
        auto* ship = craft<world::spaceShipBehav>({x, 0.f});
        ship->CancelInvoke();
        int inward = 0;
        const int n = 400;
        for (int i = 0; i < n; ++i) {
            // Pointing the heading along the ship's own up axis makes the error zero, so the next
            // step finds the ship on course and draws again.
            ship->dirShip = ship->strManag->structures[0]->transform().up();
            oneStep(ship);
            const eng::Vec2 d = ship->dirShip;
            ASSERT_LE(std::fabs(d.x), 1.f);
            ASSERT_LE(std::fabs(d.y), 1.f);
            // The product is negative when the heading points to the other side of x 0 from the
            // ship, that is, towards the middle.
            if (d.x * x < 0.f) ++inward;
        }
        // Half of the draws are sent inward and half of the free ones go inward by chance: 1/2 +
        // 1/4 = 3/4, or 300 of 400, with a usual spread of about 9.
        EXPECT_NEAR(inward, n * 3 / 4, 40);
        eng::Destroy(&ship->gameObject());
        steps(1);
    }
}

TEST_F(ArmedCraft, TheFirstBulletFliesFromTheNoseAtTheDrawnPeriodAndIsTakenBackAfterThreeSeconds) {
    auto* ship = craft<world::spaceShipBehav>({0.f, 0.f}, true, false);
    eng::RigidBody2D* b = ship->Bullet[0].get();
    eng::GameObject& go = b->gameObject();
    steps(1);
    EXPECT_EQ(go.transform().parent(), nullptr) << "the first bullet flies free";
    EXPECT_NE(ship->Bullet[1]->transform().parent(), nullptr);
    EXPECT_EQ(ship->Bullet[1]->gameObject().layer(), 8);
    const float period = ship->shotPeriod();
    EXPECT_GE(period, 3.f);
    EXPECT_LE(period, 8.f);
    const float dt = eng::Time::fixedDeltaTime();
    // Starts at 1 for the step already taken above.
    int waited = 1;
    while (!go.activeSelf() && waited < 100) {
        steps(1);
        ++waited;
    }
    EXPECT_GE(waited * dt, 0.01f);
    EXPECT_LE(waited * dt, 0.3f + 2.f * dt);
    const world::structure* p = ship->strManag->structures[0].get();
    ASSERT_TRUE(go.activeSelf());
    EXPECT_EQ(go.layer(), 2);
    EXPECT_FLOAT_EQ(b->mass(), 5.f);
    const eng::Vec2 expected = p->transform().position() + p->transform().up();
    // The bullet may have flown for a step before it is looked at, which at 12 units a second is a
    // fraction of a unit; hence the wide tolerance.
    EXPECT_NEAR(b->position().x, expected.x, 0.3f);
    EXPECT_NEAR(b->position().y, expected.y, 0.3f);
    EXPECT_NEAR(b->velocity().y, 12.f, 0.5f);
    EXPECT_FALSE(ship->Bullet[1]->gameObject().activeSelf()) << "only the first is launched";
    // Launched inside its own craft, it flies on through it.
    steps(10);
    EXPECT_TRUE(go.activeSelf());
    EXPECT_GT(b->position().y, expected.y + 1.f);
    const int toHide = static_cast<int>(std::lround(3.f / dt));
    // Ten steps have passed since the launch, so this stops 2 steps short of the 3 s and the next
    // 4 end 2 steps past it.
    steps(toHide - 12);
    EXPECT_TRUE(go.activeSelf());
    steps(4);
    EXPECT_FALSE(go.activeSelf());
    // The next shot comes one period after the first.
    const int toNext = static_cast<int>(std::lround(period / dt)) - toHide - 2;
    steps(toNext - 2);
    EXPECT_FALSE(go.activeSelf());
    steps(4);
    EXPECT_TRUE(go.activeSelf());
}

TEST_F(ArmedCraft, ASecondShotTakesTheFlyingBulletBackAndAnEmptyOrLostBulletFiresNothing) {
    auto* sub = craft<world::subMarineCont>({0.f, 0.f});
    sub->CancelInvoke();
    eng::RigidBody2D* b = sub->Bullet[0].get();
    sub->fireBullet();
    steps(20);
    ASSERT_TRUE(b->gameObject().activeSelf());
    const world::structure* p = sub->strManag->structures[0].get();
    sub->fireBullet();
    // No step has run since the second shot, so the bullet has to be back at the nose already: one
    // unit up from the first block.
    EXPECT_NEAR(b->position().y, (p->transform().position() + p->transform().up()).y, 0.05f);

    auto* empty = craft<world::subMarineCont>({20.f, 0.f}, false);
    empty->fireBullet();
    // With no bullets in the list, both calls must return without reading its first entry.
    empty->hideBullet();
    EXPECT_TRUE(empty->enabled());

    eng::Destroy(&b->gameObject());
    steps(1);
    // The list still has its entry here, but the bullet behind it is destroyed, so checking for an
    // empty list would not be enough.
    sub->fireBullet();
    sub->hideBullet();
    EXPECT_TRUE(sub->enabled());
}

TEST_F(ArmedCraft, ASplitOrALostSecondBlockOrTooFewBlocksEndsTheCraftForGood) {
    enum class How { split, second, tooFew };
    // A split is seen first by the physics step, which leaves the component on.
    for (How how : {How::split, How::second, How::tooFew}) {
        SCOPED_TRACE(static_cast<int>(how));
        auto* sub = craft<world::subMarineCont>({0.f, 30.f});
        world::structureManager* m = sub->strManag.get();
        ASSERT_TRUE(sub->IsInvoking());
        if (how == How::split) {
            // In a building 5 blocks wide and 3 high, 2, 7 and 12 are the middle column. Losing
            // them leaves two halves with nothing joining them.
            for (int i : {2, 7, 12}) block(m, i)->destroyPart({}, nullptr);
        } else if (how == How::second) {
            block(m, 1)->destroyPart({}, nullptr);
        } else {
            // Shortens the list itself and destroys no block, so the count is the only thing that
            // changes.
            m->bloc.resize(1);
        }
        steps(200);
        EXPECT_TRUE(sub->gaveUp());
        EXPECT_FALSE(sub->IsInvoking());
        // Giving up stops the timers in all three cases, but the component stays enabled only
        // after a split.
        EXPECT_EQ(sub->enabled(), how == How::split);
        eng::Destroy(&m->gameObject());
        steps(1);
    }
}

}  // namespace
