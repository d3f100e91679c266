// The ice beam: the glow at the punch, the beam from 0.15 s to the drop at 2.15 s with its record
// in the registry only while it burns, one beam a pick-up, and what the beam does to what it
// reaches through the real template.
#include <gtest/gtest.h>

#include "engine/object/Object.h"
#include "engine/render/LineRenderer.h"
#include "weapons/BeamWeaponFixture.h"
#include "weapons/beams/iceLaser.h"

namespace weapon_tests {
namespace {

using core::WeaponId;
using weapons::beams::iceLaser;

// Runs the ice beam on a clock: each test arms a fighter, punches, lets time run to a moment
// counted from the punch, then reads the weapon's flags and the shared registry. The order
// matters, since the start time is read right after the punch and later checks are measured from
// it.
class IceLaser : public BeamWeaponTest {
protected:
    iceLaser* gun(TwoHandFighter* f) { return armed<iceLaser>(WeaponId::icelaser, f); }
};

TEST_F(IceLaser, GlowsAtThePunchFiresAt015SecondsAndDropsWithItsRecordGoneAt215Seconds) {
    TwoHandFighter* f = shooter();
    iceLaser* g = gun(f);
    ASSERT_TRUE(g);
    EXPECT_FALSE(g->shotPoint->activeSelf()) << "no glow before the punch";
    punch(f);
    const float t0 = now();
    EXPECT_TRUE(g->shotPoint->activeSelf()) << "the charge glow at once";
    until(t0, 0.14f);
    EXPECT_FALSE(g->laserOn);
    EXPECT_TRUE(registry->lasers.empty());
    until(t0, 0.16f);
    ASSERT_TRUE(g->laserOn);
    ASSERT_EQ(registry->lasers.size(), 1u);
    const auto record = g->laser;
    EXPECT_EQ(record->characterOwner.get(), &f->gameObject());
    until(t0, 0.25f);
    EXPECT_TRUE(g->laserLine->gameObject().activeSelf());
    ASSERT_GE(record->points.size(), 2u);
    EXPECT_LT(record->points[1].y, record->points[0].y) << "out of the fist, downward";
    EXPECT_GT(g->laserLine->startWidth(), 0.f);

    // This punch lands while the beam burns and the start time is not reset, so the drop checked
    // below also shows that a second punch does not prolong the beam.
    punch(f);
    until(t0, 0.5f);
    EXPECT_EQ(registry->lasers.size(), 1u) << "a second punch fires nothing more";
    until(t0, 2.14f);
    EXPECT_FALSE(g->dropped());
    until(t0, 2.17f);
    EXPECT_TRUE(g->dropped());
    EXPECT_FALSE(heldWeapon(f, 0)) << "let go by the hand";
    EXPECT_TRUE(registry->lasers.empty());
}

TEST_F(IceLaser, ADropBeforeItFiresLeavesNoRecordEvenWhenTheShotWasDue) {
    TwoHandFighter* f = shooter();
    iceLaser* g = gun(f);
    ASSERT_TRUE(g);
    punch(f);
    const float t0 = now();
    // The drop follows the punch, so a shot is already pending; waiting to 0.3 s goes well past
    // the 0.15 s at which it would have fired.
    g->removeWeap();
    until(t0, 0.3f);
    EXPECT_FALSE(g->laserOn);
    EXPECT_TRUE(registry->lasers.empty());
}

TEST_F(IceLaser, ItsBeamSlowsAFighterPartBelowAndItsOwnerLeansBackEvenWithTheStickLevel) {
    TwoHandFighter* f = shooter();
    iceLaser* g = gun(f);
    ASSERT_TRUE(g);
    eng::RigidBody2D* part = box(g->shotPoint->transform().position() + eng::Vec2{0.f, -4.f}, {4.f, 1.f}, 9, false);
    // With no gravity and a sideways speed of 3, a fall below 0.3 has to come from the beam.
    part->setGravityScale(0.f);
    part->setVelocity({3.f, 0.f});
    f->setDirection({1.f, 0.f});
    f->torso->setVelocity({});
    punch(f);
    until(now(), 0.6f);
    EXPECT_LT(part->velocity().magnitude(), 0.3f) << "held nearly still";
    // Multiplying by the knockback makes the check independent of its sign: -2 along the beam with
    // a knockback of -5 gives 10, which passes.
    const float along = eng::Vec2::Dot(f->torso->velocity(), g->beamDirection());
    EXPECT_GT(along * g->knockback, 0.f) << "pushed along its knockback even with the stick level";
}

}  // namespace
}  // namespace weapon_tests
