// The hazard laser: its cycle (sweep, aim, fire and the turn back of the next sweep), what its
// beam pushes, reflects off or stops at, the bound on segments its lines set, a clash cutting a
// segment, and its record in the beam registry exactly while it fires.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "core/laserData.h"
#include "core/laserManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "world/SpaceLaser.h"

namespace {

// The curve in emitter() is a constant 1, so a plain hit pushes with exactly this force, and the
// other expected pushes are this value times MirrorPush or ClashShare.
constexpr float kPush = 10.f;
const std::string kStriking(body::BodySettings::DamageTag);
const std::string kDeflector(body::BodySettings::DeflectorTag);

// Sets up an emitter, loose targets and the registry for the beams. Tests work in one of two ways:
// trace() makes a single beam by hand while the emitter is still charging, or steps() lets the
// emitter run its own cycle. Gravity is not switched off here, so the bodies that have to stay put
// get a gravity scale of zero or are static.
class HazardLaser : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        core::PhysicsLayers::apply(*engine);
        // The direction of the next sweep is drawn at random; a fixed seed gives every run of the
        // tests the same draws.
        eng::Random::InitState(5);
        // The registry is created before any emitter, and the tests read its list to see when a
        // firing record goes in and out.
        registry = eng::GameObject::Create("laserManager")->AddComponent<core::laserManager>();
    }

    // An emitter at the origin aiming straight down, with lines of `n` points.
    world::SpaceLaser* emitter(int n = 6, bool charging = true) {
        eng::GameObject* go = eng::GameObject::Create("emitter");
        go->setLayer(core::PhysicsLayers::DroppedWeapon);
        auto* body = go->AddComponent<eng::RigidBody2D>();
        body->setGravityScale(0.f);
        body->setMass(1.f);
        auto* laser = go->AddComponent<world::SpaceLaser>();
        laser->rb = body;
        laser->laserLine = line("laserLine", n);
        laser->laserLine2 = line("laserLine2", n);
        eng::GameObject* impact = eng::GameObject::Create("impact");
        impact->setLayer(core::PhysicsLayers::DroppedWeapon);
        auto* circle = impact->AddComponent<eng::CircleCollider2D>();
        circle->setRadius(0.3f);
        laser->explosion = impact;
        laser->explosionCl = circle;
        impact->SetActive(false);
        eng::GameObject* glow = eng::GameObject::Create("glow", &go->transform());
        laser->spIndic = glow->AddComponent<eng::render::SpriteRenderer>();
        laser->charge = eng::GameObject::Create("bar", &go->transform());
        // Both masks leave out the layer that the emitter and the impact object are on. The impact
        // has a collider and is placed at the end of the beam, so otherwise the next trace could
        // stop at it.
        laser->layerLaser = laser->layerLaserMirror = ~(1u << core::PhysicsLayers::DroppedWeapon);
        laser->forceGraf = eng::render::AnimationCurve::Constant(0.f, 1.f, 1.f);
        laser->pushforceMax = kPush;
        laser->pushforce = kPush;
        laser->widthMax = 0.5f;
        laser->addWidth = 0.2f;
        laser->indicWidth = 0.05f;
        // Charging adds a tenth per step and firing takes a tenth off, so either phase lasts about
        // ten steps. Tests that trace by hand stay below that count, so the emitter doesn't begin
        // firing on its own in between.
        laser->chargeInc = 0.1f;
        laser->chargeDec = -0.1f;
        // The first step runs the component's start-up with the fields above in place. The phase
        // is set only afterwards, and by hand, so a firing emitter made this way has not gone
        // through the change that registers its record.
        steps(1);
        laser->stateCharge = charging;
        return laser;
    }
    eng::render::LineRenderer* line(const std::string& name, int n) {
        auto* l = eng::GameObject::Create(name)->AddComponent<eng::render::LineRenderer>();
        l->setPositionCount(n);
        return l;
    }
    // A loose box of mass 1 whose top face is at y = -`face`.
    eng::RigidBody2D* target(float face, int layer, const std::string& tag, eng::Vec2 size = {1.f, 1.f}) {
        eng::GameObject* go = eng::GameObject::Create("target");
        go->setTag(tag);
        go->setLayer(layer);
        // A face of 5 with height 1 puts the centre at -5.5 and the top at -5. A negative face
        // puts the box above the emitter: -3 gives a centre of 2.5, with the underside at 2.
        go->transform().setPosition({0.f, -face - size.y * 0.5f});
        go->AddComponent<eng::BoxCollider2D>()->setSize(size);
        auto* b = go->AddComponent<eng::RigidBody2D>();
        b->setMass(1.f);
        b->setGravityScale(0.f);
        steps(1);
        return b;
    }
    // One firing trace as the emitter's step makes it.
    bool trace(world::SpaceLaser* l) {
        // The trace adds only the end of each segment, so the list must already hold the start:
        // one segment gives two points, a reflection three. Without the clear, points of an
        // earlier trace would count towards the total.
        l->laser->points.clear();
        l->laser->points.push_back({});
        return l->traceLaser({}, {0.f, -1.f}, 100.f, 0);
    }
    // The emitter and its impact object gone.
    void drop(world::SpaceLaser* l) {
        // The impact is an object of its own and not a child of the emitter, so destroying the
        // emitter would leave it behind. The step afterwards lets the destruction take effect
        // before the next case begins.
        eng::Destroy(l->explosion.get());
        eng::Destroy(&l->gameObject());
        steps(1);
    }
    // The speed down a force gives a body of mass 1 over one step.
    static float speedOf(float force) { return force * eng::Time::fixedDeltaTime(); }
    // The beam points down, so the sign is turned to make a push along it positive.
    static float fallSpeed(eng::RigidBody2D* b) { return -b->velocity().y; }

    core::laserManager* registry = nullptr;
};

TEST_F(HazardLaser, MirrorsReflectWhereTheyAreStruckOtherBodiesTakeThePushAndScenerySimplyStopsTheBeam) {
    struct Case {
        const char* what;
        int layer;
        std::string tag;
        float face;
        bool mirror;
    };
    // Tag, layer, body and distance together decide what is a mirror. The striking tag reflects on
    // layers 8, 10 and 13 but not on 6; an untagged body reflects on layer 0 but not on 8; and a
    // deflector has to be struck more than one unit away, hence the pair at 1.2 and 0.9.
    const std::vector<Case> cases = {
        {"striking tag on the building layer", 8, kStriking, 5.f, true},
        {"striking tag on weapon layer 10", 10, kStriking, 5.f, true},
        {"striking tag on weapon layer 13", 13, kStriking, 5.f, true},
        {"striking tag on a fighter layer", 6, kStriking, 5.f, false},
        {"untagged on layer 0", 0, "Untagged", 5.f, true},
        {"deflector struck beyond 1", 8, kDeflector, 1.2f, true},
        {"deflector struck within 1", 8, kDeflector, 0.9f, false},
        {"untagged building", 8, "Untagged", 5.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world::SpaceLaser* l = emitter();
        eng::RigidBody2D* b = target(c.face, c.layer, c.tag);
        // Sideways speed and spin are given before the trace because a mirror loses a tenth of
        // each at once: 100 becomes 90 and 1 becomes 0.9. Other bodies keep their spin.
        b->setVelocity({1.f, 0.f});
        b->setAngularVelocity(100.f);
        EXPECT_TRUE(trace(l));
        EXPECT_EQ(l->rbColl.get(), b);
        ASSERT_GE(l->laser->points.size(), 2u);
        EXPECT_NEAR(l->laser->points[1].y, -c.face, 0.05f);
        if (c.mirror) {
            ASSERT_EQ(l->laser->points.size(), 3u) << "reflected back up from half a unit off the mirror";
            // The point list keeps the struck point, but the drawn line bends half a unit before
            // it. For a face at -5 the list has -5, the line bends at -4.5, and the reflected end
            // lies 100 further up, at 95.5.
            EXPECT_NEAR(l->laserLine->GetPosition(1).y, -c.face + 0.5f, 0.05f);
            EXPECT_NEAR(l->laserLine->GetPosition(2).y, -c.face + 0.5f + 100.f, 0.1f);
            EXPECT_NEAR(b->angularVelocity(), 90.f, 0.01f);
            EXPECT_NEAR(b->velocity().x, 0.9f, 1e-3f);
        } else {
            EXPECT_EQ(l->laser->points.size(), 2u);
            EXPECT_FLOAT_EQ(b->angularVelocity(), 100.f);
        }
        EXPECT_EQ(l->explosion->activeSelf(), !c.mirror) << "the deepest segment, which struck nothing, decides";
        // The push is a force that acts only in the next step. Clearing the velocity first leaves
        // that push as the only source of the speed measured.
        b->setVelocity({});
        steps(1);
        EXPECT_NEAR(fallSpeed(b), speedOf(c.mirror ? kPush * world::SpaceLaser::MirrorPush : kPush), 0.05f);
        eng::Destroy(&b->gameObject());
        drop(l);
    }
}

TEST_F(HazardLaser, WithMirrorsOffTheBeamStopsAtAMirrorThatStillTakesTheStrongPush) {
    world::SpaceLaser* l = emitter();
    l->mirrorActive = false;
    eng::RigidBody2D* mirror = target(4.f, 8, kStriking);
    EXPECT_TRUE(trace(l));
    EXPECT_EQ(l->laser->points.size(), 2u);
    // With one segment and six line points, all the points after the first are laid on its end;
    // any left where they were would draw a stray line.
    for (int j = 1; j < 6; ++j) EXPECT_NEAR(l->laserLine->GetPosition(j).y, -4.f, 0.05f);
    steps(1);
    EXPECT_NEAR(fallSpeed(mirror), speedOf(kPush * world::SpaceLaser::MirrorPush), 0.1f);
}

TEST_F(HazardLaser, NothingStruckRunsAHundredUnitsWithNoImpactAndABodylessColliderStopsItUnpushed) {
    world::SpaceLaser* l = emitter();
    EXPECT_FALSE(trace(l));
    EXPECT_NEAR(l->laser->points.back().y, -100.f, 1e-3f);
    EXPECT_NEAR(l->laserLine->GetPosition(5).y, -100.f, 1e-3f);
    EXPECT_FALSE(l->explosion->activeSelf());
    EXPECT_TRUE(l->laserLine->gameObject().activeSelf());
    EXPECT_TRUE(l->laserLine2->gameObject().activeSelf());

    eng::GameObject* wall = eng::GameObject::Create("wall");
    wall->transform().setPosition({0.f, -6.5f});
    wall->AddComponent<eng::BoxCollider2D>()->setSize({4.f, 1.f});
    steps(1);
    EXPECT_TRUE(trace(l));
    // The wall has no rigid body, so though it is untagged on layer 0 like one of the mirrors in
    // the table, it stops the beam. Its top is at -6.5 + 0.5 = -6, where the impact must show.
    EXPECT_EQ(l->laser->points.size(), 2u) << "layer 0 mirrors only bodies";
    EXPECT_NEAR(l->laser->points[1].y, -6.f, 0.05f);
    EXPECT_TRUE(l->explosion->activeSelf());
    EXPECT_NEAR(l->explosion->transform().position().y, -6.f, 0.05f);
}

TEST_F(HazardLaser, BetweenTwoMirrorsALineOfNPointsDrawsAtMostNMinusOneSegmentsTheRestOnTheLastEnd) {
    // A single point can't hold a segment, so 1 is raised to 2. With 4 the beam ends at -3, then
    // at 2 under the upper box, then at -3 again, and there the points run out. The start and
    // those three ends make the four points expected.
    for (int n : {1, 2, 4}) {
        SCOPED_TRACE(n);
        world::SpaceLaser* l = emitter(n);
        const int points = std::max(n, 2);
        EXPECT_EQ(l->points(), points);
        EXPECT_EQ(l->laserLine->positionCount(), points) << "too few points are raised to two";
        EXPECT_EQ(l->laserLine2->positionCount(), points);
        // A mirror below and one above the emitter: the beam bounces between them.
        eng::RigidBody2D* below = target(3.f, 8, kStriking, {4.f, 1.f});
        eng::RigidBody2D* above = target(-3.f, 8, kStriking, {4.f, 1.f});
        // Static mirrors can't be moved by the pushes, so the faces stay where the expected values
        // put them.
        above->setBodyType(eng::BodyType2D::Static);
        below->setBodyType(eng::BodyType2D::Static);
        steps(1);
        trace(l);
        EXPECT_EQ(static_cast<int>(l->laser->points.size()), points) << "at most N - 1 segments";
        const eng::Vec2 last = l->laser->points.back();
        EXPECT_NEAR(std::fabs(last.y), 3.f, 0.05f);
        EXPECT_NEAR(l->laserLine->GetPosition(points - 1).y, last.y, 0.05f);
        EXPECT_NEAR(l->explosion->transform().position().y, last.y, 0.05f);
        eng::Destroy(&below->gameObject());
        eng::Destroy(&above->gameObject());
        drop(l);
    }
}

TEST_F(HazardLaser, AClashOnASegmentDrawsItToTheClashHalvesThePushThereAndStopsAMirrorThere) {
    // A mirror turns the beam aside at segment 0; a body sits on the reflected segment 1.
    world::SpaceLaser* l = emitter();
    eng::GameObject* slope = eng::GameObject::Create("slope");
    slope->setTag(kStriking);
    slope->setLayer(8);
    slope->transform().setPosition({0.5f, -4.f});
    // The turned box shows the beam a face at 45 degrees, so a beam coming straight down leaves to
    // the left, level. It then meets the right side of the struck body, at -8 + 0.5 = -7.5, and
    // pushes it towards negative x.
    slope->transform().setRotation(45.f);
    slope->AddComponent<eng::BoxCollider2D>()->setSize({2.f, 2.f});
    slope->AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Static);
    eng::GameObject* go = eng::GameObject::Create("struck");
    go->setLayer(8);
    go->transform().setPosition({-8.f, -3.f});
    go->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 4.f});
    auto* struck = go->AddComponent<eng::RigidBody2D>();
    struck->setMass(1.f);
    struck->setGravityScale(0.f);
    steps(1);
    trace(l);
    ASSERT_EQ(l->laser->points.size(), 3u);
    const eng::Vec2 onStruck = l->laser->points[2];
    EXPECT_NEAR(onStruck.x, -7.5f, 0.1f);
    steps(1);
    EXPECT_NEAR(struck->velocity().x, -speedOf(kPush), 0.02f);

    // The other beam meets segment 1 halfway: drawn to there, the body behind takes half.
    struck->setVelocity({});
    l->laser->hasClash = true;
    l->laser->clashSegIndex = 1;
    // The flare takes its height from the traced end, so it lies on the reflected segment, well
    // short of the body at -7.5. Line and impact stop at -3, yet the body behind still gets a
    // reduced push.
    l->laser->clashFlare = {-3.f, onStruck.y};
    trace(l);
    ASSERT_EQ(l->laser->points.size(), 3u);
    EXPECT_NEAR(l->laser->points[2].x, -7.5f, 0.1f) << "the registry keeps the whole segment";
    for (int j = 2; j < 6; ++j) EXPECT_NEAR(l->laserLine->GetPosition(j).x, -3.f, 1e-3f);
    EXPECT_NEAR(l->explosion->transform().position().x, -3.f, 1e-3f);
    EXPECT_TRUE(l->explosion->activeSelf());
    steps(1);
    EXPECT_NEAR(struck->velocity().x, -speedOf(kPush * world::SpaceLaser::ClashShare), 0.02f);

    // On segment 0 the mirror neither reflects nor shows the impact.
    l->laser->clashSegIndex = 0;
    // The slope is met at about y = -3.1, so a flare at -2 lies in front of it. The point list
    // still gets the end of the whole segment, hence two points, but nothing past the slope is
    // traced and the trace reports no hit.
    l->laser->clashFlare = {0.f, -2.f};
    struck->setVelocity({});
    EXPECT_FALSE(trace(l));
    EXPECT_EQ(l->laser->points.size(), 2u);
    EXPECT_NEAR(l->laserLine->GetPosition(5).y, -2.f, 1e-3f);
    EXPECT_FALSE(l->explosion->activeSelf());
    steps(1);
    EXPECT_FLOAT_EQ(struck->velocity().x, 0.f) << "nothing reached the body behind the mirror";
}

TEST_F(HazardLaser, ItSweepsInTheFirstHalfOfTheChargeAimsInTheSecondAndFiresWithItsRecordRegistered) {
    world::SpaceLaser* l = emitter();
    // A sweep set by hand replaces the drawn one, so the turn can be worked out: three steps at 10
    // degrees a second.
    l->rot = 10.f;
    EXPECT_TRUE(l->stateCharge);
    EXPECT_EQ(l->rb->angularDrag(), 0.05f);
    // Charging below half (0.1 a step): the sweep turns the emitter, the aim is hidden.
    const float before = l->transform().rotation();
    // At a tenth per step these three steps stay below half charge, and the next three pass it.
    steps(3);
    EXPECT_NEAR(l->transform().rotation() - before, 3 * 10.f * eng::Time::fixedDeltaTime(), 0.05f);
    EXPECT_FALSE(l->laserLine2->gameObject().activeSelf());
    EXPECT_FALSE(registry->lasers.size());
    // From half on: the aiming line and a growing glow, no sweep.
    steps(3);
    const float held = l->transform().rotation();
    EXPECT_TRUE(l->laserLine2->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(l->laserLine2->widthMultiplier(), 0.05f);
    EXPECT_TRUE(l->spIndic->enabled());
    steps(1);
    EXPECT_FLOAT_EQ(l->transform().rotation(), held);
    EXPECT_NEAR(l->charge->transform().localScale().y, world::SpaceLaser::BarHeight * l->chargeLaser, 1e-4f);
    // Full: it fires, its record in the registry while it does, held steady.
    for (int s = 0; s < 20 && l->stateCharge; ++s) steps(1);
    ASSERT_FALSE(l->stateCharge);
    EXPECT_EQ(l->rb->angularDrag(), 10.f);
    ASSERT_EQ(registry->lasers.size(), 1u);
    EXPECT_EQ(registry->lasers[0], l->laser);
    EXPECT_EQ(l->laser->characterOwner.get(), &l->gameObject());
    EXPECT_EQ(l->laser->liveOwner(), l);
    // The record is listed as soon as the phase changes, but it takes one more step to trace and
    // draw the beam.
    steps(1);
    EXPECT_TRUE(l->laserLine->gameObject().activeSelf());
    EXPECT_GE(l->laser->points.size(), 2u);
    // Spent: out of the registry, the beam and impact hidden, swinging freely again.
    for (int s = 0; s < 20 && !l->stateCharge; ++s) steps(1);
    ASSERT_TRUE(l->stateCharge);
    EXPECT_TRUE(registry->lasers.empty());
    EXPECT_FALSE(l->laserLine->gameObject().activeSelf());
    EXPECT_FALSE(l->explosion->activeSelf());
    EXPECT_EQ(l->rb->angularDrag(), 0.05f);
    // The next firing registers the same record again.
    const core::laserData* record = l->laser.get();
    for (int s = 0; s < 20 && l->stateCharge; ++s) steps(1);
    ASSERT_EQ(registry->lasers.size(), 1u);
    EXPECT_EQ(registry->lasers[0].get(), record);
}

TEST_F(HazardLaser, TheNextSweepTurnsBackFromBeyondEitherBoundAndElseGoesEitherWay) {
    struct Case {
        float turned;
        bool positive, negative;
    };
    // The bounds lie between 40 and 60 degrees to either side: beyond them only the sign that
    // turns back is allowed, within them both must turn up. 300 is the same heading as -60, so the
    // angle has to be brought into the signed range before it is compared.
    for (const Case& c : {Case{-60.f, true, false}, Case{60.f, false, true}, Case{-40.f, true, true}, Case{300.f, true, false}}) {
        SCOPED_TRACE(c.turned);
        bool sawPositive = false, sawNegative = false;
        for (int run = 0; run < 12; ++run) {
            world::SpaceLaser* l = emitter(6, false);
            // One step of firing takes off 0.1, more than the 0.05 left, so the very next step
            // ends the firing and draws the new sweep.
            l->chargeLaser = 0.05f;
            // Body and transform are turned together, so the step starts with both at the same
            // angle whichever one the emitter reads.
            l->rb->setRotation(c.turned);
            l->transform().setRotation(c.turned);
            steps(1);
            ASSERT_TRUE(l->stateCharge);
            if (l->rot > 0.f) sawPositive = true;
            if (l->rot < 0.f) sawNegative = true;
            EXPECT_LE(std::fabs(l->rot), world::SpaceLaser::SweepMax);
            drop(l);
        }
        EXPECT_EQ(sawPositive, c.positive);
        EXPECT_EQ(sawNegative, c.negative);
    }
}

TEST_F(HazardLaser, ItsRecordLeavesTheRegistryWhenTheFiringEmitterIsSwitchedOffOrDestroyed) {
    world::SpaceLaser* l = emitter(6, false);
    // A full charge keeps the emitter firing through the two steps further down, so the record is
    // still listed when the emitter is destroyed and doesn't leave just because the charge ran
    // out.
    l->chargeLaser = 1.f;
    // The phase was set by hand, so nothing has listed the record yet. Switching the component off
    // and on makes it register as an emitter that is already firing.
    l->setEnabled(false);
    l->setEnabled(true);
    ASSERT_EQ(registry->lasers.size(), 1u) << "switched on mid-fire it is listed";
    l->gameObject().SetActive(false);
    EXPECT_TRUE(registry->lasers.empty());
    l->gameObject().SetActive(true);
    ASSERT_EQ(registry->lasers.size(), 1u);
    steps(2);
    eng::Destroy(&l->gameObject());
    steps(1);
    EXPECT_TRUE(registry->lasers.empty());
}

}  // namespace
