// The blaster's single charged shot and the flame thrower's stream of three patches: when they
// come after the first punch, what later punches do, and when each weapon drops.
#include <gtest/gtest.h>

#include <vector>

#include "weapons/GunTestFixture.h"
#include "weapons/blaster.h"
#include "weapons/destroyOnHit.h"
#include "weapons/firebloc.h"
#include "weapons/flameThrower.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

// Times the shots of guns that fire a single series after the first punch. Shots are noticed by
// watching bulletNum from frame to frame, so a noted time can be late by up to a frame, and the
// checks allow for that.
class OneStreamGuns : public GunTest {
protected:
    // Plays `duration` seconds frame by frame and notes the time after the punch of each shot.
    std::vector<float> shotTimes(const weapons::GunBase* g, float duration, const std::function<void()>& each = {}) {
        std::vector<float> out;
        const float start = engine->clock().now();
        int seen = g->bulletNum;
        while (engine->clock().now() - start < duration) {
            engine->runFrames(1, kFrame);
            // Runs after the frame and before the shots are counted, so a punch made here falls
            // between two frames. An empty function is skipped.
            if (each) each();
            // Adds one entry per shot, so two shots within one frame would give two equal times
            // instead of being lost.
            for (; seen < g->bulletNum; ++seen) out.push_back(engine->clock().now() - start);
        }
        return out;
    }
};

TEST_F(OneStreamGuns, TheFlameThrowerShootsThreeSmallPatchesAFifthOfASecondApartAndDropsTwoSecondsAfterTheThird) {
    TwoHandFighter* f = shooter();
    auto* flamer = armed<weapons::flameThrower>(WeaponId::flamethrower, f);
    ASSERT_TRUE(flamer);
    EXPECT_EQ(flamer->gameObject().layer(), 10);
    punch(f);
    EXPECT_EQ(flamer->bulletNum, 0) << "the stream starts a moment after the punch";
    std::vector<weapons::firebloc*> patches;
    // The third patch is due at 0.42 s, so 0.6 s would also show a fourth one coming at the same
    // pace.
    const auto times = shotTimes(flamer, 0.6f, [&] {
        punch(f);  // later punches change nothing
        // Each patch is checked in the frame it is first seen, before flight or a hit can change
        // its size or speed.
        for (weapons::firebloc* p : eng::FindObjectsOfType<weapons::firebloc>())
            if (std::find(patches.begin(), patches.end(), p) == patches.end()) {
                patches.push_back(p);
                EXPECT_NEAR(p->transform().localScale().x, weapons::flameThrower::PatchScale, 1e-4f);
                EXPECT_GT(eng::Vec2::Dot(p->rb->velocity(), flamer->shotDirection()), 0.f) << "shot out of the muzzle";
            }
    });
    ASSERT_EQ(times.size(), 3u);
    // The first patch comes 0.02 s after the punch and the others 0.2 s apart.
    const float expected[] = {0.02f, 0.22f, 0.42f};
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(times[i], expected[i], kFrame) << "patch " << i;
    EXPECT_EQ(patches.size(), 3u);

    // Dropped 2 s after the third (at 0.42 s).
    seconds(2.42f - 0.6f - 0.05f);
    EXPECT_FALSE(flamer->dropped());
    EXPECT_EQ(heldWeapon(f, 0), flamer);
    seconds(0.1f);
    EXPECT_TRUE(flamer->dropped());
    EXPECT_FALSE(f->grabs[0]->grabbed);
    EXPECT_EQ(flamer->bulletNum, 3);
}

TEST_F(OneStreamGuns, TheFlameThrowerTakesAnIdlePatchOfTheMatchBeforeMakingOne) {
    TwoHandFighter* f = shooter();
    // Made far from the gun, so that finding it near the muzzle later proves it was moved there.
    eng::GameObject* idle = make(weapons::WeaponSettings::FirePatchTemplate, {20.f, 20.f});
    idle->SetActive(false);
    ASSERT_EQ(elements->firstFire(), idle->GetComponent<weapons::firebloc>());
    auto* flamer = armed<weapons::flameThrower>(WeaponId::flamethrower, f);
    punch(f);
    // Lies between the first patch at 0.02 s and the second at 0.22 s, so exactly one has been
    // shot.
    seconds(0.05f);
    EXPECT_EQ(flamer->bulletNum, 1);
    EXPECT_TRUE(idle->activeSelf()) << "the idle patch is the first shot";
    EXPECT_LT((idle->transform().position() - flamer->shotPoint->transform().position()).magnitude(), 1.f);
}

TEST_F(OneStreamGuns, TheBlasterChargesOnTheFirstPunchShootsOnceAFifthOfASecondLaterAndDropsASecondAfter) {
    TwoHandFighter* f = shooter();
    auto* gun = armed<weapons::blaster>(WeaponId::blaster, f);
    ASSERT_TRUE(gun);
    ASSERT_EQ(gun->Bullet.bullets().size(), 1u) << "a pool of one, so it always ends";
    weapons::destroyOnHit* charge = gun->Bullet.bullets()[0].get();
    EXPECT_EQ(charge->gameObject().layer(), 10);
    EXPECT_FALSE(gun->shotPoint->activeSelf());
    punch(f);
    EXPECT_TRUE(gun->shotPoint->activeSelf()) << "the charge light";
    // Taken after the first punch, so the change measured later leaves out the speed the trunk
    // already had.
    const eng::Vec2 v0 = f->torso->velocity();
    // Punching in each frame shows that later punches neither add a shot nor start the charge
    // again.
    const auto times = shotTimes(gun, 0.5f, [&] { punch(f); });
    ASSERT_EQ(times.size(), 1u);
    EXPECT_NEAR(times[0], weapons::blaster::ChargeTime, kFrame);
    EXPECT_FALSE(gun->shotPoint->activeSelf()) << "out once the shot leaves";
    // The shot may have struck something within the half second. It is then no longer active, but
    // has set createdElement.
    EXPECT_TRUE(charge->gameObject().activeSelf() || charge->createdElement);
    EXPECT_LT(eng::Vec2::Dot(f->torso->velocity() - v0, gun->shotDirection()), 0.f) << "the kick pushes back";
    // The drop is due at 0.2 + 1 = 1.2 s. This stops at 1.15 s, and the next 0.1 s goes past it.
    seconds(1.2f - 0.5f - 0.05f);
    EXPECT_FALSE(gun->dropped());
    seconds(0.1f);
    EXPECT_TRUE(gun->dropped()) << "1 s after the shot";
    EXPECT_FALSE(f->grabs[0]->grabbed);
}

}  // namespace
}  // namespace weapon_tests
