// The gun: two shots a punch until its pool is spent, the last one faster with a harder kick,
// the drop after it, the gauge, the aim side and the element each kind gives its bullets.
#include <gtest/gtest.h>

#include <cmath>

#include "content/weapons/GunWeapons.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/GunTestFixture.h"
#include "weapons/Gun.h"
#include "weapons/destroyOnHit.h"

namespace weapon_tests {
namespace {

using core::WeaponId;
using weapons::BulletElement;
using weapons::Gun;

// Attaches a gun with a chosen budget to a floating fighter, fires it by punches or direct calls,
// and reads the shots, recoil and drop back from the gun and the torso. Delays are checked by
// stopping the manual clock just before and just after them. Two counts go side by side: bulletNum
// is the shots spent, flying() the bullets switched on.
class GunShots : public GunTest {
protected:
    Gun* gunWith(TwoHandFighter* f, int bullets, WeaponId kind = WeaponId::gun) {
        // armed() runs this before activateWeap(), so the pool is made for this budget. The speed
        // of 20 and the knockback of -2 are what the expected numbers in the tests come from. The
        // result is null if the kind does not give a Gun.
        return armed<Gun>(kind, f, [bullets](Gun& g) {
            g.bulletCount = bullets;
            g.speedBullet = 20.f;
            g.knockback = -2.f;
        });
    }
    static int flying(const Gun* g) {
        int n = 0;
        for (const auto& b : g->Bullet.bullets())
            if (b && b->gameObject().activeSelf()) ++n;
        return n;
    }
    static float speedOf(const Gun* g, int slot) {
        // The slot equals the shot order only while the earlier bullets are still on, since one
        // that has gone off is idle and can be taken again. at() throws for a slot past the pool.
        return g->Bullet.bullets().at(static_cast<size_t>(slot))->rb->velocity().magnitude();
    }
};

TEST_F(GunShots, EachPunchFiresNowAndLaterTheLastBulletFasterWithHarderRecoilThenTheGunDrops) {
    TwoHandFighter* f = shooter();
    Gun* gun = gunWith(f, 3);
    ASSERT_TRUE(gun);
    ASSERT_EQ(gun->Bullet.bullets().size(), 3u);
    const eng::Vec2 d = gun->shotDirection();
    EXPECT_GT(eng::Vec2::Dot(d, -f->hands[0]->gameObject().transform().up()), 0.99f)
        << "the muzzle points where the fist points";

    // First punch: one bullet now, one 0.2 s later.
    eng::Vec2 v0 = f->torso->velocity();
    punch(f);
    EXPECT_EQ(gun->bulletNum, 1);
    EXPECT_EQ(flying(gun), 1);
    EXPECT_NEAR(speedOf(gun, 0), 20.f, 1e-3f);
    const float kick = (f->torso->velocity() - v0).magnitude();
    // The one torso body of mass 4 takes the impulse of 2 three times: 3 × 2 / 4 = 1.5.
    EXPECT_NEAR(kick, 3.f * 2.f / kTorsoMass, 1e-3f) << "an impulse on chest, belly and pelvis";
    EXPECT_LT(eng::Vec2::Dot(f->torso->velocity() - v0, d), 0.f) << "a negative knockback pushes back";
    seconds(0.15f);
    EXPECT_EQ(gun->bulletNum, 1);
    seconds(0.1f);
    EXPECT_EQ(gun->bulletNum, 2);
    EXPECT_NEAR(speedOf(gun, 1), 20.f, 1e-3f);
    EXPECT_TRUE(gun->targetRay->activeSelf());

    // Second punch: the last bullet, 10 % faster with 1.21 times the kick; the pending shot is
    // cancelled, the ray hidden, the drop 0.4 s later.
    v0 = f->torso->velocity();
    punch(f);
    // Two shots are spent, so this punch's immediate shot is the third and last. Its speed is 20 ×
    // 1.1 = 22 and its kick 1.5 × 1.21 = 1.815, measured from the v0 read again just before.
    EXPECT_EQ(gun->bulletNum, 3);
    EXPECT_NEAR(speedOf(gun, 2), 22.f, 1e-3f);
    EXPECT_NEAR((f->torso->velocity() - v0).magnitude(), kick * 1.21f, 1e-3f);
    EXPECT_FALSE(gun->targetRay->activeSelf());
    // 0.35 s is past the 0.2 s at which a punch's second bullet would follow and short of the 0.4
    // s drop, so one wait covers both checks.
    seconds(0.35f);
    EXPECT_EQ(gun->bulletNum, 3);
    EXPECT_TRUE(gun->gameObject().activeSelf()) << "still held before 0.4 s";
    EXPECT_EQ(heldWeapon(f, 0), gun);
    seconds(0.1f);
    EXPECT_TRUE(gun->dropped());
    EXPECT_FALSE(gun->gameObject().activeSelf());
    EXPECT_FALSE(gun->drillTurbo->activeSelf());
    EXPECT_EQ(gun->gameObject().layer(), core::PhysicsLayers::DroppedWeapon);
    EXPECT_FALSE(f->grabs[0]->grabbed);
    punch(f);
    EXPECT_EQ(gun->bulletNum, 3) << "a punch after the drop does nothing";
}

TEST_F(GunShots, TwoQuickPunchesWithOneBulletLeftFireItOnce) {
    TwoHandFighter* f = shooter();
    Gun* gun = gunWith(f, 1);
    punch(f);
    punch(f);
    // Long enough for the delayed shot of either punch, due after 0.2 s, and too short for the
    // drop at 0.4 s.
    seconds(0.3f);
    EXPECT_EQ(gun->bulletNum, 1);
    EXPECT_EQ(flying(gun), 1);
}

TEST_F(GunShots, EachKindArmsItsBulletsWithItsElementAndColourAndAnyOtherKindLeavesThemAsMade) {
    struct Case {
        WeaponId kind;
        BulletElement element;
        bool bounce;
    };
    const Case cases[] = {{WeaponId::gun, BulletElement::explosion, false},
                          {WeaponId::gunFire, BulletElement::fire, false},
                          {WeaponId::gunIce, BulletElement::ice, false},
                          {WeaponId::gunBounce, BulletElement::bounceExplosion, true}};
    for (const Case& c : cases) {
        TwoHandFighter* f = shooter();
        Gun* gun = gunWith(f, 2, c.kind);
        ASSERT_TRUE(gun) << core::WeaponIdNames[static_cast<size_t>(c.kind)];
        ASSERT_EQ(Gun::elementFor(c.kind), c.element);
        // No punch is thrown, so these are the bullets as attaching left them: given their
        // element, on layer 10 for a fighter on layer 6, and switched off.
        for (const auto& b : gun->Bullet.bullets()) {
            EXPECT_EQ(b->type, c.element);
            EXPECT_EQ(b->bounce, c.bounce);
            EXPECT_EQ(b->sp->color(), gun->energyBarCol);
            EXPECT_EQ(b->gameObject().layer(), 10) << "the side's weapon layer";
            EXPECT_FALSE(b->gameObject().activeSelf());
        }
        EXPECT_EQ(gun->spBullet->color(), gun->energyBarCol);
    }

    // A gun of a kind the table does not know: its bullets keep the template's state.
    EXPECT_FALSE(Gun::elementFor(WeaponId::glasses));
    content::GunWeapons::GunOptions odd;
    odd.kind = WeaponId::glasses;
    odd.energyBarCol = eng::Color(0.1f, 0.9f, 0.1f);
    TwoHandFighter* f = shooter(0);
    auto* gun = content::GunWeapons::buildGun(odd)->GetComponent<Gun>();
    gun->bulletCount = 2;
    gun->activateWeap(f->hands[0].get(), f, true);
    steps(1);
    ASSERT_EQ(gun->Bullet.bullets().size(), 2u);
    for (const auto& b : gun->Bullet.bullets()) {
        EXPECT_FALSE(b->impact) << "no explosion made";
        EXPECT_NE(b->sp->color(), odd.energyBarCol);
        EXPECT_EQ(b->gameObject().layer(), 0) << "an owner on no team leaves the template's layer";
    }
}

TEST_F(GunShots, TheGaugeDrainsAStepAShotAndStopsEmpty) {
    TwoHandFighter* f = shooter();
    Gun* gun = gunWith(f, 8);
    eng::Transform& bar = gun->spBullet->transform();
    const float y0 = bar.localPosition().y;
    for (int shot = 1; shot <= 8; ++shot) {
        // Called directly with no time passing between shots, so the delayed drop after the last
        // one cannot come before the loop ends.
        gun->fireBullet();
        const float left = std::max(0.f, 1.f - Gun::GaugeShrink * static_cast<float>(shot));
        EXPECT_NEAR(bar.localScale().y, left, 1e-5f) << "after shot " << shot;
        // While the bar is not empty this comes to shot × GaugeStep, so three steps after the
        // third shot; once left is held at 0 the bar stops moving as well.
        EXPECT_NEAR(bar.localPosition().y - y0, (1.f - left) / Gun::GaugeShrink * Gun::GaugeStep, 1e-4f);
    }
    EXPECT_EQ(bar.localScale().y, 0.f) << "never a mirrored bar";
}

TEST_F(GunShots, TheGunShowsTheFaceOfTheStickSideCheckedEveryHalfSecond) {
    TwoHandFighter* f = shooter();
    f->setDirection({-1.f, 0.f});
    Gun* gun = gunWith(f, 2);
    EXPECT_FALSE(gun->sp->flipX());
    EXPECT_FLOAT_EQ(gun->spBullet->transform().localPosition().x, -Gun::GaugeSideX);
    EXPECT_FLOAT_EQ(gun->spNoBullet->transform().localPosition().x, -Gun::GaugeSideX);
    f->setDirection({1.f, 0.f});
    seconds(0.3f);
    EXPECT_FALSE(gun->sp->flipX()) << "not before the check";
    // The two looks are 0.3 s and 0.6 s after the turn, so the half-second check falls between
    // them.
    seconds(0.3f);
    EXPECT_TRUE(gun->sp->flipX());
    EXPECT_FLOAT_EQ(gun->spBullet->transform().localPosition().x, Gun::GaugeSideX);
    EXPECT_FLOAT_EQ(gun->spNoBullet->transform().localPosition().x, Gun::GaugeSideX);
}

TEST_F(GunShots, ALateDropTimerLeavesTheWeaponTheHandHoldsNowAlone) {
    TwoHandFighter* f = shooter();
    Gun* gun = gunWith(f, 1);
    punch(f);  // the drop is due 0.4 s later
    gun->removeWeap();  // dropped another way first (its hand lost)
    ASSERT_FALSE(f->grabs[0]->grabbed);
    weapons::WEAPON_CLASS* club = attach(WeaponId::glasses, f, 0);
    seconds(0.6f);
    EXPECT_EQ(heldWeapon(f, 0), club);
    EXPECT_TRUE(club->gameObject().activeSelf());
    // The old gun's timer has run out by now. A drop that acted on the hand instead of on its own
    // gun would have let the club go, so the hinge must still be on and tied to the club's body.
    EXPECT_TRUE(f->grabs[0]->hjColl->enabled());
    EXPECT_EQ(f->grabs[0]->hjColl->connectedBody(), club->rb.get());
}

}  // namespace
}  // namespace weapon_tests
