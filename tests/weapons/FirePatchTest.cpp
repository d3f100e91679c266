// Fire patches: their burn periods, what a touch does to their flight and burn, riding along.
#include <gtest/gtest.h>

#include "weapons/ElementFixture.h"

namespace weapon_tests {
namespace {

class FirePatch : public ElementTest {
protected:
    weapons::firebloc* patch(eng::Vec2 at, float scale = 0.25f) {
        eng::GameObject* go = make(weapons::WeaponSettings::FirePatchTemplate, at);
        go->transform().setLocalScale({scale, scale});
        auto* f = go->GetComponent<weapons::firebloc>();
        f->rb->setGravityScale(0.f);
        return f;
    }
};

TEST_F(FirePatch, ALonePatchGoesOutAtItsFifthCheck) {
    weapons::firebloc* f = patch({0.f, 0.f});
    EXPECT_EQ(f->burn, 4.f);
    EXPECT_EQ(f->gameObject().layer(), 0);
    EXPECT_EQ(f->gameObject().tag(), body::BodySettings::FireTag);
    steps(124);  // 2.48 s: four checks
    EXPECT_TRUE(f->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(f->burn, 0.f);
    steps(2);  // 2.52 s: the fifth
    EXPECT_FALSE(f->gameObject().activeSelf());
    EXPECT_FALSE(f->IsInvoking());
    ASSERT_EQ(elements->fireNotUsed.size(), 1u);
    EXPECT_EQ(elements->fireNotUsed[0].get(), f);
    // On again: a fresh burn, off the list.
    f->gameObject().SetActive(true);
    EXPECT_EQ(f->burn, 4.f);
    EXPECT_TRUE(elements->fireNotUsed.empty());
}

TEST_F(FirePatch, TwoMovingPatchesThatTouchPushApartAndGainALittle) {
    weapons::firebloc* a = patch({0.f, 0.f});
    weapons::firebloc* b = patch({0.3f, 0.f});
    a->rb->setVelocity({1.f, 0.f});
    b->rb->setVelocity({1.f, 0.f});
    steps(1);
    EXPECT_FLOAT_EQ(a->burn, 4.005f);
    EXPECT_FLOAT_EQ(b->burn, 4.005f);
    // Each took the other's velocity (times 0.8 to 1) plus the way from the other to it: they
    // part, the one ahead faster.
    EXPECT_GT(b->rb->velocity().x - a->rb->velocity().x, 0.f);
    EXPECT_TRUE(a->connect);
    EXPECT_EQ(a->lastHit.get(), &b->gameObject());
}

TEST_F(FirePatch, APatchTouchingAMovingBodyIsPulledTowardItAndGains) {
    weapons::firebloc* f = patch({0.f, 0.f});
    eng::RigidBody2D* mover = box({0.5f, 0.f});
    mover->setVelocity({0.f, 1.f});
    steps(1);
    EXPECT_FLOAT_EQ(f->burn, 4.02f);
    const eng::Vec2 own = f->rb->position();
    // Its velocity: the mover's × 0.8..1, minus twice the way from the mover to it.
    const eng::Vec2 pull = (own - mover->position()) * -2.f;
    EXPECT_NEAR(f->rb->velocity().x, pull.x, 0.05f);
    EXPECT_GE(f->rb->velocity().y, 0.8f + pull.y - 0.05f);
    EXPECT_LE(f->rb->velocity().y, 1.f + pull.y + 0.05f);
    EXPECT_GT(f->rb->velocity().x, 0.f);
}

TEST_F(FirePatch, ABodyAtRestOrGroundMakesItHopWithItsBurnKept) {
    struct Case {
        const char* what;
        bool body;
        eng::Vec2 velocity;
        std::string tag;
    };
    const std::string ground(body::BodySettings::GroundTag);
    for (const Case& c : {Case{"at rest", true, {}, "Untagged"}, Case{"moving ground", true, {2.f, 0.f}, ground},
                          Case{"ground with no body", false, {}, ground}}) {
        SCOPED_TRACE(c.what);
        weapons::firebloc* f = patch({0.f, 0.f});
        eng::GameObject* other = nullptr;
        if (c.body) {
            eng::RigidBody2D* rb = box({0.f, -0.4f}, {2.f, 0.5f}, 0, true, c.tag);
            rb->setVelocity(c.velocity);
            other = &rb->gameObject();
        } else {
            other = eng::GameObject::Create("ground");
            other->setTag(c.tag);
            other->transform().setPosition({0.f, -0.4f});
            other->AddComponent<eng::BoxCollider2D>()->setSize({2.f, 0.5f});
        }
        steps(1);
        EXPECT_FLOAT_EQ(f->burn, 4.f);
        EXPECT_NEAR(f->rb->velocity().y, 5.f, 1e-4f);
        // Half the other's velocity (× 0.8..1) across.
        EXPECT_GE(f->rb->velocity().x, 0.4f * c.velocity.x - 1e-4f);
        EXPECT_LE(f->rb->velocity().x, 0.5f * c.velocity.x + 1e-4f);
        // Its trigger is off a moment after the touch, then on again.
        EXPECT_FALSE(f->cl->enabled());
        steps(3);
        EXPECT_TRUE(f->cl->enabled());
        eng::Destroy(other);
        eng::Destroy(&f->gameObject());
        steps(1);
    }
}

TEST_F(FirePatch, BurnNeverGoesAboveFive) {
    weapons::firebloc* f = patch({0.f, 0.f});
    f->burn = 4.99f;
    eng::RigidBody2D* mover = box({0.5f, 0.f});
    mover->setVelocity({0.f, 1.f});
    steps(1);
    EXPECT_FLOAT_EQ(f->burn, 5.f);
}

TEST_F(FirePatch, TheLineCastRidesAlongWithABodyItMeets) {
    weapons::firebloc* f = patch({0.f, 0.f});
    eng::RigidBody2D* mover = box({1.2f, 0.f}, {0.5f, 0.5f}, 6);
    mover->setVelocity({0.f, 3.f});
    steps(1);
    f->rb->setVelocity({});
    f->traceLaser({0.5f, 0.f}, {0.5f, 0.f}, 1.f);
    EXPECT_GE(f->rb->velocity().y, 0.8f * 3.f - 1e-4f);
    EXPECT_LE(f->rb->velocity().y, 3.f + 1e-4f);
    // A line on no layer of its mask rides nothing.
    mover->gameObject().setLayer(3);
    f->rb->setVelocity({});
    f->traceLaser({0.5f, 0.f}, {0.5f, 0.f}, 1.f);
    EXPECT_EQ(f->rb->velocity(), eng::Vec2{});
}

}  // namespace
}  // namespace weapon_tests
