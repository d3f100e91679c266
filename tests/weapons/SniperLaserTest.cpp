// The sniper laser: the aim indicator at the punch, one shot at 0.1 s whose line shows for 11
// steps while the shot flies to its end, the last body hit flung 0.04 s after the hit (a body
// gone by then left alone), the drop at 1.5 s, and never a record in the beam registry.
#include <gtest/gtest.h>

#include "engine/object/Object.h"
#include "engine/render/LineRenderer.h"
#include "weapons/BeamWeaponFixture.h"
#include "weapons/beams/sniperLaser.h"

namespace weapon_tests {
namespace {

using core::WeaponId;
using weapons::beams::sniperLaser;

class SniperLaser : public BeamWeaponTest {
protected:
    sniperLaser* gun(TwoHandFighter* f) { return armed<sniperLaser>(WeaponId::lasersniper, f); }
    // A loose body of another side below the muzzle.
    eng::RigidBody2D* targetBelow(sniperLaser* g, float depth = 5.f) {
        eng::RigidBody2D* b = box(g->shotPoint->transform().position() + eng::Vec2{0.f, -depth}, {3.f, 1.f}, 9, false);
        b->setGravityScale(0.f);
        steps(1);
        return b;
    }
};

TEST_F(SniperLaser, AimsAtThePunchShootsAt01SecondsShowsTheLine11StepsAndDropsAt15Seconds) {
    TwoHandFighter* f = shooter();
    sniperLaser* g = gun(f);
    ASSERT_TRUE(g);
    eng::RigidBody2D* b = targetBelow(g);
    punch(f);
    const float t0 = now();
    EXPECT_TRUE(g->indicShot->activeSelf());
    until(t0, 0.09f);
    EXPECT_FALSE(g->laserOn);
    until(t0, 0.101f);
    ASSERT_TRUE(g->laserOn);
    EXPECT_FALSE(g->indicShot->activeSelf()) << "the indicator goes with the shot";
    const eng::Vec2 muzzle = g->shotPoint->transform().position();
    // Its one trace is the first step after the shot.
    steps(1);
    const float hitAt = now();
    EXPECT_EQ(g->beam.rbColl.get(), b);
    int shown = 1;
    float flungAfter = -1.f;
    while (g->laserOn && shown < 20) {
        steps(1);
        ++shown;
        if (flungAfter < 0.f && b->velocity().magnitude() > 1.f) flungAfter = now() - hitAt;
    }
    EXPECT_EQ(shown, 11);
    EXPECT_FALSE(g->laserLine->enabled());
    EXPECT_TRUE(registry->lasers.empty()) << "the sniper keeps no record";
    EXPECT_GE(flungAfter, 0.04f - 1e-4f) << "flung 0.04 s after the hit";
    EXPECT_LE(flungAfter, 0.04f + 0.021f);
    EXPECT_NEAR(b->velocity().y, -g->pushforceMax, 0.5f) << "along the shot";
    EXPECT_LT(g->shotPoint->transform().position().y, muzzle.y - 3.f) << "the shot flew down the line";

    punch(f);
    until(t0, 1.49f);
    EXPECT_FALSE(g->dropped());
    until(t0, 1.52f);
    EXPECT_TRUE(g->dropped());
    EXPECT_FALSE(heldWeapon(f, 0)) << "let go by the hand";
}

TEST_F(SniperLaser, ABodyGoneBeforeItsFlingIsLeftAlone) {
    TwoHandFighter* f = shooter();
    sniperLaser* g = gun(f);
    ASSERT_TRUE(g);
    eng::RigidBody2D* b = targetBelow(g);
    punch(f);
    const float t0 = now();
    while (!g->laserOn && now() - t0 < 0.3f) engine->runFrames(1, kFine);
    steps(1);
    ASSERT_EQ(g->beam.rbColl.get(), b);
    eng::Destroy(&b->gameObject());
    until(t0, 0.3f);
    EXPECT_FALSE(g->beam.rbColl);
}

TEST_F(SniperLaser, TheOwnerIsKickedBackOnlyWithTheStickHeldDown) {
    for (bool down : {false, true}) {
        SCOPED_TRACE(down ? "stick down" : "stick level");
        TwoHandFighter* f = shooter();
        sniperLaser* g = gun(f);
        ASSERT_TRUE(g);
        f->setDirection(down ? eng::Vec2{0.f, -1.f} : eng::Vec2{1.f, 0.f});
        f->torso->setVelocity({});
        punch(f);
        until(now(), 0.2f);
        const float along = eng::Vec2::Dot(f->torso->velocity(), g->beamDirection());
        if (down)
            EXPECT_GT(along * g->knockback, 0.f);
        else
            EXPECT_NEAR(along, 0.f, 1e-3f);
        eng::Destroy(&f->gameObject());
        eng::Destroy(&g->gameObject());
        steps(1);
    }
}

}  // namespace
}  // namespace weapon_tests
