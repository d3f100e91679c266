// The sky and ground life of the maps: clouds blown apart and herded back into their area, grass
// that sways and leans away from bodies, flock agents that keep in bounds, dash off when startled
// and fly the same at any frame rate, and the boat's righting torque.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"
#include "world/GrassWind2D.h"
#include "world/boatBehav.h"
#include "world/cloud.h"
#include "world/flochAgent.h"
#include "world/flockCont.h"

namespace {

using eng::Vec2;

class AmbientLife : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Physics is installed on the engine before the gravity is set. With gravity at zero,
        // bodies stay where a test puts them unless something drives them.
        eng::physics::install(*engine);
        eng::Physics2D::setGravity({0.f, 0.f});
        // A fixed seed gives the same draws on each run, so phases, drifts and steering lots don't
        // make a test pass one time and fail the next.
        eng::Random::InitState(11);
    }
    // Rounds to the nearest whole step instead of cutting off, since a quotient such as 413.99998
    // would otherwise lose a step. With a step of 1/60 s, 6.9 s would be 414 steps.
    void seconds(float s) { steps(static_cast<int>(std::lround(s / eng::Time::fixedDeltaTime()))); }

    // A body moving at `velocity`, on `layer`, with `tag`.
    eng::Collider2D* body(Vec2 at, Vec2 velocity, const std::string& tag = "", int layer = 0) {
        eng::GameObject* go = eng::GameObject::Create("body");
        go->setTag(tag);
        go->setLayer(layer);
        go->transform().setPosition(at);
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        // A kinematic body keeps the velocity it was given, whatever touches it, so a trigger
        // handler reads exactly the numbers the test chose.
        rb->setBodyType(eng::BodyType2D::Kinematic);
        rb->setVelocity(velocity);
        return box;
    }
    static std::string fighterTag() { return std::string(body::BodySettings::FighterPartTag); }

    world::cloud* makeCloud(Vec2 lo = {-10.f, 20.f}, Vec2 hi = {10.f, 30.f}) {
        eng::GameObject* go = eng::GameObject::Create("cloud");
        auto* ps = go->AddComponent<eng::render::ParticleSystem>();
        // The rate of 5 serves as a mark: it still reads 5 on a cloud that was left alone and 0 on
        // one that was blown apart.
        ps->emission.rateOverTime = 5.f;
        auto* area = go->AddComponent<eng::CircleCollider2D>();
        area->setIsTrigger(true);
        auto* c = go->AddComponent<world::cloud>();
        // The fields are filled in after AddComponent, so nothing that runs inside that call can
        // use them. The tests take one step before they look at where the cloud is.
        c->minPos = lo;
        c->maxPos = hi;
        c->clouds = ps;
        c->cc = area;
        return c;
    }

    // The phase is already set when this returns; the sway test compares two tufts before any step
    // has run.
    world::GrassWind2D* tuft(Vec2 at) {
        eng::GameObject* go = eng::GameObject::Create("grass");
        go->transform().setPosition(at);
        return go->AddComponent<world::GrassWind2D>();
    }

    world::flockCont* flock() { return eng::GameObject::Create("flock")->AddComponent<world::flockCont>(); }
    world::flochAgent* agent(Vec2 at, float speed, float rotation = 0.f) {
        eng::GameObject* go = eng::GameObject::Create("bird");
        // The bird is kept inactive until its speed is set. Enabling is when it joins a flock and
        // takes its cruise speed from `speed`; on an active object that would happen inside
        // AddComponent, with the speed still unset.
        go->SetActive(false);
        go->transform().setPosition(at);
        go->transform().setRotation(rotation);
        auto* a = go->AddComponent<world::flochAgent>();
        a->speed = speed;
        go->SetActive(true);
        return a;
    }
};

// ---- Clouds --------------------------------------------------------------------------------------

TEST_F(AmbientLife, AFighterBlowsACloudApartWithItsClampedVelocityAndItNeverRefills) {
    world::cloud* c = makeCloud();
    steps(1);
    const Vec2 at = c->transform().position();
    EXPECT_TRUE(at.x >= -10.f && at.x <= 10.f && at.y >= 20.f && at.y <= 30.f) << "starts inside its area";

    // 30 is cut to 10, while -4 is within the limit and passes unchanged, so each component is
    // clamped by itself.
    c->OnTriggerEnter2D(body(at, {30.f, -4.f}, fighterTag()));
    EXPECT_TRUE(c->delay);
    EXPECT_TRUE(c->clouds->velocityOverLifetime.enabled);
    EXPECT_FLOAT_EQ(c->clouds->velocityOverLifetime.x.Evaluate(0.f, 0.f), 10.f);
    EXPECT_FLOAT_EQ(c->clouds->velocityOverLifetime.y.Evaluate(0.f, 0.f), -4.f);
    EXPECT_FLOAT_EQ(c->clouds->emission.rateOverTime.Evaluate(0.f, 0.f), 0.f);
    EXPECT_TRUE(c->clouds->noise.enabled);
    EXPECT_TRUE(c->clouds->sizeOverLifetime.enabled);
    EXPECT_FALSE(c->cc->enabled());

    // Further entries change nothing until the trigger is back.
    c->OnTriggerEnter2D(body(at, {-3.f, 2.f}, fighterTag()));
    EXPECT_FLOAT_EQ(c->clouds->velocityOverLifetime.x.Evaluate(0.f, 0.f), 10.f);
    seconds(6.9f);
    EXPECT_TRUE(c->delay) << "not back before 7 s";
    // 12.1 s after the blow in total. The trigger therefore comes back somewhere between 6.9 s and
    // 12.1 s, and the test pins it no closer than that.
    seconds(5.2f);
    EXPECT_FALSE(c->delay);
    EXPECT_TRUE(c->cc->enabled());
    EXPECT_FLOAT_EQ(c->clouds->emission.rateOverTime.Evaluate(0.f, 0.f), 0.f) << "a blown cloud does not refill";
    EXPECT_TRUE(c->clouds->noise.enabled);

    // No tag this time, so the layer alone qualifies it. Both components are over the limit: (-30,
    // 25) becomes (-10, 10).
    c->OnTriggerEnter2D(body(at, {-30.f, 25.f}, "", world::cloud::BlowLayer));
    EXPECT_TRUE(c->delay) << "a thrown thing blows it again";
    EXPECT_FLOAT_EQ(c->clouds->velocityOverLifetime.x.Evaluate(0.f, 0.f), -10.f);
    EXPECT_FLOAT_EQ(c->clouds->velocityOverLifetime.y.Evaluate(0.f, 0.f), 10.f);
}

TEST_F(AmbientLife, OnlyFightersAndThrownThingsBlowACloud) {
    world::cloud* c = makeCloud();
    steps(1);
    // Both bodies move at 30, fast enough to show a clear effect, so only their tag and layer can
    // be the reason that nothing happens.
    c->OnTriggerEnter2D(body({}, {30.f, 0.f}, "", 0));
    c->OnTriggerEnter2D(body({}, {30.f, 0.f}, std::string(body::BodySettings::GroundTag), 8));
    EXPECT_FALSE(c->delay);
    EXPECT_TRUE(c->cc->enabled());
    EXPECT_FLOAT_EQ(c->clouds->emission.rateOverTime.Evaluate(0.f, 0.f), 5.f);
}

TEST_F(AmbientLife, ACloudOutsideItsAreaDriftsBackAtExactlyTheReturnSpeeds) {
    struct Case {
        Vec2 from;
        Vec2 drift;
        Vec2 back;
    };
    // The area spans -10 to 10 across and 20 to 30 up. Each start is outside on both axes and
    // drifts further out, so both signs of the velocity have to flip.
    const Case cases[] = {
        {{14.f, 35.f}, {1.7f, 0.4f}, {-1.f, -0.2f}},   // beyond both maxima
        {{-14.f, 12.f}, {-1.9f, -0.5f}, {1.f, 0.2f}},  // below both minima
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.from.x);
        world::cloud* c = makeCloud();
        steps(1);
        c->transform().setPosition(k.from);
        c->vel = k.drift;
        // From x 14, a second of drift at 1.7 reaches 15.7 at most, and a second back at 1 leaves
        // the cloud at 14.7. It is still outside throughout the second measurement, so its speed
        // stays constant there.
        seconds(1.f);  // at least one area check
        // The return speed replaces the old drift outright; a blend of the two would miss these
        // exact values.
        EXPECT_FLOAT_EQ(c->vel.x, k.back.x);
        EXPECT_FLOAT_EQ(c->vel.y, k.back.y);
        const Vec2 before = c->transform().position();
        seconds(1.f);
        const Vec2 moved = c->transform().position() - before;
        EXPECT_NEAR(moved.x, k.back.x, 1e-3f);
        EXPECT_NEAR(moved.y, k.back.y, 1e-3f);
        eng::Destroy(&c->gameObject());
    }
}

// ---- Grass ---------------------------------------------------------------------------------------

TEST_F(AmbientLife, GrassSwaysWithItsOwnPhase) {
    world::GrassWind2D* a = tuft({0.f, 0.f});
    world::GrassWind2D* b = tuft({1.f, 0.f});
    EXPECT_NE(a->phase, b->phase);
    EXPECT_GE(a->phase, 0.f);
    // 6.2832 is a full turn in radians, rounded up, so a phase lies between none and
    // `phaseVariation` turns.
    EXPECT_LE(a->phase, a->phaseVariation * 6.2832f);
    // The counts add up: the samples fall after 10, 47 and 127 steps.
    for (int frame : {10, 37, 80}) {
        steps(frame);
        const float expected = a->windAngle * std::sin(a->phase + eng::Time::time() * a->windSpeed);
        // Compared as a difference of angles, because a stored rotation of 359 degrees and an
        // expected -1 are the same lean.
        EXPECT_NEAR(eng::Mathf::DeltaAngle(expected, a->transform().localRotation()), 0.f, 1e-3f) << frame;
    }
}

TEST_F(AmbientLife, GrassLeansAwayUntilTheLastBodyHasLeft) {
    world::GrassWind2D* g = tuft({0.f, 0.f});
    // With the wind's swing at zero, the rotation holds nothing but the lean, and can be compared
    // with `bendAngle` directly.
    g->windAngle = 0.f;
    eng::Collider2D* left = body({-0.5f, 0.f}, {});
    eng::Collider2D* alsoLeft = body({-0.3f, 0.f}, {});
    g->OnTriggerEnter2D(left);
    g->OnTriggerEnter2D(alsoLeft);
    EXPECT_EQ(g->insideCount, 2);
    EXPECT_FLOAT_EQ(g->targetBend, -g->bendAngle) << "a body on its left leans it right, clockwise";
    // The lean eases towards `targetBend` instead of jumping there; a second is enough to come
    // within 0.01 degrees.
    seconds(1.f);
    EXPECT_NEAR(eng::Mathf::DeltaAngle(0.f, g->transform().localRotation()), -g->bendAngle, 0.01f);
    g->OnTriggerExit2D(left);
    seconds(1.f);
    EXPECT_NEAR(eng::Mathf::DeltaAngle(0.f, g->transform().localRotation()), -g->bendAngle, 0.01f) << "one still inside";
    g->OnTriggerExit2D(alsoLeft);
    seconds(1.f);
    EXPECT_NEAR(eng::Mathf::DeltaAngle(0.f, g->transform().localRotation()), 0.f, 0.01f) << "upright once both have left";

    // The count must stop at 0. If it went to -1, the next entry would bring it only to 0 and the
    // tuft would count as empty with a body inside it.
    g->OnTriggerExit2D(left);
    EXPECT_EQ(g->insideCount, 0) << "an exit without an entry";
    g->OnTriggerEnter2D(body({0.8f, 0.f}, {}));
    EXPECT_EQ(g->insideCount, 1);
    EXPECT_FLOAT_EQ(g->targetBend, g->bendAngle) << "a body on its right leans it left";
    // With no sideways offset there is no side to lean away from, so the previous target stays.
    // Calling `bendAway` directly leaves `insideCount` alone.
    g->bendAway(body({0.f, 3.f}, {}));
    EXPECT_FLOAT_EQ(g->targetBend, g->bendAngle) << "a body right above it leaves the lean";
}

TEST_F(AmbientLife, GrassIgnoresBodiesOutsideItsLayers) {
    world::GrassWind2D* g = tuft({0.f, 0.f});
    // Only bit 6 is set: the body on layer 8 must be turned away before it is counted, and the one
    // on layer 6 let through.
    g->interactionLayers = eng::LayerMask::Bit(6);
    g->OnTriggerEnter2D(body({-0.5f, 0.f}, {}, "", 8));
    EXPECT_EQ(g->insideCount, 0);
    EXPECT_FLOAT_EQ(g->targetBend, 0.f);
    g->OnTriggerEnter2D(body({-0.5f, 0.f}, {}, "", 6));
    EXPECT_EQ(g->insideCount, 1);
}

// ---- Flocks --------------------------------------------------------------------------------------

TEST_F(AmbientLife, ALoneAgentOnlyKeepsInBoundsSlowsAndMoves) {
    struct Case {
        Vec2 at;
        float heading;  // the z angle it turns to
    };
    // The first bound that matches wins.
    const Case cases[] = {{{106.f, 120.f}, 90.f}, {{-106.f, -10.f}, -90.f}, {{0.f, 117.f}, 180.f}, {{0.f, -7.f}, 0.f}, {{0.f, 50.f}, 33.f}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.heading);
        world::flockCont* f = flock();
        world::flochAgent* a = agent(k.at, 3.f, 33.f);
        // Created at 3 and raised to 6 afterwards, so the cruise speed stays 3 and the agent has
        // speed to lose.
        a->speed = 6.f;
        a->behav();
        EXPECT_NEAR(eng::Mathf::DeltaAngle(a->transform().rotation(), k.heading), 0.f, 1e-3f) << "no neighbour turns it";
        EXPECT_FLOAT_EQ(a->speed, 6.f * 0.98f);
        const Vec2 moved = a->transform().position() - k.at;
        // The agent turns and slows before it moves: it covers 6 * 0.98 / 60 = 0.098 units along
        // its new heading.
        const Vec2 expected = a->transform().up() * (6.f * 0.98f / 60.f);
        EXPECT_NEAR(moved.x, expected.x, 1e-4f);
        EXPECT_NEAR(moved.y, expected.y, 1e-4f);
        eng::Destroy(&f->gameObject());
        eng::Destroy(&a->gameObject());
        steps(1);
    }
}

TEST_F(AmbientLife, AStartledAgentDashesAlongTheIntruderAndSlowsBackToCruise) {
    flock();
    world::flochAgent* a = agent({0.f, 50.f}, 2.f);
    EXPECT_FLOAT_EQ(a->baseSpeed, 2.f);
    a->OnTriggerEnter2D(body({0.f, 50.f}, {0.f, -3.f}, fighterTag()));
    EXPECT_FLOAT_EQ(a->speed, 16.f);
    EXPECT_NEAR(a->transform().up().y, -1.f, 1e-5f) << "heads along the intruder's velocity";
    a->behav();
    EXPECT_FLOAT_EQ(a->speed, 16.f * 0.98f);
    // From 16 it takes 103 updates at 0.98 each to come down to 2, so 200 leave plenty over to
    // show that the slowing stops.
    for (int i = 0; i < 200; ++i) a->behav();
    EXPECT_LE(a->speed, 2.f);
    // The last cut happens while the speed is still above 2, so it can't end below 2 * 0.98 =
    // 1.96.
    EXPECT_GT(a->speed, 2.f * 0.98f) << "stops slowing at cruise speed";

    // A slow plain body does not startle it; a fast one does.
    world::flochAgent* b = agent({0.f, 40.f}, 2.f);
    // The limit lies between these two: (2, 1) has a squared speed of 5, and (2, 1.01) one of
    // about 5.02.
    b->OnTriggerEnter2D(body({0.f, 40.f}, {2.f, 1.f}));
    EXPECT_FLOAT_EQ(b->speed, 2.f);
    b->OnTriggerEnter2D(body({0.f, 40.f}, {2.f, 1.01f}));
    EXPECT_FLOAT_EQ(b->speed, 16.f);
}

TEST_F(AmbientLife, AnAgentShiesFromACloseNeighbourAndTurnsToOneFurtherOff) {
    struct Case {
        float dx;   // the neighbour sits this far to its right (squared: inside 20 is too close)
        bool away;  // it turns away from the neighbour, else towards it
    };
    // 3 squared is 9, inside 20; 5.5 squared is 30.25, outside it. Both sides are tried, so a turn
    // with a fixed direction would fail.
    const Case cases[] = {{3.f, true}, {-3.f, true}, {5.5f, false}, {-5.5f, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dx);
        world::flockCont* f = flock();
        // At 0.1 the agent covers about 0.03 units in 20 updates, so the gap to the neighbour
        // stays practically as set.
        world::flochAgent* a = agent({0.f, 50.f}, 0.1f);
        world::flochAgent* o = agent({k.dx, 50.f}, 0.1f);
        // Its steering draws lots; it turns on the first update that acts.
        for (int i = 0; i < 20 && a->transform().rotation() == 0.f; ++i) a->behav();
        const float turned = eng::Mathf::DeltaAngle(0.f, a->transform().rotation());
        // Heading up, away from a neighbour on the right is counter-clockwise.
        const float sign = (k.away ? 1.f : -1.f) * (k.dx > 0.f ? 1.f : -1.f);
        EXPECT_GT(turned * sign, 10.f) << "turned " << turned;
        eng::Destroy(&f->gameObject());
        eng::Destroy(&a->gameObject());
        eng::Destroy(&o->gameObject());
        steps(1);
    }
}

TEST_F(AmbientLife, AFlockWheelsAsALooseGroupWithoutKnottingOrScattering) {
    world::flockCont* f = flock();
    const Vec2 centre{0.f, 50.f};
    for (int i = 0; i < 12; ++i) {
        // Turning by 137.5 degrees from bird to bird, with a distance that grows as a square root,
        // spreads them evenly. They start 0.6 to 2.9 units out, squashed to half height, with no
        // two in the same spot.
        const float a = 2.39996f * static_cast<float>(i);
        const float d = 3.f * std::sqrt((static_cast<float>(i) + 0.5f) / 12.f);
        agent(centre + Vec2{std::cos(a) * d, std::sin(a) * d * 0.5f}, 2.f * (0.9f + 0.2f * std::fabs(std::sin(a))),
              -90.f + 8.f * std::sin(a));
    }
    const auto& birds = f->flochAgentList;
    for (int sample = 0; sample < 8; ++sample) {
        seconds(5.f);
        SCOPED_TRACE(sample);
        float nearestSum = 0.f, farthest = 0.f;
        for (const auto& b : birds) {
            float nearest = 1e9f;
            for (const auto& c : birds) {
                // Without this a bird would be its own nearest neighbour at distance 0.
                if (b.get() == c.get()) continue;
                const float d = (c->transform().position() - b->transform().position()).magnitude();
                nearest = std::min(nearest, d);
                farthest = std::max(farthest, d);
            }
            nearestSum += nearest;
        }
        // The mean is tested, not the smallest gap, so two birds may pass close to each other as
        // long as the flock as a whole doesn't bunch up.
        const float meanNearest = nearestSum / static_cast<float>(birds.size());
        EXPECT_GT(meanNearest, 0.6f) << "the birds keep their distance (birds are half a unit across)";
        EXPECT_LT(farthest, 30.f) << "and still fly as one flock";
    }
}

TEST_F(AmbientLife, EachAgentIsInTheFlockOnceWhileItLives) {
    world::flockCont* f = flock();
    world::flochAgent* a = agent({0.f, 0.f}, 1.f);
    world::flochAgent* b = agent({5.f, 0.f}, 1.f);
    ASSERT_EQ(f->flochAgentList.size(), 2u);
    a->gameObject().SetActive(false);
    a->gameObject().SetActive(true);
    // An extra enable with no disable before it: joining has to check for an agent that is already
    // listed, not rely on enables and disables coming in pairs.
    a->OnEnable();
    ASSERT_EQ(f->flochAgentList.size(), 2u) << "enabled again, still once";
    eng::Destroy(&b->gameObject());
    steps(1);
    ASSERT_EQ(f->flochAgentList.size(), 1u) << "a destroyed agent leaves the flock";
    EXPECT_EQ(f->flochAgentList[0].get(), a);
    seconds(1.f);  // the flock's updates run on without it
}

TEST_F(AmbientLife, AnAgentWithNoFlockInTheSceneIsLeftAlone) {
    world::flochAgent* a = agent({0.f, 0.f}, 1.f);
    // The speed was set to 1, yet the cruise speed stays 0: without a flock, the set-up on
    // enabling isn't carried out. Nor do flocks made later pick this agent up, as the list of one
    // below shows.
    EXPECT_FLOAT_EQ(a->baseSpeed, 0.f);
    world::flockCont* first = flock();
    world::flockCont* last = flock();
    world::flochAgent* b = agent({0.f, 0.f}, 1.f);
    EXPECT_TRUE(first->flochAgentList.empty());
    ASSERT_EQ(last->flochAgentList.size(), 1u) << "agents join the last flock made";
    EXPECT_EQ(last->flochAgentList[0].get(), b);
}

TEST_F(AmbientLife, AnUpdateMovesTheSameDistanceAtThirtyAndAtSixtyFramesASecond) {
    float distance[2] = {};
    int k = 0;
    for (float dt : {1.f / 30.f, 1.f / 60.f}) {
        world::flockCont* f = flock();
        world::flochAgent* a = agent({0.f, 50.f}, 3.f);
        const Vec2 from = a->transform().position();
        // The agent need not move in the first frame, so frames run until its position changes,
        // for 60 at most. That measures a single update, whatever the frame length.
        for (int i = 0; i < 60 && a->transform().position() == from; ++i) engine->runFrames(1, dt);
        distance[k++] = (a->transform().position() - from).magnitude();
        eng::Destroy(&f->gameObject());
        eng::Destroy(&a->gameObject());
        engine->runFrames(1, dt);
    }
    // 3 is the cruise speed, so nothing is lost to slowing, and one update covers 3 / 60 = 0.05
    // units at either frame rate.
    EXPECT_NEAR(distance[0], 3.f / 60.f, 1e-5f);
    EXPECT_NEAR(distance[1], 3.f / 60.f, 1e-5f);
}

// ---- Boat ----------------------------------------------------------------------------------------

TEST_F(AmbientLife, TheBoatsTorquePullsItBackUpright) {
    eng::GameObject* go = eng::GameObject::Create("boat");
    go->AddComponent<eng::BoxCollider2D>()->setSize({3.f, 0.8f});
    auto* rb = go->AddComponent<eng::RigidBody2D>();
    rb->setMass(10.f);
    auto* boat = go->AddComponent<world::boatBehav>();
    boat->rb = rb;
    // The torque grows in proportion to the tilt and opposes it, at -49 for each degree: 10 gives
    // -490, and -30 gives 1470.
    EXPECT_FLOAT_EQ(boat->rightingTorque(10.f), -490.f);
    EXPECT_FLOAT_EQ(boat->rightingTorque(-30.f), 1470.f);
    EXPECT_FLOAT_EQ(boat->rightingTorque(0.f), 0.f);
    go->transform().setRotation(10.f);
    steps(3);
    EXPECT_LT(rb->angularVelocity(), 0.f) << "a tilt to the left turns it back clockwise";
}

}  // namespace
