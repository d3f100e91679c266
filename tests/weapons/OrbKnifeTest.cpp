// The black-hole orb stops dead at its first contact and opens its black hole there 2 s later;
// the hole's core is solid only every third step. The turbo knife stops dead on the ground and
// hangs on a rigid hinge in a fighter; its turbo lights 0.3 s after the hit, and it is gone 3 s
// after.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/ThrownTestFixture.h"
#include "weapons/thrown/BlackHole.h"
#include "weapons/thrown/Boomerang.h"
#include "weapons/thrown/blackHoleCollider.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

// Each test arms a fighter, punches, and lets the weapon meet the target() box. Times are then
// counted from the frame in which the contact showed, not from the punch, so the length of the
// flight doesn't matter.
class OrbKnife : public ThrownTest {
protected:
    // A wall under the fighter's hand 1; with a body on a fighter layer it stands for a fighter.
    static eng::GameObject* target(int layer, bool withBody) {
        eng::GameObject* go = eng::GameObject::Create("target");
        go->setLayer(layer);
        go->transform().setPosition({0.8f, 0.f});
        go->AddComponent<eng::BoxCollider2D>()->setSize({6.f, 1.f});
        // Kinematic, so the hit can't push it away, and there is a body for the knife's hinge to
        // connect to.
        if (withBody) go->AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Kinematic);
        return go;
    }

    // Plays fine frames until `done` or 2 s have passed; the time taken.
    float playUntil(const std::function<bool()>& done) {
        // The condition is tested before the first frame, so one that already holds costs no time.
        // Running out of time is not reported here: a caller has to assert the condition itself
        // afterwards.
        const float t0 = now();
        while (!done() && now() - t0 < 2.f) engine->runFrames(1, kFine);
        return now() - t0;
    }
};

TEST_F(OrbKnife, TheOrbStopsAtItsFirstContactAndOpensItsBlackHoleTwoSecondsLater) {
    target(0, false);
    TwoHandFighter* f = shooter();
    auto* orb = held<weapons::BlackHole>(WeaponId::blackHole, f);
    ASSERT_TRUE(orb && orb->explosion && orb->indicExplosion);
    EXPECT_EQ(orb->explosion->transform().parent(), nullptr) << "taken from the orb when it was attached";
    punch(f);
    playUntil([&] { return orb->indicExplosion->activeSelf(); });
    ASSERT_TRUE(orb->indicExplosion->activeSelf()) << "it touched the ground";
    // Read after the frame that showed the contact, so it can be up to one fine frame late; the
    // checks around the delay leave room for that.
    const float hit = now();
    EXPECT_FALSE(orb->cl->enabled());
    EXPECT_TRUE(orb->enabled()) << "on again";
    EXPECT_FLOAT_EQ(orb->rb->angularDrag(), weapons::BlackHole::StopDamping);
    const eng::Vec2 at = orb->rb->position();
    // Looking 10 ms before and 5 ms after the delay pins the opening to a 15 ms window, and shows
    // that the orb has not moved in between.
    until(hit, weapons::BlackHole::OpenDelay - 0.01f);
    EXPECT_LT(orb->rb->velocity().magnitude(), 1e-3f) << "standing still";
    EXPECT_LT((orb->rb->position() - at).magnitude(), 1e-3f);
    EXPECT_TRUE(orb->gameObject().activeSelf());
    EXPECT_FALSE(orb->explosion->activeSelf());
    until(hit, weapons::BlackHole::OpenDelay + 0.005f);
    EXPECT_TRUE(orb->exploded);
    EXPECT_FALSE(orb->gameObject().activeSelf());
    EXPECT_FALSE(orb->indicExplosion->activeSelf());
    EXPECT_TRUE(orb->explosion->activeSelf());
    // The hole has no parent to carry it along, so it has to be placed where the orb came to rest.
    EXPECT_LT((orb->explosion->transform().position() - at).magnitude(), 1e-3f);
    EXPECT_EQ(booms(), 1);
}

TEST_F(OrbKnife, TheBlackHolesCoreIsSolidOnEveryThirdStepOnly) {
    auto* orb = dynamic_cast<weapons::BlackHole*>(weaponAt(WeaponId::blackHole, shooter()->hands[0].get()));
    ASSERT_TRUE(orb && orb->explosion);
    eng::GameObject* hole = orb->explosion.get();
    // Without a parent, the hole no longer depends on whether the orb is active, and can be
    // stepped without a throw.
    hole->transform().SetParent(nullptr);
    hole->SetActive(true);
    auto* core = hole->GetComponent<weapons::blackHoleCollider>();
    ASSERT_TRUE(core && core->blackCl);
    // Nine steps are three full rounds: the core is a trigger on steps 1, 2, 4, 5, 7 and 8 and
    // solid on 3, 6 and 9.
    for (int step = 1; step <= 9; ++step) {
        engine->runFixedSteps(1);
        EXPECT_EQ(core->time, step);
        EXPECT_EQ(core->blackCl->isTrigger(), step % 3 != 0) << "step " << step;
    }
}

TEST_F(OrbKnife, OnTheGroundTheKnifeFreezesStartsItsTurboAtThreeTenthsAndIsGoneAtThreeSeconds) {
    target(0, false);
    TwoHandFighter* f = shooter();
    auto* knife = held<weapons::Boomerang>(WeaponId::throwingKnife, f);
    ASSERT_TRUE(knife && knife->drillTurbo);
    // The raw pointer would dangle once the knife is destroyed, while the Ref then turns false.
    // After the last wait only `alive` may be used.
    const eng::Ref<weapons::Boomerang> alive(knife);
    punch(f);
    // Frozen constraints are the sign of the landing, since no hinge is made on a target without a
    // body.
    playUntil([&] { return knife->rb->constraints() == eng::Constraints2D::FreezeAll; });
    ASSERT_EQ(knife->rb->constraints(), eng::Constraints2D::FreezeAll) << "it hit the ground";
    const float hit = now();
    EXPECT_FALSE(knife->hjColl) << "nothing to stick in";
    EXPECT_TRUE(knife->cl->enabled());
    const eng::Vec2 at = knife->rb->position();
    until(hit, weapons::Boomerang::TurboDelay - 0.01f);
    EXPECT_LT((knife->rb->position() - at).magnitude(), 1e-3f) << "frozen in place";
    EXPECT_FALSE(knife->fly);
    EXPECT_FALSE(knife->drillTurbo->activeSelf());
    until(hit, weapons::Boomerang::TurboDelay + 0.005f);
    EXPECT_TRUE(knife->fly);
    EXPECT_TRUE(knife->drillTurbo->activeSelf());
    // From FreezeAll to FreezeRotation: the knife may move again but still can't turn.
    EXPECT_EQ(knife->rb->constraints(), eng::Constraints2D::FreezeRotation);
    // The lifetime runs from the hit as well, not from the lighting of the turbo.
    until(hit, weapons::Boomerang::Lifetime - 0.01f);
    EXPECT_TRUE(alive);
    until(hit, weapons::Boomerang::Lifetime + 0.01f);
    EXPECT_FALSE(alive) << "gone";
}

TEST_F(OrbKnife, InAFighterTheKnifeHangsOnARigidHingeAtItsPoint) {
    eng::GameObject* enemy = target(9, true);
    TwoHandFighter* f = shooter();
    auto* knife = held<weapons::Boomerang>(WeaponId::throwingKnife, f);
    ASSERT_TRUE(knife);
    punch(f);
    // Here the hinge itself is the sign of the hit; after a timeout it is null and the assertion
    // below ends the test.
    playUntil([&] { return static_cast<bool>(knife->hjColl); });
    eng::HingeJoint2D* hinge = knife->hjColl.get();
    ASSERT_TRUE(hinge) << "stuck in";
    EXPECT_TRUE(hinge->enabled());
    EXPECT_EQ(hinge->connectedBody(), enemy->GetComponent<eng::RigidBody2D>());
    EXPECT_EQ(hinge->anchor(), (eng::Vec2{0.f, -0.93f}));
    EXPECT_TRUE(hinge->enableCollision());
    EXPECT_TRUE(hinge->useLimits());
    // Limits in use with both ends at 0 leave the hinge no angle to turn through, which is what
    // makes it rigid.
    EXPECT_EQ(hinge->limits().min, 0.f);
    EXPECT_EQ(hinge->limits().max, 0.f);
    // An infinite break force means that no load can tear the knife out.
    EXPECT_TRUE(std::isinf(hinge->breakForce()));
    // Off in a fighter, whereas on the ground the collider stays on.
    EXPECT_FALSE(knife->cl->enabled());
    EXPECT_EQ(knife->rb->gravityScale(), 0.f);
    EXPECT_EQ(knife->rb->constraints(), eng::Constraints2D::FreezeAll);
    seconds(weapons::Boomerang::TurboDelay + 0.05f);
    EXPECT_TRUE(knife->fly) << "its turbo lights all the same";
}

}  // namespace
}  // namespace weapon_tests
