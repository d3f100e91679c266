// Charges that explode on time or after a contact, and the small effect components of the
// explosion templates.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "weapons/ElementFixture.h"
#include "weapons/bulletLayer.h"
#include "weapons/destroyInTime.h"
#include "weapons/explodeOnTime.h"
#include "weapons/growthExplosion.h"
#include "weapons/spAlphaDis.h"

namespace weapon_tests {
namespace {

// Builds bare objects, runs an exact number of 0.02 s physics steps and checks the state around
// each change. A charge keeps its explosion as a switched-off child; going off detaches the child
// and switches it on while the charge itself goes off. The picture, timer, layer and fade tests
// build their own objects and need no charge.
class ExplodeOnTime : public ElementTest {
protected:
    // A charge at `at` with its explosion as a child, off.
    weapons::explodeOnTime* charge(eng::Vec2 at, bool contactable, int destroyTime = 100, float delay = 0.2f) {
        eng::GameObject* go = eng::GameObject::Create("charge");
        go->transform().setPosition(at);
        go->AddComponent<eng::CircleCollider2D>()->setRadius(0.3f);
        go->AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Kinematic);
        auto* c = go->AddComponent<weapons::explodeOnTime>();
        c->contactable = contactable;
        c->destroyTime = destroyTime;
        c->timeExplode = delay;
        eng::GameObject* ex = eng::GameObject::Create("explosion", &go->transform());
        // The offset and the 30 degree turn give the later checks something to catch: the
        // explosion must end at the charge's position with rotation 0, which a child left as
        // placed here would fail.
        ex->transform().setLocalPosition({0.5f, 0.f});
        ex->transform().setLocalRotation(30.f);
        ex->SetActive(false);
        c->explode = ex;
        return c;
    }
};

TEST_F(ExplodeOnTime, WithoutContactsOnlyTheStepCountSetsItOff) {
    weapons::explodeOnTime* c = charge({0.f, 0.f}, false, 30);
    eng::RigidBody2D* wall = box({0.f, 0.f}, {0.5f, 0.5f}, 0, false);  // touching from the start
    // 28 steps are 0.56 s, past the 0.5 s at which a contactable charge is armed, so the box added
    // next would count if contacts did. The charge still goes off at step 28 + 1 + 1 = 30.
    steps(28);
    box({0.f, 0.f}, {0.5f, 0.5f}, 0, false);  // a contact once armed
    steps(1);
    EXPECT_TRUE(c->gameObject().activeSelf());
    steps(1);  // the thirtieth step
    EXPECT_FALSE(c->gameObject().activeSelf());
    eng::GameObject* ex = c->explode.get();
    EXPECT_TRUE(ex->activeSelf());
    EXPECT_EQ(ex->transform().parent(), nullptr);
    EXPECT_EQ(ex->transform().position(), c->transform().position());
    EXPECT_EQ(ex->transform().rotation(), 0.f);
    (void)wall;
}

TEST_F(ExplodeOnTime, TheFirstContactAfterTheArmStartsTheDelayOnce) {
    weapons::explodeOnTime* c = charge({0.f, 0.f}, true, 1000, 0.2f);
    steps(10);  // 0.2 s: not armed yet
    eng::RigidBody2D* early = box({0.f, 0.f}, {0.5f, 0.5f}, 0, false);
    steps(10);
    EXPECT_TRUE(c->gameObject().activeSelf());
    EXPECT_FALSE(c->IsInvoking(std::string(weapons::WeaponSettings::CallExplosion)));
    // The early body goes before the charge arms, so the contact that starts the delay is a new
    // one and not this one lasting on.
    eng::Destroy(&early->gameObject());
    steps(6);  // armed at 0.5 s
    ASSERT_TRUE(c->canExpl);
    box({0.f, 0.f}, {0.5f, 0.5f}, 0, false);
    steps(1);
    EXPECT_FALSE(c->canExpl);
    EXPECT_TRUE(c->IsInvoking(std::string(weapons::WeaponSettings::CallExplosion)));
    // A second contact before the delay ends starts nothing more.
    box({0.2f, 0.f}, {0.5f, 0.5f}, 0, false);
    // The delay of 0.2 s is 10 steps: 8 steps after the contact it is still running, 11 steps
    // after it has ended.
    steps(8);
    EXPECT_TRUE(c->gameObject().activeSelf());
    steps(3);
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_TRUE(c->explode->activeSelf());
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(ExplodeOnTime, TheExplosionPictureGrowsFadesAndGoesTheStepsCountAndTheLayerMoves) {
    eng::GameObject* go = eng::GameObject::Create("picture");
    auto* grow = go->AddComponent<weapons::growthExplosion>();
    // A quarter adds up exactly in binary, so t is exactly 1 after four steps and the picture goes
    // off on the fifth. A speed that rounds could shift that by a step.
    grow->speed = 0.25f;
    grow->maxSize = 2.f;  // along the default straight curve
    steps(1);
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.f);
    steps(1);  // the curve at t = 0.25
    EXPECT_FLOAT_EQ(go->transform().localScale().x, 0.5f);
    steps(2);  // t reaches 1
    EXPECT_TRUE(go->activeSelf());
    steps(1);  // and passes it
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FLOAT_EQ(grow->t, 0.f);

    eng::GameObject* timed = eng::GameObject::Create("timed");
    auto* d = timed->AddComponent<weapons::destroyInTime>();
    d->destroyTime = 5;
    steps(4);
    EXPECT_TRUE(timed->activeSelf());
    steps(1);
    EXPECT_FALSE(timed->activeSelf());
    EXPECT_EQ(d->stepCount, 0);

    eng::GameObject* thrown = eng::GameObject::Create("thrown");
    thrown->setLayer(10);
    thrown->AddComponent<weapons::bulletLayer>();
    // 19 steps are 0.38 s and 21 are 0.42 s, so the layer has to change at step 20 or 21.
    steps(19);
    EXPECT_EQ(thrown->layer(), 10);
    steps(2);
    EXPECT_EQ(thrown->layer(), core::PhysicsLayers::Building);
}

TEST_F(ExplodeOnTime, TheFadingSpritesAlphaFollowsItsCurveAStepBehindItsClockNeverStopsAndStartsOverWhenDisabled) {
    eng::GameObject* go = eng::GameObject::Create("flash");
    auto* sprite = go->AddComponent<eng::render::SpriteRenderer>();
    sprite->setColor({0.2f, 0.4f, 0.6f, 0.1f});
    auto* fade = go->AddComponent<weapons::spAlphaDis>();
    fade->sp = sprite;
    fade->shapeEx = eng::render::AnimationCurve::Linear(0.f, 0.8f, 1.f, 0.f);
    fade->speed = 0.25f;
    fade->t = 0.7f;  // a start resets it

    // Step n shows the curve at (n - 1) x speed; the clock is at n x speed.
    const float shown[] = {0.8f, 0.6f, 0.4f, 0.2f, 0.f, 0.f, 0.f};
    for (int n = 1; n <= 7; ++n) {
        steps(1);
        // The curve runs out at t = 1, shown on step 5; steps 6 and 7 read it at 1.25 and 1.5 and
        // get its last value, 0.
        EXPECT_NEAR(sprite->color().a, shown[n - 1], 1e-5f) << "step " << n;
        EXPECT_NEAR(fade->t, 0.25f * static_cast<float>(n), 1e-5f) << "step " << n;
    }
    EXPECT_TRUE(go->activeSelf()) << "past the curve's end it stays on";
    EXPECT_EQ(sprite->color().r, 0.2f);
    EXPECT_EQ(sprite->color().b, 0.6f);

    go->SetActive(false);
    EXPECT_EQ(fade->t, 0.f);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.8f) << "the curve's start as soon as it is off";
    go->SetActive(true);
    // The first step shows 0.8 at t = 0 and the second 0.6 at t = 0.25. Had the clock gone on from
    // 1.75, the alpha would be 0.
    steps(2);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.6f);
}

}  // namespace
}  // namespace weapon_tests
