// A bullet's hit by element: it goes out, passes its velocity on, and leaves its explosion, a
// fire patch or an ice block where it was; the bouncing kind bounces once first.
#include <gtest/gtest.h>

#include <set>

#include "weapons/ElementFixture.h"

namespace weapon_tests {
namespace {

using weapons::BulletElement;

class BulletHit : public ElementTest {};

TEST_F(BulletHit, EachElementLeavesItsEffectWhereTheBulletWasAndPassesItsVelocityOn) {
    struct Case {
        BulletElement element;
        float scale;  // of the effect left (0: the explosion's own growth decides)
    };
    for (const Case& c : {Case{BulletElement::explosion, 0.f}, Case{BulletElement::fire, 0.4f},
                          Case{BulletElement::ice, weapons::destroyOnHit::IceScale}}) {
        SCOPED_TRACE(static_cast<int>(c.element));
        weapons::destroyOnHit* b = fire(c.element, {0.f, 0.f}, {20.f, 0.f});
        b->fireSize = 0.4f;
        eng::RigidBody2D* target = box({2.f, 0.f});
        for (int i = 0; i < 20 && b->gameObject().activeSelf(); ++i) steps(1);
        ASSERT_FALSE(b->gameObject().activeSelf());
        EXPECT_TRUE(b->createdElement);
        // The target moved by nothing before the hit; now it carries the bullet's velocity.
        EXPECT_NEAR(target->velocity().x, 20.f, 1e-3f);
        EXPECT_NEAR(target->velocity().y, 0.f, 1e-3f);
        eng::GameObject* effect = b->impact.get();
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(effect->activeSelf());
        const eng::Vec2 at = b->transform().position();
        EXPECT_NEAR(effect->transform().position().x, at.x, 0.05f);
        EXPECT_NEAR(effect->transform().position().y, at.y, 0.05f);
        if (c.scale > 0.f) {
            // The effect's own behaviour may have moved it since; its scale is as the hit set it.
            EXPECT_FLOAT_EQ(effect->transform().localScale().x, c.scale);
            EXPECT_FLOAT_EQ(effect->transform().localScale().y, c.scale);
        }
        if (c.element == BulletElement::explosion) { EXPECT_EQ(effect->layer(), b->gameObject().layer()); }
        if (c.element == BulletElement::fire) { EXPECT_NE(effect->GetComponent<weapons::firebloc>(), nullptr); }
        if (c.element == BulletElement::ice) { EXPECT_NE(effect->GetComponent<weapons::iceBloc>(), nullptr); }
        eng::Destroy(&target->gameObject());
        eng::Destroy(effect);
        steps(1);
    }
}

TEST_F(BulletHit, AnIdleEffectIsReusedAndAnEmptyListMakesANewOneThatJoinsWhenItGoesOut) {
    // An idle patch and an idle block, switched off once they started.
    eng::GameObject* idleFire = make(weapons::WeaponSettings::FirePatchTemplate, {9.f, 9.f});
    eng::GameObject* idleIce = make(weapons::WeaponSettings::IceBlockTemplate, {-9.f, 9.f});
    steps(1);
    idleFire->SetActive(false);
    idleIce->SetActive(false);
    ASSERT_EQ(elements->fireNotUsed.size(), 1u);
    ASSERT_EQ(elements->iceNotUsed.size(), 1u);

    auto shoot = [this](BulletElement e, float y) {
        weapons::destroyOnHit* b = fire(e, {0.f, y}, {20.f, 0.f});
        box({2.f, y});
        steps(10);
        return b->impact.get();
    };
    EXPECT_EQ(shoot(BulletElement::fire, 0.f), idleFire);
    EXPECT_EQ(shoot(BulletElement::ice, 3.f), idleIce);
    // Taken and on: off the lists.
    EXPECT_TRUE(elements->fireNotUsed.empty());
    EXPECT_TRUE(elements->iceNotUsed.empty());

    eng::GameObject* freshFire = shoot(BulletElement::fire, 6.f);
    eng::GameObject* freshIce = shoot(BulletElement::ice, -3.f);
    ASSERT_NE(freshFire, nullptr);
    ASSERT_NE(freshIce, nullptr);
    EXPECT_NE(freshFire, idleFire);
    EXPECT_NE(freshIce, idleIce);
    freshFire->SetActive(false);
    freshIce->SetActive(false);
    ASSERT_EQ(elements->fireNotUsed.size(), 1u);
    EXPECT_EQ(&elements->fireNotUsed[0]->gameObject(), freshFire);
    ASSERT_EQ(elements->iceNotUsed.size(), 1u);
    EXPECT_EQ(&elements->iceNotUsed[0]->gameObject(), freshIce);
    // Listed once, however often it goes out.
    freshFire->SetActive(true);
    freshFire->SetActive(false);
    freshFire->SetActive(false);
    EXPECT_EQ(elements->fireNotUsed.size(), 1u);

    // The match keeps one manager: a second one removes itself.
    auto* second = eng::GameObject::Create("elementManager")->AddComponent<weapons::elementManager>();
    const eng::Ref<eng::GameObject> secondObject(&second->gameObject());
    steps(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(weapons::elementManager::Instance.get(), elements);
}

TEST_F(BulletHit, IceIsTurnedAtRandomAndSetAheadOnIceOffsetTargets) {
    std::set<int> turns;
    for (int i = 0; i < 3; ++i) {
        const float y = 3.f * static_cast<float>(i);
        weapons::destroyOnHit* b = fire(BulletElement::ice, {0.f, y}, {0.f, 0.f});
        b->rb->setVelocity({20.f, 0.f});
        box({2.f, y}, {1.f, 1.f}, 0, true, std::string(body::BodySettings::IceOffsetTag));
        for (int s = 0; s < 20 && b->gameObject().activeSelf(); ++s) steps(1);
        ASSERT_NE(b->impact.get(), nullptr);
        const eng::Vec2 at = b->transform().position();
        // Ahead by the flight's unit direction.
        EXPECT_NEAR(b->impact->transform().position().x, at.x + 1.f, 0.05f);
        EXPECT_NEAR(b->impact->transform().position().y, at.y, 0.05f);
        turns.insert(static_cast<int>(b->impact->transform().rotation()));
    }
    EXPECT_GT(turns.size(), 1u);
}

TEST_F(BulletHit, ABouncingBulletBouncesOnceAtThirtyWhateverItsSpeedThenExplodes) {
    for (float speed : {5.f, 60.f}) {
        SCOPED_TRACE(speed);
        weapons::destroyOnHit* b = fire(BulletElement::bounceExplosion, {0.f, 0.f}, {speed, 0.f});
        eng::RigidBody2D* right = box({2.f, 0.f});
        eng::RigidBody2D* left = box({-3.f, 0.f});
        for (int i = 0; i < 40 && b->bounce; ++i) steps(1);
        ASSERT_FALSE(b->bounce);
        EXPECT_TRUE(b->gameObject().activeSelf());
        EXPECT_FALSE(b->impact->activeSelf());
        EXPECT_NEAR(b->rb->velocity().x, -30.f, 1e-3f);
        EXPECT_NEAR(b->rb->velocity().y, 0.f, 1e-3f);
        // The wall it bounced off took nothing.
        EXPECT_EQ(right->velocity(), eng::Vec2{});
        for (int i = 0; i < 20 && b->gameObject().activeSelf(); ++i) steps(1);
        EXPECT_FALSE(b->gameObject().activeSelf());
        EXPECT_TRUE(b->impact->activeSelf());
        EXPECT_NEAR(left->velocity().x, -30.f, 1e-3f);
        eng::Destroy(&right->gameObject());
        eng::Destroy(&left->gameObject());
        b->impact->SetActive(false);
        steps(1);
    }
}

TEST_F(BulletHit, ABouncingBulletAtRestBouncesWithNoSpeed) {
    weapons::destroyOnHit* b = fire(BulletElement::bounceExplosion, {0.f, 0.f}, {0.f, 0.f});
    box({0.6f, 0.f});  // already overlapping the bullet's rim
    steps(1);
    EXPECT_FALSE(b->bounce);
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_EQ(b->rb->velocity(), eng::Vec2{});
}

TEST_F(BulletHit, AContactAfterTheEffectDoesNothing) {
    weapons::destroyOnHit* b = fire(BulletElement::explosion, {0.f, 0.f}, {20.f, 0.f});
    eng::RigidBody2D* target = box({2.f, 0.f});
    steps(10);
    ASSERT_TRUE(b->createdElement);
    b->impact->SetActive(false);
    target->setVelocity({});
    // A second contact reported in the same step.
    eng::Collision2D again;
    again.rigidbody = target;
    again.gameObject = &target->gameObject();
    b->OnCollisionEnter2D(again);
    EXPECT_FALSE(b->impact->activeSelf());
    EXPECT_EQ(target->velocity(), eng::Vec2{});
    // Fired again, it hits again.
    b->gameObject().SetActive(true);
    EXPECT_FALSE(b->createdElement);
}

}  // namespace
}  // namespace weapon_tests
