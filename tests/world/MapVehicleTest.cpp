// Map vehicles: how each kind drives (by force in its own frame, or the saucer by velocity),
// when it waits, and how it gives up for good once its building splits or a fighter holds it;
// the tram's track ends and coupling; the saucer's turning lines and its carried laser.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "BuildingFixture.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "support/StubFighter.h"
#include "world/OvniBehav.h"
#include "world/helicoBehav.h"
#include "world/rbCarBehavior.h"
#include "world/trainrbBehav.h"

namespace {

using buildingtest::BuildingSpec;
using buildingtest::BuildingTest;

// Selects the vehicle class in make(). The numeric value also appears in a test's trace: 0 heli, 1
// car, 2 train, 3 saucer.
enum class Kind { heli, car, train, saucer };

// Builds each vehicle on top of a building from BuildingTest, so its body and its blocks come from
// the structure manager. The helpers leave gravity and mass neutral, which lets the tests read a
// drive straight from the change in velocity.
class MapVehicle : public BuildingTest {
protected:
    void SetUp() override {
        BuildingTest::SetUp();
        // Seeded after the base set-up and before any vehicle exists, so the random drives, turns
        // and starts repeat from run to run.
        eng::Random::InitState(11);
    }

    // A 5 x 3 vehicle of mass 1 centred at `at`, ready; its probe sees the ground layer 3 units down.
    template <class T>
    T* vehicle(eng::Vec2 at, eng::Vec2 drive = {4.f, 0.f}) {
        // Everything is set before the first step runs, because the manager and the vehicle
        // initialise during the loop below. With mass 1 and gravity 0, an acceleration equals the
        // force behind it.
        BuildingSpec spec;
        spec.at = at;
        world::structureManager* m = building(spec);
        auto data = std::make_shared<world::structureData>();
        data->rbMass = 1.f;
        data->gravity = 0.f;
        data->canBeGrabbed = true;
        m->structData = data;
        T* v = m->gameObject().AddComponent<T>();
        v->strManag = m;
        v->vel = drive;
        v->layerCheck = eng::LayerMask::Bit(0);
        v->distRay = 3.f;
        // Stops as soon as both the manager and the vehicle are done, with 200 steps as the limit
        // so that a vehicle that never initialises fails instead of hanging.
        for (int i = 0; i < 200 && !(m->ready && v->init); ++i) steps(1);
        EXPECT_TRUE(v->init);
        return v;
    }

    // Ground with its top `gap` below the foot of a vehicle centred at `at`.
    void groundUnder(eng::Vec2 at, float gap = 0.3f) {
        // 1.5 is half the vehicle's height and 0.5 half the slab's. For a vehicle at y = 5 with a
        // gap of 0.3 the slab's centre is at 2.7 and its top at 3.2, below a foot at 3.5.
        eng::GameObject* g = eng::GameObject::Create("ground");
        g->transform().setPosition({at.x, at.y - 1.5f - gap - 0.5f});
        g->AddComponent<eng::BoxCollider2D>()->setSize({40.f, 1.f});
    }

    // The velocity one step adds to the vehicle's body (from rest).
    eng::Vec2 oneStep(world::mapVehicle* v) {
        // Clearing both velocities first means that what remains after the step is acceleration
        // times the step length; the division gives the acceleration back. A drive of 4 on mass 1
        // therefore reads as 4.
        eng::RigidBody2D* rb = v->rb.get();
        rb->setVelocity({});
        rb->setAngularVelocity(0.f);
        steps(1);
        return rb->velocity() / eng::Time::fixedDeltaTime();
    }

    // Splits the building in two: its middle column goes.
    void split(world::mapVehicle* v) {
        // Blocks are numbered row by row, five to a row, so 2, 7 and 12 are the middle of each
        // row. Removing them leaves two halves of six blocks with nothing joining them.
        for (int i : {2, 7, 12}) block(v->strManag.get(), i)->destroyPart({}, nullptr);
        steps(2);
        ASSERT_EQ(v->pieceCount(), 2);
    }

    testing_support::StubFighter* holder() {
        return eng::GameObject::Create("holder")->AddComponent<testing_support::StubFighter>();
    }

    // Turns a runtime kind into the template argument vehicle() needs. Every kind gets the default
    // drive of 4 to the right.
    world::mapVehicle* make(Kind k, eng::Vec2 at) {
        switch (k) {
            case Kind::heli: return vehicle<world::helicoBehav>(at);
            case Kind::car: return vehicle<world::rbCarBehavior>(at);
            case Kind::train: return vehicle<world::trainrbBehav>(at);
            case Kind::saucer: return vehicle<world::OvniBehav>(at);
        }
        // Reached only by a value outside the four enumerators.
        return nullptr;
    }
};

TEST_F(MapVehicle, TheHelicopterLiftsAtRandomInTheAirFullyNearTheGroundAndNotAboveItsCeiling) {
    auto* air = vehicle<world::helicoBehav>({0.f, 20.f});
    // Both start outside the 1 to 30 range checked below, so the first sample replaces them.
    float lowest = 99.f, highest = -99.f;
    for (int i = 0; i < 40; ++i) {
        const eng::Vec2 a = oneStep(air);
        EXPECT_GE(a.y, 1.f - 1e-3f);
        EXPECT_LE(a.y, 30.f + 1e-3f);
        EXPECT_LE(std::fabs(a.x), 20.f + 1e-3f);
        lowest = std::min(lowest, a.y);
        highest = std::max(highest, a.y);
    }
    EXPECT_GT(highest - lowest, 5.f) << "a new drive every step";

    // The ground comes first because nearGround is read as soon as the vehicle is ready. The slab
    // spans x from 10 to 50, so it does not reach under the helicopter at x = 0.
    groundUnder({30.f, 5.f});
    auto* low = vehicle<world::helicoBehav>({30.f, 5.f});
    ASSERT_TRUE(low->nearGround);
    EXPECT_NEAR(oneStep(low).y, 30.f, 1e-3f);

    // Above the ceiling the lift must be nil, not merely reduced; the sideways drive is not
    // restricted here.
    auto* high = vehicle<world::helicoBehav>({-30.f, 46.f});
    EXPECT_NEAR(oneStep(high).y, 0.f, 1e-4f);
}

TEST_F(MapVehicle, CarsAndTrainsDriveOnlyOnTheGround) {
    for (Kind k : {Kind::car, Kind::train}) {
        SCOPED_TRACE(k == Kind::car ? "car" : "train");
        // Its foot is at 8.5 and the slab added later has its top at -11.8, far beyond the probe's
        // 3 units.
        world::mapVehicle* air = make(k, {0.f, 10.f});
        EXPECT_EQ(oneStep(air), eng::Vec2());
        groundUnder({0.f, -10.f});
        world::mapVehicle* ground = make(k, {0.f, -10.f});
        const eng::Vec2 a = oneStep(ground);
        EXPECT_NEAR(a.x, 4.f, 1e-3f);
        EXPECT_NEAR(a.y, 0.f, 1e-3f);
        // The slab stays behind, but the second pass puts its own at the same place, so the ground
        // height is unchanged.
        eng::Destroy(&air->gameObject());
        eng::Destroy(&ground->gameObject());
        steps(1);
    }
}

TEST_F(MapVehicle, AStuckCarTurnsRoundAboutOnceInFiveHundredSteps) {
    auto* car = vehicle<world::rbCarBehavior>({0.f, 10.f});
    eng::RigidBody2D& body = *car->rb;
    body.setVelocity({});
    eng::Vec2 drive{4.f, 0.f};
    int turns = 0;
    // No engine step runs in this loop, so the body stays at rest and every call sees a stuck car.
    for (int i = 0; i < 50000; ++i) {
        const eng::Vec2 before = drive;
        world::rbCarBehavior::maybeReverse(drive, body);
        if (drive != before) ++turns;
    }
    // 50000 calls at 1 in 500 give 100 turns on average, with a standard deviation near 10; the
    // tolerance of 35 is about three and a half of those.
    EXPECT_NEAR(turns, 100, 35);
    body.setVelocity({1.f, 0.f});
    for (int i = 0; i < 5000; ++i) world::rbCarBehavior::maybeReverse(drive, body);
    EXPECT_EQ(std::fabs(drive.x), 4.f);
}

TEST_F(MapVehicle, AVehicleGivesUpForGoodWhenHeldForOneStepOrSplit) {
    struct Case {
        Kind kind;
        bool held;  // else split
        // Held, the helicopter, car and train switch off; a split seen by the step first leaves
        // them on with a step that does nothing.
        bool staysEnabled;
    };
    for (Case c : {Case{Kind::heli, true, false}, Case{Kind::car, true, false}, Case{Kind::train, true, false},
                   Case{Kind::saucer, true, true}, Case{Kind::heli, false, true}, Case{Kind::car, false, true},
                   Case{Kind::train, false, true}, Case{Kind::saucer, false, true}}) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << (c.held ? " held" : " split"));
        // Cars and trains drive only on the ground, so without it their staying at rest at the end
        // would prove nothing.
        groundUnder({0.f, 10.f});
        world::mapVehicle* v = make(c.kind, {0.f, 10.f});
        // Confirms that a repeating call is pending beforehand, so its absence later shows that
        // giving up cancelled it.
        ASSERT_TRUE(v->IsInvoking());
        world::structure* first = v->strManag->structures[0].get();
        if (c.held) {
            testing_support::StubFighter* f = holder();
            // The hold lasts one step and is then released. The ten steps that follow run unheld,
            // so a vehicle that merely paused would have resumed by then.
            first->addOwner(f);
            steps(1);
            first->removeOwner(f);
        } else {
            split(v);
        }
        steps(10);
        EXPECT_TRUE(v->gaveUp());
        EXPECT_FALSE(v->IsInvoking());
        EXPECT_EQ(v->enabled(), c.staysEnabled);
        // No drive any more: every piece stays at rest.
        for (const auto& s : v->strManag->structures) s->rb->setVelocity({});
        steps(5);
        for (const auto& s : v->strManag->structures) EXPECT_LT(s->rb->velocity().magnitude(), 1e-3f);
        eng::Destroy(&v->gameObject());
        steps(1);
    }
}

TEST_F(MapVehicle, TheTramDrivesBackInwardBeyondEitherEndOfItsTrack) {
    struct Case {
        float x;
        float drive;
        float expected;
    };
    // Beyond an end the sign of the drive is forced inward whatever it was: at 22 both 3 and -3
    // become -3, at -22 both become 3. At 10, inside the track, the drive is kept.
    for (Case c : {Case{22.f, 3.f, -3.f}, Case{22.f, -3.f, -3.f}, Case{-22.f, 3.f, 3.f}, Case{-22.f, -3.f, 3.f},
                   Case{10.f, 3.f, 3.f}}) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.drive);
        groundUnder({c.x, -20.f});
        auto* t = vehicle<world::trainrbBehav>({c.x, -20.f}, {c.drive, 0.f});
        EXPECT_NEAR(oneStep(t).x, c.expected, 1e-3f);
        eng::Destroy(&t->gameObject());
        steps(1);
    }
}

TEST_F(MapVehicle, TheCouplingHoldsTheNextCarAndGoesSlackWhenThatCarBreaksUp) {
    struct Case {
        const char* what;
        std::vector<int> broken;  // blocks of the car in front that break off
        bool slack;
    };
    // The last case leaves only block 7, the centre one. The front car is then still a single
    // piece, so the coupling has to react to more than a split.
    for (const Case& c : {Case{"intact", {}, false}, Case{"split", {2, 7, 12}, true},
                          Case{"one block left", {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}, true}}) {
        SCOPED_TRACE(c.what);
        BuildingSpec spec;
        spec.at = {0.f, 30.f};
        world::structureManager* front = readyBuilding(spec);
        BuildingSpec back;
        // The cars are 5.12 apart, so the anchor at -2.56 in the rear car's frame lies midway
        // between their centres.
        back.at = {5.12f, 30.f};
        world::structureManager* m = building(back);
        auto* t = m->gameObject().AddComponent<world::trainrbBehav>();
        t->strManag = m;
        t->stConnected = front;
        for (int i = 0; i < 200 && !t->init; ++i) steps(1);
        ASSERT_TRUE(t->connected);
        eng::HingeJoint2D* hj = t->hj.get();
        ASSERT_TRUE(hj);
        EXPECT_EQ(hj->anchor(), (eng::Vec2{-2.56f, 0.f}));
        EXPECT_EQ(hj->breakForce(), 15000.f);
        EXPECT_EQ(hj->breakTorque(), 15000.f);
        EXPECT_EQ(hj->connectedBody(), front->structures[0]->rb.get());
        for (int i : c.broken) block(front, i)->destroyPart({}, nullptr);
        steps(3);
        // Slack means the joint is still there but disabled, which is why it can be queried after
        // the break-up.
        EXPECT_EQ(!hj->enabled(), c.slack);
        eng::Destroy(&front->gameObject());
        eng::Destroy(&m->gameObject());
        steps(1);
    }
}

TEST_F(MapVehicle, ACoupledCarWithNothingInFrontMakesNoCoupling) {
    world::structureManager* empty = building({.at = {0.f, 60.f}});
    // Switched off before any step has run, so there is no piece to couple to. The car must still
    // finish its initialisation.
    empty->setEnabled(false);
    world::structureManager* m = building({.at = {6.f, 60.f}});
    auto* t = m->gameObject().AddComponent<world::trainrbBehav>();
    t->strManag = m;
    t->stConnected = empty;
    for (int i = 0; i < 100 && !t->init; ++i) steps(1);
    ASSERT_TRUE(t->init);
    EXPECT_FALSE(t->connected);
    EXPECT_FALSE(t->hj);
}

TEST_F(MapVehicle, TheSaucerStartsHighHeadsInTurnsBackBeyondItsLinesAndCarriesItsLaser) {
    // Built by hand rather than through vehicle(), because the laser has to be attached before the
    // first step.
    eng::GameObject* laser = eng::GameObject::Create("laser");
    BuildingSpec spec;
    spec.at = {30.f, 0.f};
    world::structureManager* m = building(spec);
    auto data = std::make_shared<world::structureData>();
    data->gravity = 0.f;
    data->rbMass = 1.f;
    m->structData = data;
    auto* s = m->gameObject().AddComponent<world::OvniBehav>();
    s->strManag = m;
    s->laserAttached = laser;
    for (int i = 0; i < 100 && !s->init; ++i) steps(1);
    ASSERT_TRUE(s->init);
    eng::RigidBody2D* rb = s->rb.get();
    const eng::Vec2 start = rb->position();
    EXPECT_EQ(std::fabs(start.x), 30.f);
    EXPECT_GE(start.y, 14.f);
    EXPECT_LE(start.y, 25.f);
    // A negative product means opposite signs: from x = 30 the saucer heads left, from -30 right.
    EXPECT_LT(s->vel.x * start.x, 0.f) << "toward the middle";
    for (int i = 0; i < 200 && !m->ready; ++i) steps(1);

    rb->setPosition({56.f, 20.f});
    steps(1);
    EXPECT_GE(rb->velocity().x, -20.f);
    EXPECT_LE(rb->velocity().x, 0.f);
    const float turned = s->vel.x;
    // Back between the lines, the speed moves toward SPEED_SET by 0.1 a step instead of jumping.
    // From -5 with a target of 8, for example, the next value would be -4.9.
    rb->setPosition({50.f, 20.f});
    steps(1);
    EXPECT_NEAR(std::fabs(s->vel.x - turned), 0.1f, 1e-4f);
    EXPECT_EQ(s->vel.x - turned > 0.f, s->SPEED_SET > turned);
    // Each step starts by bringing the laser to where the body stands.
    const eng::Vec2 stood = rb->transform().position();
    steps(1);
    EXPECT_EQ(laser->transform().position(), stood);

    // A split hides the laser, while the saucer itself stays enabled with nothing left to drive.
    split(s);
    steps(1);
    EXPECT_FALSE(laser->activeSelf());
    EXPECT_TRUE(s->enabled());
}

}  // namespace
