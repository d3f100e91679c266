// Knock-about props: which bodies push them and what a push does (the throw up, the spin, the
// one hard push in a life), each kind's extra (smoke, crown, knocked pose, bursts, clinging), the
// crash slide to rest and the fall again when the support goes, and the street elements.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "body/BodySettings.h"
#include "core/PhysicsLayers.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Random.h"
#include "engine/object/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "world/bactObj.h"
#include "world/carsObj.h"
#include "world/cityElement.h"
#include "world/helicopterObj.h"
#include "world/stickObj.h"
#include "world/treeObj.h"
#include "world/virObj.h"

namespace {

using eng::Vec2;
using world::PropState;

// Layers 0 and 8 count as support. The tests use both: streets are built on layer 0 and the
// building blocks that get destroyed on layer 8.
constexpr uint32_t kGround = eng::LayerMask::Bit(0) | eng::LayerMask::Bit(8);

class KnockAboutProps : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        core::PhysicsLayers::apply(*engine);
        // A fixed seed makes every draw from eng::Random repeat from run to run, so bounds on
        // random results cannot pass once and fail the next time.
        eng::Random::InitState(11);
    }

    // A prop of kind T at `at` with a small trigger area; its motion starts off.
    template <class T>
    T* prop(Vec2 at = {0.f, 20.f}) {
        eng::GameObject* go = eng::GameObject::Create("prop");
        go->transform().setPosition(at);
        auto* area = go->AddComponent<eng::BoxCollider2D>();
        area->setSize({0.5f, 0.5f});
        area->setIsTrigger(true);
        T* p = go->AddComponent<T>();
        // The mask and reach are set before the first step, so whatever the prop does on that step
        // already uses them. The particle test that starts inside a rock checks the result of this
        // one step.
        p->layerCheck = kGround;
        p->dist = 0.1f;
        steps(1);
        // With motion off from here on, a later enabled() that is true shows that a push or a
        // probe switched it on.
        p->setEnabled(false);
        return p;
    }
    // A moving body far from everything, with a tag or a layer, whose collider pushes.
    eng::BoxCollider2D* pusher(Vec2 velocity, float spin = 0.f, const std::string& tag = "", int layer = 0) {
        eng::GameObject* go = eng::GameObject::Create("pusher");
        go->setTag(tag);
        go->setLayer(layer);
        // Each pusher gets its own place, at x 100, 110, 120 and so on, so it overlaps neither a
        // prop nor another pusher. The tests hand its collider straight to OnTriggerEnter2D, and
        // only its tag, layer and motion matter.
        go->transform().setPosition({100.f + 10.f * static_cast<float>(pushers_++), 100.f});
        auto* c = go->AddComponent<eng::BoxCollider2D>();
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setGravityScale(0.f);
        rb->setVelocity(velocity);
        rb->setAngularVelocity(spin);
        return c;
    }
    // Static ground: a box whose top is at `top`, on `layer`.
    eng::GameObject* ground(float top, float x = 0.f, int layer = 0, float width = 4.f, float height = 1.f) {
        eng::GameObject* go = eng::GameObject::Create("ground");
        go->setLayer(layer);
        // The box is centred on its position, so a top at 5 with height 1 puts the centre at 4.5.
        go->transform().setPosition({x, top - height * 0.5f});
        go->AddComponent<eng::BoxCollider2D>()->setSize({width, height});
        return go;
    }
    // Rounds to the nearest whole step. Plain truncation would lose a step whenever the float
    // quotient came out just under a whole number, such as 9.9999.
    void seconds(float s) { steps(static_cast<int>(std::lround(s / eng::Time::fixedDeltaTime()))); }
    int pushers_ = 0;
};

std::string fighter() { return std::string(body::BodySettings::FighterPartTag); }
std::string striking() { return std::string(body::BodySettings::DamageTag); }

// ---- Who pushes and what a push does -------------------------------------------------------

struct PushCase {
    // One push and its expected outcome. When accepted is false the fields after it are not
    // checked.
    const char* name;
    std::string tag;
    int layer;
    Vec2 velocity;
    float spin;
    bool accepted;
    float throwUp;   // vel.y after the push
    bool hard;       // motion on and locked, with a spin
    float minSpin;   // the least |angVel| a hard push gives
};

class PushTable : public KnockAboutProps, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTable, ACarTakesThePushAsTheTableSays) {
    const PushCase& c = GetParam();
    world::carsObj* car = prop<world::carsObj>();
    // Cleared first, so that the soft cases can tell an untouched spin from one the push has set.
    car->angVel = 0.f;
    car->OnTriggerEnter2D(pusher(c.velocity, c.spin, c.tag, c.layer));
    if (!c.accepted) {
        // A refused push must leave no trace: the car is still advancing and its motion is still
        // off, as prop() left it.
        EXPECT_EQ(car->state, PropState::advancing);
        EXPECT_FALSE(car->enabled());
        return;
    }
    EXPECT_EQ(car->state, PropState::crash);
    EXPECT_FLOAT_EQ(car->vel.x, c.velocity.x);
    // The throw is always upwards and has a ceiling. The table expects 2 from a pusher falling at
    // -2, and 10 from one rising at 25, while the sideways speed is taken over with its sign.
    EXPECT_FLOAT_EQ(car->vel.y, c.throwUp);
    // A push replaces the reach of 0.1 that prop() gave, whether the push is soft or hard.
    EXPECT_FLOAT_EQ(car->dist, world::CITY_CLASS::PushedDist);
    EXPECT_EQ(car->enabled(), c.hard);
    EXPECT_EQ(car->delay, c.hard);
    if (!c.hard) EXPECT_EQ(car->angVel, 0.f) << "a soft push sets no spin";
    else {
        // Only the size of the spin is checked, against the case's own minimum and a common
        // ceiling of 50, so either direction passes.
        EXPECT_GE(std::fabs(car->angVel), c.minSpin);
        EXPECT_LE(std::fabs(car->angVel), 50.f);
    }
}

// The upward throw decides between soft and hard, not the total speed: (-2, -2) has speed 2.83 and
// stays soft, while (0, 2.5) is slower and hard. Tagged bodies push at any speed. An untagged one
// on layer 0 is refused at 2 and accepted at 2.3, yet on layer 7 even 0.1 is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, PushTable,
    ::testing::Values(PushCase{"fighterSoft", fighter(), 6, {3.f, 1.f}, 0.f, true, 1.f, false, 0.f},
                      PushCase{"strikingSoftFromAbove", striking(), 10, {-2.f, -2.f}, 0.f, true, 2.f, false, 0.f},
                      PushCase{"untaggedSlow", "", 0, {2.f, 0.f}, 0.f, false, 0.f, false, 0.f},
                      PushCase{"untaggedFast", "", 0, {2.3f, 0.f}, 0.f, true, 0.f, false, 0.f},
                      PushCase{"droppedNearlyStill", "", 7, {0.1f, 0.f}, 0.f, true, 0.f, false, 0.f},
                      PushCase{"hardCapped", fighter(), 6, {5.f, 25.f}, 0.f, true, 10.f, true, 10.f},
                      PushCase{"hardFromAboveSpins", fighter(), 6, {0.f, -4.f}, 0.f, true, 4.f, true, 10.f},
                      PushCase{"hardSpinClamped", fighter(), 6, {0.f, 8.f}, 500.f, true, 8.f, true, 35.f},
                      PushCase{"justHardMaySpinLittle", striking(), 10, {0.f, 2.5f}, 0.f, true, 2.5f, true, 0.f}),
    [](const ::testing::TestParamInfo<PushCase>& i) { return std::string(i.param.name); });

// The x speed shows which push was taken last: it goes from 1 to -2 with the soft pushes and to 4
// with the hard one, then stays 4 when -9 arrives.
TEST_F(KnockAboutProps, SoftPushesKeepComingButAfterTheHardOneEveryBodyIsIgnored) {
    world::stickObj* stick = prop<world::stickObj>();
    stick->OnTriggerEnter2D(pusher({1.f, 1.f}, 0.f, fighter(), 6));
    stick->OnTriggerEnter2D(pusher({-2.f, 0.5f}, 0.f, fighter(), 6));
    EXPECT_FLOAT_EQ(stick->vel.x, -2.f) << "the second soft push was taken";
    stick->OnTriggerEnter2D(pusher({4.f, 6.f}, 0.f, fighter(), 6));
    EXPECT_TRUE(stick->delay);
    stick->OnTriggerEnter2D(pusher({-9.f, 9.f}, 0.f, fighter(), 6));
    EXPECT_FLOAT_EQ(stick->vel.x, 4.f) << "locked for the rest of the match";
}

TEST_F(KnockAboutProps, AnEntryWhoseBodyIsGoneOrMissingDoesNothing) {
    world::carsObj* car = prop<world::carsObj>();
    eng::GameObject* lone = eng::GameObject::Create("noBody");
    // The tag is one that would be accepted, so the missing rigid body is the only reason for the
    // refusal.
    lone->setTag(fighter());
    car->OnTriggerEnter2D(lone->AddComponent<eng::BoxCollider2D>());
    car->OnTriggerEnter2D(nullptr);
    EXPECT_EQ(car->state, PropState::advancing);
}

// ---- Each kind's extra -----------------------------------------------------------------------

TEST_F(KnockAboutProps, TheHelicopterSmokesOnlyWhenKnockedOutOfItsFlight) {
    world::helicopterObj* heli = prop<world::helicopterObj>();
    eng::GameObject* smoke = eng::GameObject::Create("smoke");
    smoke->SetActive(false);
    heli->sfxFume = smoke;
    heli->OnTriggerEnter2D(pusher({1.f, 0.5f}, 0.f, fighter(), 6));
    EXPECT_TRUE(smoke->activeSelf());
    // Put out by hand, so that a second lighting would show. The second push is as strong as the
    // first but finds the helicopter already crashed.
    smoke->SetActive(false);
    heli->OnTriggerEnter2D(pusher({1.f, 0.5f}, 0.f, fighter(), 6));
    EXPECT_FALSE(smoke->activeSelf()) << "already crashed";
}

TEST_F(KnockAboutProps, TheTreeHidesItsCrownEvenOnASoftPush) {
    world::treeObj* tree = prop<world::treeObj>();
    eng::GameObject* crown = eng::GameObject::Create("crown");
    tree->linkObj = crown;
    // The pusher has no vertical speed, so this is the softest kind of push and motion stays off,
    // yet the crown still goes.
    tree->OnTriggerEnter2D(pusher({0.5f, 0.f}, 0.f, fighter(), 6));
    EXPECT_FALSE(crown->activeSelf());
}

TEST_F(KnockAboutProps, AHardPushPutsTheStickPersonInItsKnockedPose) {
    world::stickObj* stick = prop<world::stickObj>();
    auto* animator = stick->gameObject().AddComponent<eng::render::Animator>();
    // Linked by hand, because the animator is added after the prop has already had its first step.
    stick->animator = animator;
    stick->OnTriggerEnter2D(pusher({1.f, 1.f}, 0.f, fighter(), 6));
    EXPECT_FALSE(animator->GetBool(stick->animationTriggerName));
    // The first push has an upward speed of 1 and is soft, so it sets no lock and this one, with
    // 5, can still be the hard push.
    stick->OnTriggerEnter2D(pusher({1.f, 5.f}, 0.f, fighter(), 6));
    EXPECT_TRUE(animator->GetBool(stick->animationTriggerName));
}

TEST_F(KnockAboutProps, TheBacteriumBurstsAtItsFirstContactAndTheParticleAtItsSecond) {
    world::bactObj* bact = prop<world::bactObj>({3.f, 20.f});
    world::virObj* vir = prop<world::virObj>({-3.f, 20.f});
    // Both bursts start as inactive children of their props, which is what makes the
    // activeInHierarchy checks below meaningful.
    eng::GameObject* burstA = eng::GameObject::Create("burstA", &bact->transform());
    eng::GameObject* burstB = eng::GameObject::Create("burstB", &vir->transform());
    burstA->SetActive(false);
    burstB->SetActive(false);
    bact->explose = burstA;
    vir->explose = burstB;

    bact->OnTriggerEnter2D(pusher({0.f, 0.f}, 0.f, fighter(), 6));
    EXPECT_FALSE(bact->gameObject().activeSelf());
    // A child of an inactive object is never active in the hierarchy, so this holds only if the
    // burst has been taken out from under the bacterium before or as that was switched off.
    EXPECT_TRUE(burstA->activeInHierarchy());
    EXPECT_LT((burstA->transform().position() - bact->transform().position()).magnitude(), 1e-4f);

    vir->OnTriggerEnter2D(pusher({0.f, 0.f}, 0.f, fighter(), 6));
    EXPECT_TRUE(vir->gameObject().activeSelf());
    // One contact is used up and one is left. The pushers stand still, so the count depends on
    // contacts and not on their force.
    EXPECT_EQ(vir->Hp, 1);
    vir->OnTriggerEnter2D(pusher({0.f, 0.f}, 0.f, fighter(), 6));
    EXPECT_FALSE(vir->gameObject().activeSelf());
    EXPECT_TRUE(burstB->activeInHierarchy());
}

TEST_F(KnockAboutProps, AParticleWithoutAnEffectIsNotRemoved) {
    world::virObj* vir = prop<world::virObj>();
    // The next contact would be the last one, but no burst is linked, and without it the particle
    // stays in place.
    vir->Hp = 1;
    vir->OnTriggerEnter2D(pusher({0.f, 0.f}, 0.f, fighter(), 6));
    EXPECT_TRUE(vir->gameObject().activeSelf());
}

TEST_F(KnockAboutProps, TheParticleClingsWithItsUpAxisAlongTheSurfaceNormal) {
    // A slope of 30 degrees under it.
    eng::GameObject* slope = ground(0.f);
    // The box turns about its centre (0, -0.5), so its upper face crosses x = 0 at about y 0.08.
    slope->transform().setRotation(30.f);
    world::virObj* vir = prop<world::virObj>({0.f, 0.3f});
    // The particle hangs about 0.2 above the slope, which is beyond the 0.1 set by prop() but
    // within 0.5.
    vir->dist = 0.5f;
    seconds(0.25f);
    EXPECT_EQ(vir->state, world::WalkerState::standing);
    EXPECT_FALSE(vir->enabled());
    // DeltaAngle compares angles around the circle, so 30 and 390 degrees count as equal.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(vir->transform().rotation(), 30.f), 0.f, 0.5f);
}

TEST_F(KnockAboutProps, AParticleFoundInsideAShapeTurnsAwayFromItsCentreAndStepsOut) {
    eng::GameObject* rock = ground(0.f);  // centre (0, -0.5)
    // The point is inside the rock, which spans x -2 to 2 and y -1 to 0. No further steps are run:
    // the turn and the move happen in the single step inside prop().
    world::virObj* vir = prop<world::virObj>({1.f, -0.5f});
    ASSERT_TRUE(rock);
    // Its up axis points along +x, away from the rock's centre; it moved 0.07 that way.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(vir->transform().rotation(), -90.f), 0.f, 0.5f);
    EXPECT_GT(vir->transform().position().x, 1.f);
}

// ---- Motion --------------------------------------------------------------------------------------

TEST_F(KnockAboutProps, ACrashedPropSlidesToRestOnTheGroundAndTheTreeStopsAStepLater) {
    // Forty wide, so that the props at x -5 and 5 both have ground under them for the whole slide.
    ground(0.f, 0.f, 0, 40.f);
    world::carsObj* car = prop<world::carsObj>({-5.f, 0.02f});
    world::treeObj* tree = prop<world::treeObj>({5.f, 0.02f});
    // Time for the probes to find the ground while motion is still off; the loop below requires
    // grounded before it starts the slide.
    seconds(0.2f);
    for (world::knockAboutProp* p : {static_cast<world::knockAboutProp*>(car), static_cast<world::knockAboutProp*>(tree)}) {
        ASSERT_TRUE(p->grounded);
        // The crash is set up by hand instead of with a push, which fixes the starting speeds and
        // keeps the reach at 0.1.
        p->state = PropState::crash;
        p->vel = {1.f, 0.f};
        p->angVel = 5.f;
        p->setEnabled(true);
    }
    steps(1);
    // One step takes the speed from 1 to 0.9 and the spin from 5 to about 4.76.
    EXPECT_FLOAT_EQ(car->vel.x, 0.9f);
    EXPECT_FLOAT_EQ(car->angVel, 5.f / 1.05f);
    int carAt = -1, treeAt = -1;
    // Counting starts at 1 and -1 means not yet at rest. The limit of 2000 steps turns a prop that
    // never stops into a failed assertion instead of an endless loop.
    for (int i = 1; i < 2000 && (carAt < 0 || treeAt < 0); ++i) {
        steps(1);
        if (carAt < 0 && car->state == PropState::death) {
            carAt = i;
            EXPECT_FALSE(car->enabled()) << "off at once";
        }
        if (treeAt < 0 && tree->state == PropState::death) {
            treeAt = i;
            EXPECT_TRUE(tree->enabled()) << "on for one more step";
        }
    }
    ASSERT_GT(carAt, 0);
    ASSERT_GT(treeAt, 0);
    // The loop may end on the very step in which the tree came to rest, so its one extra step has
    // to be run here.
    steps(1);
    EXPECT_FALSE(tree->enabled());
    EXPECT_NEAR(car->transform().position().y, 0.02f, 1e-4f) << "it slid along the ground";
}

TEST_F(KnockAboutProps, ADeadCarOnABuildingBlockFallsWhenTheBlockGoesAndRestsBelow) {
    // Four units thick, so a prop that sinks in between two probes is still inside the ground and
    // can be caught there.
    ground(0.f, 0.f, 0, 10.f, 4.f);
    eng::GameObject* block = ground(5.f, 0.f, 8, 2.f);
    world::carsObj* car = prop<world::carsObj>({0.f, 5.02f});
    seconds(0.2f);
    // Puts the car at rest by hand: dead, without speed and with motion off. Only its probe can
    // start it moving again.
    car->state = PropState::death;
    car->vel = {};
    car->setEnabled(false);
    eng::Destroy(block);
    seconds(0.15f);
    EXPECT_TRUE(car->enabled()) << "its probe found no ground";
    EXPECT_LT(car->transform().position().y, 5.f);
    seconds(3.f);
    // Caught by a probe within its reach over the ground, or at most a probe period's fall into it.
    EXPECT_LE(car->transform().position().y, 0.11f);
    EXPECT_GT(car->transform().position().y, -2.f);
    EXPECT_FALSE(car->enabled()) << "at rest again";
}

TEST_F(KnockAboutProps, ASoftlyPushedCarWhoseSupportGoesFallsToo) {
    ground(0.f, 0.f, 0, 10.f, 4.f);
    eng::GameObject* block = ground(5.f, 0.f, 8, 2.f);
    world::carsObj* car = prop<world::carsObj>({0.f, 5.02f});
    seconds(0.2f);
    car->state = PropState::death;
    car->vel = {};
    // A push without any speed is still accepted because of its tag. It leaves the car crashed but
    // with motion off, the state checked next, in which nothing but the probe can notice the lost
    // support.
    car->OnTriggerEnter2D(pusher({0.f, 0.f}, 0.f, fighter(), 6));
    ASSERT_EQ(car->state, PropState::crash);
    ASSERT_FALSE(car->enabled());
    eng::Destroy(block);
    seconds(3.f);
    // Tighter than the 0.11 of the previous test, because the push has replaced the reach of 0.1
    // with PushedDist.
    EXPECT_LE(car->transform().position().y, 0.02f);
    EXPECT_GT(car->transform().position().y, -2.f);
}

// ---- Street elements -------------------------------------------------------------------------------

TEST_F(KnockAboutProps, AStreetElementStartsOnTheStreetAndIsPutAwayPastItsEnds) {
    // The starting place is random, so one walker would prove little; twenty draws must all fall
    // within the range. The height must stay as it was set.
    for (int k = 0; k < 20; ++k) {
        eng::GameObject* go = eng::GameObject::Create("walker");
        go->transform().setPosition({0.f, 0.3f});
        auto* e = go->AddComponent<world::cityElement>();
        e->speed = 1.f;
        e->human = true;
        steps(1);
        EXPECT_LE(std::fabs(go->transform().position().x), world::cityElement::PlaceRange);
        EXPECT_FLOAT_EQ(go->transform().position().y, 0.3f);
        eng::Destroy(go);
    }
    eng::GameObject* go = eng::GameObject::Create("walker");
    auto* e = go->AddComponent<world::cityElement>();
    e->speed = 30.f;
    steps(1);
    // Moved only after the first step, since that step picks a random x and would overwrite the
    // position. From here two steps at speed 30 are enough.
    go->transform().setPosition({42.9f, 0.f});
    steps(2);
    EXPECT_FALSE(go->activeSelf());
}

TEST_F(KnockAboutProps, AStreetElementCanBeKnockedHardAgainOnceItsLockClears) {
    eng::GameObject* go = eng::GameObject::Create("lamp");
    go->AddComponent<eng::BoxCollider2D>()->setIsTrigger(true);
    auto* e = go->AddComponent<world::cityElement>();
    steps(1);
    EXPECT_FALSE(e->enabled()) << "furniture never moves by itself";
    e->OnTriggerEnter2D(pusher({1.f, 6.f}, 0.f, fighter(), 6));
    EXPECT_TRUE(e->crash);
    EXPECT_TRUE(e->enabled());
    EXPECT_TRUE(e->delay);
    seconds(0.9f);
    e->OnTriggerEnter2D(pusher({-7.f, 6.f}, 0.f, fighter(), 6));
    // The speed may have changed through the element's own motion, so the test only rules out the
    // new push's -7.
    EXPECT_NE(e->vel.x, -7.f) << "locked";
    // About 3.1 seconds after the hard push the lock has cleared, unlike that of the other props,
    // which stays for good.
    seconds(2.2f);
    EXPECT_FALSE(e->delay);
    e->OnTriggerEnter2D(pusher({-7.f, 6.f}, 0.f, fighter(), 6));
    EXPECT_FLOAT_EQ(e->vel.x, -7.f);
    // An untagged body, however fast, is no pusher of a street element.
    e->vel = {};
    // With the lock cleared by hand, the missing tag is the only thing left that can refuse this
    // push. A car would accept an untagged body at 2.3.
    e->delay = false;
    e->OnTriggerEnter2D(pusher({20.f, 20.f}, 0.f, "", 0));
    EXPECT_EQ(e->vel.x, 0.f);
}

}  // namespace
