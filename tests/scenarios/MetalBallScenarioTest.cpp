// The wrecking ball in a match: the kaiju takes it, swings it on its line at the ape with the
// stick and the ball explodes at the end of its life; nothing flies off to non-finite places.
#include <gtest/gtest.h>

#include <cmath>

#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "support/WeaponScenarioFixture.h"
#include "weapons/reach/metalball.h"

namespace {

using core::WeaponId;

class MetalBallScenario : public WeaponScenarioFixture {};

TEST_F(MetalBallScenario, TheKaijuSwingsTheBallAtTheApeAndItExplodesAtTheEnd) {
    bootWeaponMatch({.characters = {"kaiju", "ape"}});
    auto* kaiju = fightersOf<characters::VorgaxCont>().at(0);
    auto* ape = fightersOf<characters::brakkaCont>().at(0);
    for (int i = 0; i < 40 && (ape->getCorps()->position() - kaiju->getCorps()->position()).magnitude() > 9.f; ++i)
        hold(kaiju, (ape->getCorps()->position() - kaiju->getCorps()->position()).normalized(), 0.1f);
    const int apeBlocks = liveBlocks(ape);
    auto* ball = dynamic_cast<weapons::metalball*>(takeWeapon(kaiju, WeaponId::metalBall));
    ASSERT_TRUE(ball);
    const eng::Ref<weapons::metalball> held(ball);
    eng::Ref<eng::GameObject> blast = ball->explosion;
    float reach = 0.f;
    // Round and round over the kaiju's head, then at the ape, until the ball is gone.
    for (int k = 0; k < 600 && held && !held->dropped(); ++k) {
        const float a = static_cast<float>(k) * 0.12f;
        const eng::Vec2 toApe = (ape->getCorps()->position() - kaiju->getCorps()->position()).normalized();
        const eng::Vec2 stick = k % 100 < 50 ? eng::Vec2{std::cos(a), std::sin(a)} : toApe;
        hold(kaiju, stick, kFrame);
        if (held && held->Launch)
            reach = std::max(reach, (held->rb->position() - kaiju->getMain1()->position()).magnitude());
        for (eng::RigidBody2D* b : ape->gameObject().GetComponentsInChildren<eng::RigidBody2D>())
            ASSERT_TRUE(std::isfinite(b->position().x) && std::isfinite(b->position().y));
        if (held) {
            ASSERT_TRUE(std::isfinite(held->rb->position().x) && std::isfinite(held->rb->position().y));
        }
    }
    ASSERT_TRUE(!held || held->dropped()) << "gone within ten seconds";
    EXPECT_GT(reach, 2.f) << "it swung out on its line";
    ASSERT_TRUE(blast);
    EXPECT_TRUE(blast->activeSelf()) << "it exploded";
    EXPECT_FALSE(heldWeapon(kaiju, 1)) << "the hand is free again";
    EXPECT_LT(liveBlocks(ape), apeBlocks) << "it smashed into the ape";
}

}  // namespace
