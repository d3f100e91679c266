// The grappling claw in a practice match: the kaiju walks up to the ape, fires the claw at it on
// the punch, latches on and reels it in; fired at a wall of the map it latches the wall and reels
// the kaiju to it; the claw is gone by 3.25 s and nothing flies off to non-finite places.
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "support/WeaponScenarioFixture.h"
#include "weapons/reach/Clamp.h"

namespace {

using core::WeaponId;

class ClampScenario : public WeaponScenarioFixture {
protected:
    void pointBlank(bool apeShoots);
};

TEST_F(ClampScenario, TheKaijuLatchesTheApeAndReelsItIn) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    auto gap = [&] { return (ape->getCorps()->position() - kaiju->getCorps()->position()).magnitude(); };
    for (int i = 0; i < 40 && gap() > 9.f; ++i) hold(kaiju, (ape->getCorps()->position() - kaiju->getCorps()->position()).normalized(), 0.1f);
    auto* claw = dynamic_cast<weapons::Clamp*>(takeWeapon(kaiju, WeaponId::clamp));
    ASSERT_TRUE(claw);
    const eng::Ref<weapons::Clamp> held(claw);
    bool latched = false;
    float farthest = 0.f;
    float closest = 0.f;
    // The stick toward the ape swings the hand at it; a punch fires.
    for (int attempt = 0; attempt < 6 && !latched && held && !held->dropped(); ++attempt) {
        const eng::Vec2 toApe = (ape->getCorps()->position() - kaiju->getCorps()->position()).normalized();
        hold(kaiju, toApe, 0.4f);
        kaiju->punch();
        for (int k = 0; k < 150 && held && !held->dropped(); ++k) {
            hold(kaiju, eng::Vec2{}, 1.f / 60.f);
            if (!latched && held && held->connect) {
                latched = true;
                eng::RigidBody2D* on = held->grabRb.get();
                EXPECT_TRUE(on && on->gameObject().GetComponentInParent<characters::brakkaCont>() == ape) << "on the ape";
            }
            if (!latched) continue;
            // The shot throws the kaiju back; the latch then reels the two together.
            if (gap() > farthest) {
                farthest = gap();
                closest = farthest;
            }
            closest = std::min(closest, gap());
        }
    }
    ASSERT_TRUE(latched) << "the claw latched on";
    EXPECT_LT(closest, farthest - 2.f) << "the ape and the kaiju are reeled together";
    engine->runSeconds(3.5f, kFrame);
    EXPECT_TRUE(!held || held->dropped()) << "gone by 3.25 s after the shot";
    for (eng::RigidBody2D* b : ape->gameObject().GetComponentsInChildren<eng::RigidBody2D>())
        EXPECT_TRUE(std::isfinite(b->position().x) && std::isfinite(b->position().y));
}

TEST_F(ClampScenario, TheKaijuLatchesAWallAndIsReeledToIt) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    // The nearer of the training field's walls, which have no body of their own.
    const float wallX = kaiju->getCorps()->position().x < 0.f ? -22.f : 22.f;
    const eng::Vec2 toWall{wallX < 0.f ? -1.f : 1.f, 0.f};
    for (int i = 0; i < 60 && std::fabs(wallX - kaiju->getCorps()->position().x) > 9.f; ++i) hold(kaiju, toWall, 0.1f);
    auto* claw = dynamic_cast<weapons::Clamp*>(takeWeapon(kaiju, WeaponId::clamp));
    ASSERT_TRUE(claw);
    const eng::Ref<weapons::Clamp> held(claw);
    bool latched = false;
    float atLatch = 0.f;
    float closest = 0.f;
    for (int attempt = 0; attempt < 6 && !latched && held && !held->dropped(); ++attempt) {
        hold(kaiju, toWall + eng::Vec2{0.f, 0.3f}, 0.4f);
        kaiju->punch();
        for (int k = 0; k < 200 && held && !held->dropped(); ++k) {
            hold(kaiju, eng::Vec2{}, kFrame);
            if (!held->connect) continue;
            const float gap = (held->rb->position() - kaiju->getCorps()->position()).magnitude();
            if (!latched) {
                latched = true;
                EXPECT_NEAR(held->rb->position().x, wallX, 1.5f) << "on the wall";
                EXPECT_FALSE(held->hjColl->connectedBody()) << "held to the world";
                EXPECT_TRUE(held->grabTerrain) << "map ground";
                EXPECT_TRUE(held->cl->enabled()) << "the collider stays on over ground";
                atLatch = closest = gap;
            }
            closest = std::min(closest, gap);
        }
    }
    ASSERT_TRUE(latched) << "the claw latched the map";
    EXPECT_LT(closest, atLatch - 1.f) << "the kaiju is reeled toward the claw";
    EXPECT_LT(closest, std::sqrt(weapons::Clamp::CloseSq) + 0.5f) << "up to where it lets go";
    for (eng::RigidBody2D* b : kaiju->gameObject().GetComponentsInChildren<eng::RigidBody2D>())
        EXPECT_TRUE(std::isfinite(b->position().x) && std::isfinite(b->position().y));
}

// A shot at point blank latches at once: strong, but no one-shot kill, and the shooter stays
// about where it stood.
void ClampScenario::pointBlank(bool apeShoots) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    core::ROBOTCONT_CLASS* shooter = fightersOf<characters::VorgaxCont>().at(0);
    core::ROBOTCONT_CLASS* victim = fightersOf<characters::brakkaCont>().at(0);
    if (apeShoots) std::swap(shooter, victim);
    auto toVictim = [&] { return (victim->getCorps()->position() - shooter->getCorps()->position()).normalized(); };
    for (int i = 0; i < 60 && (victim->getCorps()->position() - shooter->getCorps()->position()).magnitude() > 3.f; ++i)
        hold(shooter, toVictim(), 0.1f);
    auto* claw = dynamic_cast<weapons::Clamp*>(takeWeapon(shooter, WeaponId::clamp));
    ASSERT_TRUE(claw);
    const eng::Ref<weapons::Clamp> held(claw);
    hold(shooter, toVictim(), 0.3f);
    const int blocks = liveBlocks(victim);
    const eng::Vec2 from = shooter->getCorps()->position();
    shooter->punch();
    float farthest = 0.f;
    bool latched = false;
    for (int k = 0; k < 150; ++k) {
        hold(shooter, eng::Vec2{}, kFrame);
        farthest = std::max(farthest, (shooter->getCorps()->position() - from).magnitude());
        latched = latched || (held && held->connect);
    }
    EXPECT_TRUE(latched);
    EXPECT_LT(blocks - liveBlocks(victim), blocks / 3) << "strong, but no one-shot kill";
    EXPECT_LT(farthest, 8.f) << "the shooter stays about where it stood";
}

TEST_F(ClampScenario, TheKaijuShootingTheApeAtPointBlank) { pointBlank(false); }
TEST_F(ClampScenario, TheApeShootingTheKaijuAtPointBlank) { pointBlank(true); }

}  // namespace
