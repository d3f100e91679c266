// The shotgun: volleys of spread pellets, a volley skipped whole while the last one flies, three
// volleys then the drop, and the vertical flip to the stick's side.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "weapons/GunTestFixture.h"
#include "weapons/shotgun.h"

namespace weapon_tests {
namespace {

using core::WeaponId;
using weapons::shotgun;

// Checks the shotgun's volleys, gauge, drop and flip by punching and then reading the gun and its
// pellets. The pellets are a fixed set kept by the gun, and one counts as flying while its object
// is active. Since a volley is skipped as long as any pellet flies, a test that wants several
// volleys has to call untilLanded() before each punch.
class Shotgun : public GunTest {
protected:
    shotgun* held(TwoHandFighter* f) { return armed<shotgun>(WeaponId::shotGun, f); }
    static int flying(const shotgun* g) {
        int n = 0;
        for (const auto& p : g->shrapnle)
            if (p && p->activeSelf()) ++n;
        return n;
    }
    // Plays until the volley's pellets have gone out.
    void untilLanded(const shotgun* g) {
        // One frame at a time, so it returns as soon as the last pellet is out; the limit ends the
        // wait if one never goes.
        for (int i = 0; i < 300 && flying(g) > 0; ++i) engine->runFrames(1, kFrame);
    }
};

TEST_F(Shotgun, AVolleySpreadsItsPelletsAndTheNextIsSkippedWholeWhileOneStillFlies) {
    TwoHandFighter* f = shooter();
    shotgun* gun = held(f);
    ASSERT_TRUE(gun);
    ASSERT_GE(gun->shrapnle.size(), 2u);
    // Read before the punch, because the recoil may move the arm and with it the aim.
    const eng::Vec2 d = gun->shotDirection();
    punch(f);
    EXPECT_EQ(gun->bulletNum, 1);
    EXPECT_EQ(flying(gun), static_cast<int>(gun->shrapnle.size()));
    for (const auto& p : gun->shrapnle) {
        const eng::Vec2 v = p->GetComponent<eng::RigidBody2D>()->velocity();
        EXPECT_NEAR(v.magnitude(), gun->speedBullet, 1e-3f);
        // The dot product of two unit vectors is the cosine of the angle between them, so this
        // keeps each pellet within Spread degrees on either side. A spread of 10 would demand at
        // least 0.985.
        EXPECT_GE(eng::Vec2::Dot(v.normalized(), d), std::cos(shotgun::Spread * 3.14159265f / 180.f) - 1e-4f);
    }
    const eng::Vec2 v0 = f->torso->velocity();
    const float gauge = gun->spBullet->transform().localScale().y;
    seconds(0.25f);  // the punch's second volley finds the first in flight
    EXPECT_EQ(gun->bulletNum, 1) << "not counted";
    EXPECT_EQ(f->torso->velocity(), v0) << "no recoil";
    EXPECT_EQ(gun->spBullet->transform().localScale().y, gauge) << "no gauge step";
}

TEST_F(Shotgun, ThreeVolleysEmptyTheGaugeAndTheShotgunDropsAfterTheLast) {
    TwoHandFighter* f = shooter();
    shotgun* gun = held(f);
    for (int volley = 1; volley <= 3; ++volley) {
        // Without this wait the punch would find pellets in flight, its volley would be skipped
        // and the count would lag behind. In the first round nothing flies and it returns at once.
        untilLanded(gun);
        punch(f);
        EXPECT_EQ(gun->bulletNum, volley);
    }
    EXPECT_EQ(gun->spBullet->transform().localScale(), eng::Vec2{}) << "emptied at the end";
    EXPECT_FALSE(gun->targetRay->activeSelf());
    // The samples at 0.35 and 0.45 s bracket the drop, which comes a little after the last volley.
    seconds(0.35f);
    EXPECT_FALSE(gun->dropped());
    seconds(0.1f);
    EXPECT_TRUE(gun->dropped());
    EXPECT_FALSE(f->grabs[0]->grabbed);
}

TEST_F(Shotgun, FacingLeftFlipsItVerticallyAndMirrorsPictureAndGauge) {
    TwoHandFighter* f = shooter();
    shotgun* gun = held(f);
    const float pictureX = gun->spStartxPos, gaugeX = gun->spBarStartxPos;
    // An offset of 0 equals its own mirror image, and the checks below would then pass without any
    // flip.
    ASSERT_NE(pictureX, 0.f);
    ASSERT_NE(gaugeX, 0.f);
    f->setDirection({-1.f, 0.f});
    seconds(0.55f);
    EXPECT_TRUE(gun->sp->flipY());
    EXPECT_FLOAT_EQ(gun->sp->transform().localPosition().x, -pictureX);
    EXPECT_FLOAT_EQ(gun->spBullet->transform().localPosition().x, -gaugeX);
    f->setDirection({1.f, 0.f});
    seconds(0.5f);
    // Turning back must restore the starting offsets exactly, so the mirroring may not add up over
    // several flips.
    EXPECT_FALSE(gun->sp->flipY());
    EXPECT_FLOAT_EQ(gun->sp->transform().localPosition().x, pictureX);
    EXPECT_FLOAT_EQ(gun->spBullet->transform().localPosition().x, gaugeX);
}

}  // namespace
}  // namespace weapon_tests
