// The grab service on two small fighters facing each other: probes, the grip, the pull, the
// throw on release, breaking, building pieces and held weapons.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "body/parts.h"
#include "core/GAME_STATE.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "support/GrabTestFighter.h"
#include "world/structureData.h"
#include "world/structure.h"
#include "world/structureManager.h"

namespace {

using body::grabAbility;
using testing_support::buildGrabTestFighter;
using testing_support::GrabTestFighter;

// Lets the hand of fighter a probe toward a target and checks how a streak of hits becomes a grip,
// how the grip carries, wears and breaks, and what its release does to both sides. GrabTest
// installs physics and the layer rules and builds a, while target() adds b. settleByHand() lets
// start-up pass and stops the timed probes, after which probe() alone moves the streak. The game
// settings are reached through one shared instance, so a test that depends on them creates it with
// gameState() before the code reads it. GrabBuildingTest adds building pieces and sends them down
// the same probe, grip and release path.
constexpr eng::Vec2 kRight{1.f, 0.f};

class GrabTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        core::PhysicsLayers::apply(*engine);
        a = buildGrabTestFighter({.at = {0.f, 0.f}, .layer = 6}, "a");
    }

    // A team-2 fighter whose torso's near side is `gap` beyond the end of a's hand.
    GrabTestFighter* target(float nearSide = 2.f) {
        // The argument is the world x of the near side and the torso's centre lies 0.5 beyond it:
        // 2 gives a centre at 2.5. The hand's centre is at about 0.9, so the probe hits at a
        // distance of 1.1.
        b = buildGrabTestFighter({.at = {nearSide + 0.5f, 0.f}, .layer = 9}, "b");
        return b;
    }

    // Blocks cut and counted, fingers taken; the timed probes are stopped so that the test
    // probes by hand.
    void settleByHand() {
        // 40 steps are 0.8 s, past the 0.6 s start-up, so a timed probe may run in here. The stick
        // must still be released at this point, or that probe would count toward the streak.
        steps(40);
        a->grab->CancelInvoke(std::string(body::BodySettings::CallGrabProbe));
    }

    // Reads distGrab on each call, so a probe's reach depends on the hits and misses before it.
    void probe() {
        grabAbility* g = a->grab.get();
        g->traceLaser(g->transform().position(), kRight, g->distGrab);
    }

    // Empty slots are skipped because a hand without a part has no fingers.
    int redFingers() const {
        int n = 0;
        for (const auto& f : a->grab->spFinger)
            if (f && f->color() == eng::Color::red()) ++n;
        return n;
    }

    // The object is switched off before the component is added, and the shared instance is then
    // set by hand. A later call replaces the one in use.
    core::GAME_STATE* gameState() {
        eng::GameObject* go = eng::GameObject::Create("gameState");
        go->SetActive(false);
        core::GAME_STATE* gs = go->AddComponent<core::GAME_STATE>();
        core::GAME_STATE::instance = gs;
        return gs;
    }

    GrabTestFighter* a = nullptr;
    GrabTestFighter* b = nullptr;
};

TEST_F(GrabTest, StartPutsTheHandOnItsTeamsWeaponLayerReadFromTheRoot) {
    // Only the root carries the team layer, as the match manager leaves it; the hand is elsewhere.
    GrabTestFighter* c = buildGrabTestFighter({.at = {0.f, 10.f}, .layer = 0}, "c");
    // The layer is changed after building and before the first step, because the hand reads the
    // root's layer when it starts.
    c->gameObject().setLayer(14);
    steps(1);
    EXPECT_EQ(a->grab->gameObject().layer(), 10);
    EXPECT_EQ(c->grab->gameObject().layer(), 12);
    // The mask leaves out the fighter's own body and weapon layers, 6 and 10 here, so a probe
    // cannot grip its own side, and keeps the other team's layer.
    EXPECT_FALSE(eng::LayerMask::Contains(a->grab->layerGrab, 6));
    EXPECT_FALSE(eng::LayerMask::Contains(a->grab->layerGrab, 10));
    EXPECT_TRUE(eng::LayerMask::Contains(a->grab->layerGrab, 9));
    EXPECT_FALSE(eng::LayerMask::Contains(c->grab->layerGrab, 14));
    EXPECT_FALSE(eng::LayerMask::Contains(c->grab->layerGrab, 12));
    EXPECT_TRUE(eng::LayerMask::Contains(c->grab->layerGrab, 6));
    EXPECT_FLOAT_EQ(a->grab->distGrab, 3.f);
}

TEST_F(GrabTest, TheFingersAreTheHandPartsBottomRowAndCountTheStreak) {
    target();
    settleByHand();
    body::partRobot* part = a->handPart.get();
    // Blocks 6, 7 and 8 are the last row of a part three blocks wide.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(a->grab->spFinger[static_cast<size_t>(k)].get(), part->bloc[static_cast<size_t>(6 + k)]->sp.get());
    a->dir = kRight;
    probe();
    // At 1.1 the target is near, so the very first hit counts and the third one grips.
    EXPECT_EQ(a->grab->numGrab, 1);
    EXPECT_EQ(redFingers(), 1);
    probe();
    EXPECT_EQ(redFingers(), 2);
    EXPECT_FALSE(a->grab->grabbed);
    probe();
    EXPECT_TRUE(a->grab->grabbed);
    EXPECT_EQ(redFingers(), 3);
    // Hit 1.1 from the hand: the pull is 30 per unit of distance.
    EXPECT_FLOAT_EQ(a->grab->force, 33.f);
    EXPECT_FLOAT_EQ(a->grab->breakForceRatio, 0.99f);
    // Each fighter hit lengthened the probe, within its range.
    EXPECT_FLOAT_EQ(a->grab->distGrab, 4.5f);
}

TEST_F(GrabTest, AFarHitOnANewLayerResetsTheStreakAndAMissShortensTheProbe) {
    target(2.8f);  // 1.9 from the hand's centre
    settleByHand();
    a->dir = kRight;
    // A far hit on a layer not seen before records the layer and leaves the streak at 0. The grip
    // therefore takes four probes here, where a near target takes three.
    probe();
    EXPECT_EQ(a->grab->numGrab, 0);
    EXPECT_EQ(a->grab->rayLayer, 9);
    probe();
    probe();
    EXPECT_FALSE(a->grab->grabbed);
    probe();
    EXPECT_TRUE(a->grab->grabbed);
    EXPECT_FLOAT_EQ(a->grab->force, 50.f);  // 1.9 × 30, held at the strongest grip

    a->grab->removeGrab();
    a->grab->distGrab = 5.f;
    // The length passed in is 1 while the stored reach is 5: the miss shortens the stored value,
    // to 4, and forgets the layer.
    a->grab->traceLaser(a->grab->transform().position(), {0.f, 1.f}, 1.f);  // nothing up there
    EXPECT_EQ(a->grab->rayLayer, -1);
    EXPECT_EQ(a->grab->numGrab, 0);
    EXPECT_FLOAT_EQ(a->grab->distGrab, 4.f);
}

TEST_F(GrabTest, NoProbeWithoutStickFingersOrWhilePunching) {
    target();
    settleByHand();
    probe();  // stick released
    EXPECT_EQ(a->grab->numGrab, 0);
    a->dir = kRight;
    a->punching = true;
    probe();
    EXPECT_EQ(a->grab->numGrab, 0);
    a->punching = false;
    a->grab->active = false;
    probe();
    EXPECT_EQ(a->grab->numGrab, 0);
    a->grab->active = true;
    // With every condition lifted the same probe counts, which shows that the zeros above came
    // from the conditions and not from a target out of reach.
    probe();
    EXPECT_EQ(a->grab->numGrab, 1);
}

TEST_F(GrabTest, AHandGripsAfterItsProbesCarriesAndThrowsOnRelease) {
    target();
    a->armAngle = 0.f;  // no pull: the hold alone carries
    // The stick is held from the start, so the timed probes count from the first one on.
    a->dir = kRight;
    // Three probes 0.18 s apart after the 0.6 s start-up and a jitter of at most 0.1 s.
    steps(30 + 5 + 9 + 1);
    // 45 steps are 0.9 s. Even without jitter the third probe comes at 0.6 + 2 × 0.18 = 0.96 s, so
    // there can be no grip yet.
    EXPECT_FALSE(a->grab->grabbed);
    // Now at 59 steps, or 1.18 s; with the full jitter the third probe is due at 0.7 + 0.36 = 1.06
    // s.
    steps(9 + 5);
    ASSERT_TRUE(a->grab->grabbed);
    EXPECT_EQ(a->grab->grabType, 9);
    EXPECT_EQ(a->grab->rc_grab.get(), b);
    EXPECT_EQ(a->grab->grabRb.get(), b->torso.get());
    eng::HingeJoint2D* hj = a->grab->hjColl.get();
    EXPECT_TRUE(hj->enabled());
    EXPECT_EQ(hj->connectedBody(), b->torso.get());
    EXPECT_TRUE(a->grab->grabLine->enabled());

    // Carry: a moves up and b comes along.
    const eng::Vec2 before = b->torso->position();
    for (int i = 0; i < 25; ++i) {
        // Set again at each step because the carried fighter slows the torso through the joint. At
        // 4 units/s for 0.5 s the way is 2 at most, of which 1.5 must reach b.
        a->torso->setVelocity({0.f, 4.f});
        steps(1);
    }
    EXPECT_GT(b->torso->position().y - before.y, 1.5f);
    EXPECT_TRUE(a->grab->grabbed);

    // Release: the joint lets go and b flies off along the hand's down axis.
    a->dir = {};
    steps(1);
    EXPECT_FALSE(a->grab->grabbed);
    EXPECT_GT(b->torso->velocity().x, 20.f);
    EXPECT_FALSE(hj->enabled());
    EXPECT_EQ(hj->connectedBody(), nullptr);
    // The limits have to be back at 0 to 0 after a release, ready for the next grip.
    EXPECT_TRUE(hj->useLimits());
    EXPECT_FLOAT_EQ(hj->limits().min, 0.f);
    EXPECT_FLOAT_EQ(hj->limits().max, 0.f);
    EXPECT_FALSE(a->grab->grabLine->enabled());
    EXPECT_EQ(redFingers(), 0);
    EXPECT_EQ(a->grab->rc_grab.get(), nullptr);
    // The type outlives the grip, so `grabbed` tells whether something is held and grabType does
    // not.
    EXPECT_EQ(a->grab->grabType, 9);
}

TEST_F(GrabTest, TheThrowAndTheHandKickFollowTheHoldersKind) {
    // throwSpeed is the share of one body. A human throws at 25, a computer at 10, 15 or 20 for
    // difficulty 0, 1 or 2.
    struct Case {
        bool human;
        int difficulty;
        float throwSpeed;
    };
    int n = 0;
    for (const Case& k : {Case{true, 0, 25.f}, Case{false, 1, 15.f}, Case{false, 0, 10.f}, Case{false, 2, 20.f}}) {
        SCOPED_TRACE(k.throwSpeed);
        core::GAME_STATE* gs = gameState();
        gs->difficultySetting = k.difficulty;
        // Each case on fresh fighters far from the others.
        const float y = 20.f * static_cast<float>(++n);
        a = buildGrabTestFighter({.at = {0.f, y}, .layer = 6, .human = k.human}, "a");
        b = buildGrabTestFighter({.at = {2.5f, y}, .layer = 9}, "b");
        settleByHand();
        a->dir = kRight;
        // Primes a streak of two on the target's layer, so a single probe completes the grip.
        a->grab->numGrab = 2;
        a->grab->rayLayer = 9;
        probe();
        ASSERT_TRUE(a->grab->grabbed);
        // Both bodies are stopped and no step runs before the release, so the velocities read
        // afterwards are the throw and the kick alone. For a human the throw adds up to 3 × 25 =
        // 75.
        b->torso->setVelocity({});
        a->hand->setVelocity({});
        // Taken before the release, so the expected direction is the one the hand had when the
        // kick was given.
        const eng::Vec2 handUp = a->hand->up();
        a->grab->removeGrab();
        // The held fighter's chest, belly and pelvis (one body here) each lose the throw.
        EXPECT_NEAR(b->torso->velocity().x, 3.f * k.throwSpeed, 1e-3f);
        // The hand's kick, an impulse of 1000 along its up axis, arrives whole.
        const eng::Vec2 kick = a->hand->velocity() * a->hand->mass();
        EXPECT_NEAR(kick.x, 1000.f * handUp.x, 0.5f);
        EXPECT_NEAR(kick.y, 1000.f * handUp.y, 0.5f);
        steps(1);
        EXPECT_LT(a->hand->velocity().x, -50.f);  // kicked along its up axis, back toward a
        eng::Destroy(&gs->gameObject());
    }
}

TEST_F(GrabTest, AComputerProbesByItsDifficultyAndGripsWeaker) {
    core::GAME_STATE* gs = gameState();
    a->human = false;
    const float periods[] = {5.f, 0.4f, 0.3f};
    for (int d = 0; d < 3; ++d) {
        gs->difficultySetting = d;
        EXPECT_FLOAT_EQ(a->grab->probePeriod(), periods[d]);
    }
    // A difficulty outside 0 to 2 gives a period of 0.
    gs->difficultySetting = 3;
    EXPECT_FLOAT_EQ(a->grab->probePeriod(), 0.f);
    gs->difficultySetting = 1;
    target();
    settleByHand();
    a->dir = kRight;
    for (int i = 0; i < 3; ++i) probe();
    ASSERT_TRUE(a->grab->grabbed);
    // The distance gives 1.1 × 30 = 33, and a computer at difficulty 1 gets three quarters of it,
    // 24.75.
    EXPECT_FLOAT_EQ(a->grab->force, 33.f * 0.75f);
}

TEST_F(GrabTest, AGripBreaksAboveItsBreakForceAndWearsEveryStep) {
    target();
    a->armAngle = 0.f;
    settleByHand();
    a->dir = kRight;
    for (int i = 0; i < 3; ++i) probe();
    ASSERT_TRUE(a->grab->grabbed);
    eng::HingeJoint2D* hj = a->grab->hjColl.get();
    EXPECT_FLOAT_EQ(hj->breakForce(), 99999.f);
    steps(10);
    // Each step multiplies the break force by the ratio 0.99: after ten, 99999 × 0.904 is about
    // 90437. The tolerance covers rounding over the repeated products.
    EXPECT_NEAR(hj->breakForce(), 99999.f * std::pow(0.99f, 10.f), 5.f);
    // A pull the joint can take.
    for (int i = 0; i < 5; ++i) {
        b->torso->AddForce({2000.f, 0.f});
        steps(1);
    }
    EXPECT_TRUE(a->grab->grabbed);
    // One it cannot.
    hj->setBreakForce(500.f);
    // A force lasts for one step, so it is applied again until the joint gives way.
    for (int i = 0; i < 5 && a->grab->grabbed; ++i) {
        b->torso->AddForce({20000.f, 0.f});
        steps(1);
    }
    EXPECT_FALSE(a->grab->grabbed);
    EXPECT_FALSE(hj->enabled());
}

TEST_F(GrabTest, ContactsWearAGripOnAFighterAndOneWornBelowZeroHasBroken) {
    target();
    settleByHand();
    a->dir = kRight;
    for (int i = 0; i < 3; ++i) probe();
    ASSERT_TRUE(a->grab->grabbed);
    eng::HingeJoint2D* hj = a->grab->hjColl.get();
    hj->setBreakForce(1000.f);
    eng::Collision2D c;
    c.gameObject = &b->torso->gameObject();
    c.relativeVelocity = {2.f, 0.f};
    a->grab->OnCollisionEnter2D(c);
    // Wear is 75 times the squared contact speed: 2² × 75 = 300 leaves 700. The next contact, at
    // speed 10, takes 7500 and brings the value to -6800.
    EXPECT_FLOAT_EQ(hj->breakForce(), 1000.f - 75.f * 4.f);
    c.relativeVelocity = {10.f, 0.f};
    a->grab->OnCollisionEnter2D(c);
    EXPECT_LT(hj->breakForce(), 0.f);
    // Even with the joint out of the simulation, a worn grip lets go at the next step.
    hj->setConnectedBody(nullptr);
    steps(1);
    EXPECT_FALSE(a->grab->grabbed);
}

TEST_F(GrabTest, WithTheRemoteSwitchAHardFighterContactResetsTheStreak) {
    core::GAME_STATE* gs = gameState();
    target();
    settleByHand();
    eng::Collision2D c;
    c.gameObject = &b->torso->gameObject();
    c.relativeVelocity = {11.f, 0.f};
    // The streak is set by hand without a grip, so the contact can act on nothing but the count.
    a->grab->numGrab = 2;
    a->grab->OnCollisionEnter2D(c);
    EXPECT_EQ(a->grab->numGrab, 2);
    gs->BREAK_GRAB = true;
    // With the switch on, speed 9 must leave the streak and speed 11 must clear it, so the limit
    // lies between them. The contact at 11 above had no effect because the switch was off.
    c.relativeVelocity = {9.f, 0.f};
    a->grab->OnCollisionEnter2D(c);
    EXPECT_EQ(a->grab->numGrab, 2);
    c.relativeVelocity = {11.f, 0.f};
    a->grab->OnCollisionEnter2D(c);
    EXPECT_EQ(a->grab->numGrab, 0);
}

TEST_F(GrabTest, HoldingPullsTheHeldFighterAlongTheArm) {
    target();
    a->armAngle = 10.f;
    settleByHand();
    a->dir = kRight;
    for (int i = 0; i < 3; ++i) probe();
    ASSERT_TRUE(a->grab->grabbed);
    // Both bodies are stopped so that any upward speed of b comes from the pull of this one step.
    a->torso->setVelocity({});
    b->torso->setVelocity({});
    steps(1);
    // The hand's right axis is up: b is pulled up three times over (chest, belly, pelvis) and a
    // pushes back down by one and a half times the pull.
    EXPECT_GT(b->torso->velocity().y, 0.f);
    EXPECT_TRUE(a->grab->grabbed);
}

TEST_F(GrabTest, ALostHeldObjectOrAnEmptiedHandReleases) {
    target();
    settleByHand();
    a->dir = kRight;
    for (int i = 0; i < 3; ++i) probe();
    ASSERT_TRUE(a->grab->grabbed);
    // The held object no longer has the layer it was gripped on, and the next step treats it as
    // lost.
    b->torso->gameObject().setLayer(0);
    steps(1);
    EXPECT_FALSE(a->grab->grabbed);

    b->torso->gameObject().setLayer(9);
    for (int i = 0; i < 3; ++i) probe();
    ASSERT_TRUE(a->grab->grabbed);
    // With no active blocks left in the hand's part, the hand has to let go although b is still
    // within reach.
    a->handPart->blocActive = 0;
    steps(1);
    EXPECT_FALSE(a->grab->grabbed);
    probe();
    EXPECT_FALSE(a->grab->canHaveWeapon);
}

TEST_F(GrabTest, RemoveGrabWithoutAControllerAndAHandWithoutAPart) {
    // Changed before the first step, since the hand looks for its fingers at start-up.
    a->hasHandPart = false;  // a kind without hand parts, like the snake
    target();
    settleByHand();
    EXPECT_FALSE(a->grab->spFinger[0]);
    a->dir = kRight;
    for (int i = 0; i < 3; ++i) probe();
    ASSERT_TRUE(a->grab->grabbed);
    // Cleared during the grip: the release must still throw b without a controller to ask.
    a->grab->rc = nullptr;
    a->grab->removeGrab();
    EXPECT_FALSE(a->grab->grabbed);
    EXPECT_GT(b->torso->velocity().x, 20.f);
    a->grab->removeGrab();  // idle: nothing
    steps(5);
}

TEST_F(GrabTest, AHeldWeaponStaysWithTheStickReleasedUntilRemoveGrab) {
    settleByHand();
    eng::GameObject* weapon = eng::GameObject::Create("weapon");
    weapon->setLayer(10);
    weapon->transform().setPosition(a->grab->transform().position() + eng::Vec2{0.93f, 0.f});
    weapon->AddComponent<eng::BoxCollider2D>()->setSize({0.4f, 0.4f});
    auto* wb = weapon->AddComponent<eng::RigidBody2D>();
    wb->setGravityScale(0.f);
    // What a weapon sets when it attaches.
    grabAbility* g = a->grab.get();
    // These fields and the joint must agree with one another, as the grip is checked against them
    // at each step. No probe takes part, and the stick stays released throughout, which would end
    // a grip on a fighter at the next step.
    g->grabbedColl = weapon;
    g->grabRb = wb;
    g->grabLayer = 10;
    g->grabType = grabAbility::WeaponGrab;
    g->grabbed = true;
    g->hjColl->setEnabled(true);
    g->hjColl->setConnectedBody(wb);
    steps(10);
    EXPECT_TRUE(g->grabbed);
    g->removeGrab();
    EXPECT_FALSE(g->grabbed);
    // After the release the type reads 10, the weapon's layer, and no longer marks a held weapon.
    EXPECT_EQ(g->grabType, 10);
    EXPECT_EQ(g->hjColl->connectedBody(), nullptr);
}

TEST_F(GrabTest, WithTheNewGrabTypeTheLineIsClearAndFighterProbesDoNotGrow) {
    core::GAME_STATE* gs = gameState();
    gs->NEW_GRABTYPE = true;
    target();
    steps(70);  // past the line's colouring
    a->grab->CancelInvoke(std::string(body::BodySettings::CallGrabProbe));
    EXPECT_EQ(a->grab->grabLine->colorGradient().Evaluate(0.f), eng::Color::clear());
    a->dir = kRight;
    probe();
    // Without the new type this hit would have lengthened the reach beyond 3.
    EXPECT_FLOAT_EQ(a->grab->distGrab, 3.f);

    gs->NEW_GRABTYPE = false;
    GrabTestFighter* c = buildGrabTestFighter({.at = {0.f, 20.f}, .layer = 6}, "c");
    // Coloured before the steps because the line takes over the hand's colour during them.
    c->grab->spHand->setColor(eng::Color::blue());
    steps(70);
    EXPECT_EQ(c->grab->grabLine->colorGradient().Evaluate(1.f), eng::Color::blue());
}

TEST_F(GrabTest, AWeaponLayerIsNeverGrabbedByProbing) {
    settleByHand();
    eng::GameObject* weapon = eng::GameObject::Create("weapon");
    weapon->setLayer(11);
    weapon->transform().setPosition({2.f, 0.5f});
    weapon->AddComponent<eng::BoxCollider2D>()->setSize({0.5f, 0.5f});
    weapon->AddComponent<eng::RigidBody2D>()->setGravityScale(0.f);
    a->dir = kRight;
    for (int i = 0; i < 5; ++i) probe();
    EXPECT_FALSE(a->grab->grabbed);
    // The type took the weapon's layer, so the probes did reach it and the grip was refused rather
    // than missed.
    EXPECT_EQ(a->grab->grabType, 11);
}

// ---- Building pieces ---------------------------------------------------------------------------

class GrabBuildingTest : public GrabTest {
protected:
    // A building piece of two blocks whose near side is at `x`.
    world::structure* piece(float x, bool grabbable = true, int blocks = 2) {
        eng::GameObject* building = eng::GameObject::Create("building");
        auto* manager = building->AddComponent<world::structureManager>();
        auto data = std::make_shared<world::structureData>();
        data->canBeGrabbed = grabbable;
        // The two masses differ so that the body's mass shows whether the piece is held (1.5) or
        // free (8).
        data->rbMassGrab = 1.5f;
        data->rbMass = 8.f;
        manager->structData = data;
        eng::GameObject* go = eng::GameObject::Create("piece", &building->transform());
        go->setLayer(8);
        go->transform().setPosition({x + 0.5f, 0.5f});
        go->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 1.f});
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setMass(8.f);
        rb->setGravityScale(0.f);
        for (int i = 0; i < blocks; ++i) {
            eng::GameObject* block = eng::GameObject::Create("block", &go->transform());
            // The blocks carry no collider, so a probe hits the piece's own box. They sit at -0.25
            // and 0.25, which puts the first one nearer to the hand.
            block->setLayer(8);
            block->transform().setLocalPosition({-0.25f + 0.5f * static_cast<float>(i), 0.f});
        }
        // Added last, when the body, the collider and the blocks are already there, and tied to
        // its manager before any step runs.
        auto* s = go->AddComponent<world::structure>();
        s->mainStruct = manager;
        return s;
    }
};

TEST_F(GrabBuildingTest, ANearPieceIsGrippedAtOnceOwnedAndMovedToTheWeaponLayerUntilReleased) {
    world::structure* s = piece(1.8f);
    settleByHand();
    a->dir = kRight;
    probe();
    ASSERT_TRUE(a->grab->grabbed);
    EXPECT_EQ(a->grab->grabType, 8);
    EXPECT_EQ(a->grab->grabBuilding.get(), s);
    EXPECT_EQ(a->grab->grabbedColl.get(), &s->transform().children()[0]->gameObject());  // the block hit first
    // A ratio of 1 means that a grip on a building does not wear from step to step, unlike the
    // 0.99 of a fighter.
    EXPECT_FLOAT_EQ(a->grab->breakForceRatio, 1.f);
    // The piece is 1.8 - 0.9 = 0.9 away, and a building is pulled at 20 per unit of distance: 18.
    EXPECT_NEAR(a->grab->force, 0.9f * 20.f, 1e-3f);
    EXPECT_FLOAT_EQ(a->grab->distGrab, 3.f);
    ASSERT_EQ(s->owner.size(), 1u);
    EXPECT_EQ(s->owner[0].get(), a);
    EXPECT_EQ(s->gameObject().layer(), 10);
    EXPECT_FLOAT_EQ(s->rb->mass(), 1.5f);

    a->dir = {0.f, 1.f};
    // The release comes with the stick at zero, so the throw has to take its direction from the
    // remembered one. Pointing that up is what makes the piece leave at 30 along y.
    a->dirMemo = {0.f, 1.f};
    steps(3);
    EXPECT_TRUE(a->grab->grabbed);
    a->dir = {};
    steps(1);
    EXPECT_FALSE(a->grab->grabbed);
    EXPECT_TRUE(s->owner.empty());
    EXPECT_EQ(s->gameObject().layer(), 8);
    // The piece is protected from the release until the restore step, which also gives its mass
    // back.
    EXPECT_FALSE(s->canBeDestroyed);
    EXPECT_NEAR(s->rb->velocity().y, 30.f, 0.5f);
    steps(6);  // the restore step 0.1 s later
    EXPECT_TRUE(s->canBeDestroyed);
    EXPECT_FLOAT_EQ(s->rb->mass(), 8.f);
}

TEST_F(GrabBuildingTest, APieceWithoutBlocksOrOfAnUngrabbableBuildingIsNotTaken) {
    world::structure* bare = piece(1.8f, true, 0);
    settleByHand();
    a->dir = kRight;
    probe();
    EXPECT_FALSE(a->grab->grabbed);
    EXPECT_TRUE(bare->owner.empty());
    EXPECT_EQ(bare->gameObject().layer(), 8);
    EXPECT_FLOAT_EQ(bare->rb->mass(), 8.f);
    // Destroyed, and a step run, so that the next piece can take the same place without the old
    // one in the probe's way.
    eng::Destroy(&bare->gameObject());
    steps(1);

    world::structure* locked = piece(1.8f, false);
    probe();
    EXPECT_FALSE(a->grab->grabbed);
    EXPECT_EQ(a->grab->numGrab, 0);
    EXPECT_TRUE(locked->owner.empty());
    EXPECT_EQ(locked->gameObject().layer(), 8);
}

TEST_F(GrabBuildingTest, AFarPieceNeedsTheStreakAndABlockLeavingItsPieceReleases) {
    world::structure* s = piece(2.3f);  // 1.4 from the hand's centre: near
    eng::Destroy(&s->gameObject());
    s = piece(2.8f);  // 1.9: far
    settleByHand();
    a->dir = kRight;
    // At 1.9 this probe records layer 8 without counting, so three more are needed, and the checks
    // fall after the second and the fourth.
    probe();
    probe();
    EXPECT_FALSE(a->grab->grabbed);
    probe();
    probe();
    ASSERT_TRUE(a->grab->grabbed);
    // The grip is on a block of the piece. Once that block has another parent the hold is void,
    // and the release must also drop the owner from the piece.
    a->grab->grabbedColl->transform().SetParent(nullptr, true);
    steps(1);
    EXPECT_FALSE(a->grab->grabbed);
    EXPECT_TRUE(s->owner.empty());
}

}  // namespace
