// Ledges that come and go (the phases, what a landing adds, when they are solid) and floor blocks
// that spring back (set loose by a strike, pulled home, settling exactly at home; the bodies
// that never set them off).
#include <gtest/gtest.h>

#include "engine/object/Random.h"
#include "world/PlatformFixture.h"
#include "world/platAppear.h"
#include "world/stomachSol.h"

namespace {

using eng::Vec2;
using world::platAppear;
using world::stomachSol;
using Phase = world::platAppear::PlatformPhase;

class LivingPlatforms : public platformtest::PlatformTest {
protected:
    platAppear* ledge() {
        eng::GameObject* go = eng::GameObject::Create("ledge");
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->setSize({4.f, 0.5f});
        auto* sp = go->AddComponent<eng::render::SpriteRenderer>(sprite());
        auto* l = go->AddComponent<platAppear>();
        l->sp = sp;
        l->bc = box;
        // Straight curves make the expected alpha easy to work out: t while the ledge appears and
        // 1 - t while it goes.
        l->appearAnim = eng::render::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
        l->removeAnim = eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
        sp->setColor(l->colOn);
        return l;
    }
    // A 2 x 1 floor block at rest, its top at y 0.
    stomachSol* block(float mass = 30.f) {
        eng::GameObject* go = eng::GameObject::Create("floorBlock");
        // The centre is half the height below the top. With the fall starting at y 1 and a half
        // height of 0.3, a faller has 0.7 to go before it touches.
        go->transform().setPosition({0.f, -0.5f});
        go->AddComponent<eng::BoxCollider2D>()->setSize({2.f, 1.f});
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setBodyType(eng::BodyType2D::Static);
        rb->setMass(mass);
        rb->setFreezeRotation(true);
        auto* b = go->AddComponent<stomachSol>();
        b->rb = rb;
        b->mass = mass;
        // Disabled and static together mean at rest. The tests read enabled() as the sign that the
        // block has been set loose.
        b->setEnabled(false);
        return b;
    }
    eng::RigidBody2D* faller(float mass, int layer, Vec2 at = {0.f, 1.f}, Vec2 velocity = {0.f, -6.f}) {
        eng::GameObject* go = eng::GameObject::Create("faller");
        go->setLayer(layer);
        go->transform().setPosition(at);
        go->AddComponent<eng::BoxCollider2D>()->setSize({0.6f, 0.6f});
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setMass(mass);
        rb->setVelocity(velocity);
        return rb;
    }
};

// ---- Appearing ledges ----------------------------------------------------------------------------

TEST_F(LivingPlatforms, OnlyALandingOnAStandingLedgeBringsItsFadeNearer) {
    platAppear* l = ledge();
    for (Phase phase : {Phase::On, Phase::Disappearing, Phase::Off, Phase::Appearing}) {
        SCOPED_TRACE(static_cast<int>(phase));
        l->state = phase;
        // No steps are run in this test, so only the landing can change t. It adds 0.03 on a
        // standing ledge and nothing in the other three phases.
        l->t = 0.2f;
        l->OnCollisionEnter2D(contact({0.f, -3.f}));
        EXPECT_FLOAT_EQ(l->t, phase == Phase::On ? 0.23f : 0.2f);
    }
}

TEST_F(LivingPlatforms, ALedgeIsSolidWhileItFadesOutAndNotWhileItFadesIn) {
    platAppear* l = ledge();
    l->t = 1.f;
    l->speedAnim = 0.f;
    steps(1);  // the random walk's step is at least 0: it ends its stand
    ASSERT_EQ(l->state, Phase::Disappearing);
    // Only red and green are compared, because alpha follows the fade curve and not colOff.
    EXPECT_EQ(l->sp->color().r, l->colOff.r);
    EXPECT_EQ(l->sp->color().g, l->colOff.g);
    // At 0.02 a step the fade needs 1 / 0.02 = 50 steps, so the limit of 100 in the loop is
    // reached only if the phase never ends.
    l->speedAnim = 0.02f;
    int fading = 0;
    for (; l->state == Phase::Disappearing && fading < 100; ++fading) {
        ASSERT_TRUE(l->bc->enabled()) << "still solid as it fades";
        if (fading == 25) {
            EXPECT_NEAR(l->sp->color().a, 1.f - l->t, 1e-4f) << "alpha from the fade-out curve";
        }
        steps(1);
    }
    // One step of slack, since adding 0.02 fifty times in floats can end just under or over 1.
    EXPECT_NEAR(fading, 50, 1) << "a fade takes 1 / speedAnim steps";
    EXPECT_EQ(l->state, Phase::Off);
    EXPECT_FALSE(l->bc->enabled());
    // The same shortcut as for the standing phase: a full t ends the wait, and zero speed keeps
    // the new fade at its start so that its first colour can be checked.
    l->t = 1.f;
    l->speedAnim = 0.f;
    steps(1);
    ASSERT_EQ(l->state, Phase::Appearing);
    EXPECT_FLOAT_EQ(l->sp->color().a, 0.f);
    EXPECT_FLOAT_EQ(l->sp->color().g, l->colOn.g) << "back to its standing colour";
    l->speedAnim = 0.02f;
    for (int i = 0; l->state == Phase::Appearing && i < 100; ++i) {
        ASSERT_FALSE(l->bc->enabled()) << "not solid until it stands";
        steps(1);
    }
    EXPECT_EQ(l->state, Phase::On);
    EXPECT_TRUE(l->bc->enabled());
}

TEST_F(LivingPlatforms, AnUntouchedLedgeStillGoesAndComesBack) {
    eng::Random::InitState(5);
    platAppear* l = ledge();
    bool wentOff = false, cameBack = false;
    for (int i = 0; i < 3000 && !cameBack; ++i) {
        steps(1);
        wentOff = wentOff || l->state == Phase::Off;
        // The ledge starts out standing, so being On counts as a return only after Off has been
        // seen.
        cameBack = wentOff && l->state == Phase::On;
    }
    EXPECT_TRUE(wentOff);
    EXPECT_TRUE(cameBack);
}

// ---- Spring-back blocks --------------------------------------------------------------------------

TEST_F(LivingPlatforms, AStruckBlockComesLooseAndSettlesExactlyAtHomeAfterTwoHundredSteps) {
    eng::Physics2D::setGravity({0.f, -8.5f});
    stomachSol* b = block();
    // Read before the strike, as the reference for both the dip and the final position.
    const Vec2 home = b->center;
    faller(5.f, 6);
    int step = 0;
    while (!b->enabled() && step < 50) {
        steps(1);
        ++step;
    }
    ASSERT_TRUE(b->enabled()) << "the strike sets it loose";
    EXPECT_TRUE(b->rb->isDynamic());
    EXPECT_FLOAT_EQ(b->rb->mass(), 30.f);
    EXPECT_EQ(b->timeMove, stomachSol::LooseSteps);
    float lowest = home.y;
    int loose = 0;
    while (b->enabled() && loose < 2000) {
        steps(1);
        ++loose;
        // The block ends where it began, so the dip can only be seen by keeping the lowest point
        // on the way.
        lowest = std::min(lowest, b->rb->position().y);
        if (loose == 10) {
            EXPECT_FLOAT_EQ(b->forcePush, stomachSol::StartPush + 10.f) << "the pull grows by 1 a step";
        }
    }
    EXPECT_LT(lowest, home.y - 0.001f) << "knocked down by the strike";
    EXPECT_FALSE(b->enabled()) << "settled";
    EXPECT_GE(loose, stomachSol::LooseSteps);
    EXPECT_EQ(b->rb->bodyType(), eng::BodyType2D::Static);
    // Compared exactly and not within a tolerance: the block must be put on its home position, or
    // small errors would add up from strike to strike.
    EXPECT_EQ(b->rb->position().x, home.x);
    EXPECT_EQ(b->rb->position().y, home.y);
}

TEST_F(LivingPlatforms, ALayerZeroBodyOfTheBlocksMassNeverSetsItOffAndPassesThrough) {
    eng::Physics2D::setGravity({0.f, -8.5f});
    stomachSol* b = block();
    // It has the same mass as the block, 30, and is on layer 0. The next test changes only the
    // mass, to 29, and there the block does come loose.
    eng::RigidBody2D* same = faller(30.f, 0);
    seconds(1.f);
    EXPECT_FALSE(b->enabled());
    EXPECT_EQ(b->rb->bodyType(), eng::BodyType2D::Static);
    // Resting on the block would leave its centre at 0.3. Below -1.5 its top is under -1.2, clear
    // of the block's underside at -1.
    EXPECT_LT(same->position().y, -1.5f) << "the two no longer collide";
}

TEST_F(LivingPlatforms, ABodyOfAnotherMassOnLayerZeroSetsItOff) {
    stomachSol* b = block();
    faller(29.f, 0);
    // The fall of 0.7 at speed 6 takes about 0.12 seconds, so the strike is well past, while the
    // block is still loose and has not yet settled.
    seconds(0.4f);
    EXPECT_TRUE(b->enabled());
}

}  // namespace
