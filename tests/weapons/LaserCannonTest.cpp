// The laser cannon: its beam from the first punch to the drop, its record in the beam registry
// (never left behind, whichever way the cannon goes), the owner's recoil with the stick held
// down, and two cannons of two sides clashing through the registry.
#include <gtest/gtest.h>

#include "core/laserData.h"
#include "core/laserManager.h"
#include "engine/object/Object.h"
#include "engine/render/LineRenderer.h"
#include "weapons/GunTestFixture.h"
#include "weapons/beams/laserCannon.h"

namespace weapon_tests {
namespace {

using core::WeaponId;
using weapons::beams::laserCannon;

// Fires laser cannons beside a registry created for each test and compares the cannon's own state
// with the records listed there. A punch adds a record, later steps fill in its points and any
// clash with another side's beam, and the drop or the cannon's destruction must take it out again.
// The registry therefore has to exist before a cannon is armed and punched.
class LaserCannon : public GunTest {
protected:
    void SetUp() override {
        GunTest::SetUp();
        registry = eng::GameObject::Create("laserManager")->AddComponent<core::laserManager>();
        steps(1);
    }
    laserCannon* cannon(TwoHandFighter* f) { return armed<laserCannon>(WeaponId::laser, f); }

    // Not owned by the test: the component belongs to its game object in the engine's scene.
    core::laserManager* registry = nullptr;
};

TEST_F(LaserCannon, FiresAtTheFirstPunchDrawsItsBeamAndDropsWithItsRecordGoneAt215Seconds) {
    TwoHandFighter* f = shooter();
    laserCannon* c = cannon(f);
    ASSERT_TRUE(c);
    EXPECT_TRUE(registry->lasers.empty());
    punch(f);
    ASSERT_EQ(registry->lasers.size(), 1u);
    // Kept to compare after the second punch: a count of one alone would not show whether the
    // first record had been replaced by a new one.
    const auto record = registry->lasers.front();
    EXPECT_EQ(record->liveOwner(), c);
    EXPECT_EQ(record->characterOwner.get(), &f->gameObject());
    steps(2);
    EXPECT_TRUE(c->laserLine->gameObject().activeSelf());
    ASSERT_GE(record->points.size(), 2u);
    EXPECT_LT(record->points[1].y, record->points[0].y) << "out of the fist, downward";
    EXPECT_GT(c->laserLine->startWidth(), 0.f);

    seconds(1.f);
    punch(f);
    EXPECT_EQ(registry->lasers.size(), 1u) << "a second punch fires nothing more";
    EXPECT_EQ(registry->lasers.front(), record);
    // The waits so far come to 2.1 s and two steps, short of the drop at 2.15 s; the next 0.1 s
    // goes past it.
    seconds(1.1f);
    EXPECT_FALSE(c->dropped()) << "still held at 2.1 s";
    seconds(0.1f);
    EXPECT_TRUE(c->dropped());
    EXPECT_FALSE(heldWeapon(f, 0)) << "let go by the hand";
    EXPECT_FALSE(c->gameObject().activeSelf());
    EXPECT_TRUE(registry->lasers.empty());
}

TEST_F(LaserCannon, NoRecordIsLeftByADropBeforeFiringOrByTheCannonDestroyedMidBeam) {
    TwoHandFighter* f = shooter();
    laserCannon* early = cannon(f);
    ASSERT_TRUE(early);
    early->removeWeap();
    punch(f);
    steps(1);
    EXPECT_TRUE(registry->lasers.empty()) << "a dropped cannon does not fire";

    // A new fighter on another layer, so the cannon dropped above plays no part in the second
    // half.
    TwoHandFighter* g = shooter(9);
    laserCannon* c = cannon(g);
    ASSERT_TRUE(c);
    punch(g);
    steps(3);
    ASSERT_EQ(registry->lasers.size(), 1u);
    // Destroyed without being dropped first, so the record has to go by the destruction path and
    // not by the drop tested before.
    eng::Destroy(&c->gameObject());
    steps(1);
    EXPECT_TRUE(registry->lasers.empty());
}

TEST_F(LaserCannon, TheOwnersTrunkIsPushedAlongTheBeamOnlyWithTheStickHeldDown) {
    for (bool down : {false, true}) {
        SCOPED_TRACE(down ? "stick down" : "stick level");
        TwoHandFighter* f = shooter();
        laserCannon* c = cannon(f);
        ASSERT_TRUE(c);
        f->setDirection(down ? eng::Vec2{0.f, -1.f} : eng::Vec2{1.f, 0.f});
        // Starts the trunk from rest, so what speed it has along the beam after five steps comes
        // from the recoil and not from earlier movement.
        f->torso->setVelocity({});
        punch(f);
        steps(5);
        const float along = eng::Vec2::Dot(f->torso->velocity(), c->beamDirection());
        if (down)
            EXPECT_GT(along * c->knockback, 0.f) << "knockback along the beam";
        else
            EXPECT_NEAR(along, 0.f, 1e-3f);
        // Both go before the second round, which builds its fighter in a scene without the first
        // pair.
        eng::Destroy(&f->gameObject());
        eng::Destroy(&c->gameObject());
        steps(1);
    }
}

TEST_F(LaserCannon, TwoSidesCannonsMeetHeadOnAndBothBeamsStopAtTheClash) {
    TwoHandFighter* a = buildTwoHandFighter({0.f, 5.f}, 6, "a");
    TwoHandFighter* b = buildTwoHandFighter({10.f, 5.f}, 9, "b");
    // Fists turned to face each other: a's toward +x, b's toward -x.
    a->hands[0]->setRotation(90.f);
    b->hands[0]->setRotation(-90.f);
    // The body and the transform are turned alike, so they agree on the angle when the next step
    // runs and the cannons are then armed on fists that already face each other.
    a->hands[0]->gameObject().transform().setRotation(90.f);
    b->hands[0]->gameObject().transform().setRotation(-90.f);
    steps(1);
    laserCannon* ca = cannon(a);
    laserCannon* cb = cannon(b);
    ASSERT_TRUE(ca && cb);
    punch(a);
    punch(b);
    // Both beams must be in the registry and have their points before a clash can be found, hence
    // steps after both punches.
    steps(4);
    ASSERT_EQ(registry->lasers.size(), 2u);
    for (laserCannon* c : {ca, cb}) {
        const core::laserData& r = *c->laser;
        ASSERT_TRUE(r.hasClash);
        // Index 0 is the stretch from the first point to the second, which is why the line's
        // position 1 is compared with the flash.
        EXPECT_EQ(r.clashSegIndex, 0);
        EXPECT_TRUE(r.isFrontalClash);
        EXPECT_EQ(c->laserLine->GetPosition(1), r.clashFlare) << "the beam ends at the flash";
        EXPECT_GT(r.clashFlare.x, 1.f);
        EXPECT_LT(r.clashFlare.x, 10.f);
        // Equality means that rotation alone is frozen during the clash; the cannon can still move
        // with the hand.
        EXPECT_EQ(c->rb->constraints(), eng::Constraints2D::FreezeRotation);
    }
}

}  // namespace
}  // namespace weapon_tests
