// Ice blocks: what they freeze and when, the melt by steps, letting go, and a part never left
// brittle.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "weapons/ElementFixture.h"

namespace weapon_tests {
namespace {

class IceBlock : public ElementTest {
protected:
    weapons::iceBloc* block(eng::Vec2 at, float scale) {
        eng::GameObject* go = make(weapons::WeaponSettings::IceBlockTemplate, at);
        go->transform().setLocalScale({scale, scale});
        auto* ice = go->GetComponent<weapons::iceBloc>();
        ice->rb->setGravityScale(0.f);
        return ice;
    }
    static bool neutral(const weapons::iceBloc* ice) {
        return ice->gameObject().layer() == 0 && ice->gameObject().tag() == body::BodySettings::MeltedTag;
    }
};

TEST_F(IceBlock, AFrozenPartIsBrittleUntilTheBlockMeltsAwayAtItsStep) {
    struct Case {
        float scale;
        int neutralStep, goneStep;
    };
    for (const Case& c : {Case{0.6f, 4, 6}, Case{1.f, 5, 7}}) {
        SCOPED_TRACE(c.scale);
        body::partRobot* part = fighterPart({0.f, 0.f}, 2.f);
        weapons::iceBloc* ice = block({0.f, 0.5f + c.scale / 2.f - 0.05f}, c.scale);
        steps(2);  // its collider comes on at 0.02 s and meets the part
        ASSERT_EQ(ice->pr.get(), part);
        EXPECT_TRUE(ice->hj->enabled());
        EXPECT_EQ(ice->hj->connectedBody(), part->rb.get());
        EXPECT_EQ(ice->gameObject().layer(), weapons::iceBloc::HoldingLayer);
        EXPECT_FLOAT_EQ(part->damageRes, 200.f);
        EXPECT_FLOAT_EQ(part->mechaRes, 200.f);
        EXPECT_FLOAT_EQ(part->solRes, 200.f);
        // Melt steps at 1.4 s and every 0.15 s after.
        auto stepAt = [](int n) { return 1.4f + 0.15f * static_cast<float>(n - 1); };
        // Runs whole steps to just before or just after a time (the block came on at 0).
        int done = 2;
        auto runTo = [this, &done](float t, bool after) {
            const int target = after ? static_cast<int>(std::ceil((t + 0.005f) / 0.02f))
                                     : static_cast<int>(std::floor((t - 0.005f) / 0.02f));
            steps(target - done);
            done = target;
        };
        // A point 0.25 from the block's centre: inside it as made, outside it once it has shrunk
        // (its collider follows its scale).
        auto holdsPoint = [ice] {
            const eng::Vec2 p = ice->transform().position() + ice->transform().right() * 0.25f;
            for (eng::Collider2D* hit : eng::Physics2D::OverlapPointAll(p))
                if (hit == ice->cl.get()) return true;
            return false;
        };
        EXPECT_TRUE(holdsPoint());
        runTo(stepAt(c.neutralStep), false);
        EXPECT_FALSE(neutral(ice));
        runTo(stepAt(c.neutralStep), true);
        EXPECT_TRUE(neutral(ice));
        EXPECT_FALSE(holdsPoint());
        runTo(stepAt(c.goneStep), false);
        EXPECT_TRUE(ice->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(part->damageRes, 200.f);
        runTo(stepAt(c.goneStep), true);
        EXPECT_FALSE(ice->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(part->damageRes, 2.f);
        EXPECT_FLOAT_EQ(part->mechaRes, 2.f);
        EXPECT_FLOAT_EQ(part->solRes, 2.f);
        EXPECT_EQ(ice->pr.get(), nullptr);
        EXPECT_FALSE(ice->hj->enabled());
        eng::Destroy(&part->gameObject());
        eng::Destroy(&ice->gameObject());
        steps(1);
    }
}

TEST_F(IceBlock, OnlyTheFirstTenthOfASecondFreezesAndOnlyFightersOrFreezableThings) {
    // Something neither a fighter nor freezable is not held.
    weapons::iceBloc* ice = block({0.f, 0.f}, 1.f);
    eng::RigidBody2D* plain = box({0.f, 0.9f});
    steps(3);
    EXPECT_FALSE(ice->hj->enabled());
    eng::Destroy(&plain->gameObject());
    // A freezable thing is held, but not hardened.
    weapons::iceBloc* second = block({5.f, 0.f}, 1.f);
    eng::RigidBody2D* prop = box({5.f, 0.9f}, {1.f, 1.f}, 0, true, std::string(body::BodySettings::FreezableTags[1]));
    steps(3);
    EXPECT_TRUE(second->hj->enabled());
    EXPECT_EQ(second->hj->connectedBody(), prop);
    EXPECT_EQ(second->pr.get(), nullptr);
    // A fighter part met after 0.1 s is not frozen.
    steps(3);  // 0.14 s since the first block came on
    EXPECT_FALSE(ice->canGrab);
    body::partRobot* part = fighterPart(ice->transform().position() + eng::Vec2{0.f, 0.9f}, 1.f);
    steps(2);
    EXPECT_FALSE(ice->hj->enabled());
    EXPECT_FLOAT_EQ(part->damageRes, 1.f);
}

TEST_F(IceBlock, APinnedBlockLetsGoPastTheRootOfFifty) {
    for (float away : {7.f, 7.2f}) {
        SCOPED_TRACE(away);
        body::partRobot* part = fighterPart({0.f, 0.f});
        weapons::iceBloc* ice = block({0.f, 0.75f}, 0.6f);
        steps(2);
        ASSERT_TRUE(ice->hj->enabled());
        // The held body jumps away in one go; the block's check sees the gap before the hinge
        // pulls it along.
        const eng::Vec2 blockAt = ice->transform().position();
        part->rb->setPosition({blockAt.x + away, blockAt.y});
        part->transform().setPosition({blockAt.x + away, blockAt.y});
        steps(1);
        EXPECT_EQ(ice->hj->enabled(), away < 7.07f);
        eng::Destroy(&part->gameObject());
        eng::Destroy(&ice->gameObject());
        steps(1);
    }
}

TEST_F(IceBlock, ABlockSwitchedOffBeforeItMeltsGivesThePartItsResistancesBackOnce) {
    body::partRobot* part = fighterPart({0.f, 0.f}, 3.f);
    weapons::iceBloc* ice = block({0.f, 0.75f}, 0.6f);
    steps(2);
    ASSERT_FLOAT_EQ(part->damageRes, 300.f);
    // Taken back by the pool (or the scene going): restored, forgotten, listed.
    ice->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(part->damageRes, 3.f);
    EXPECT_FLOAT_EQ(part->mechaRes, 3.f);
    EXPECT_FLOAT_EQ(part->solRes, 3.f);
    EXPECT_EQ(ice->pr.get(), nullptr);
    EXPECT_FALSE(ice->hj->enabled());
    EXPECT_EQ(elements->iceNotUsed.size(), 1u);
    // On and off again away from the part: nothing more is divided.
    ice->transform().setPosition({20.f, 0.f});
    ice->gameObject().SetActive(true);
    steps(2);
    ice->gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(part->damageRes, 3.f);

    // A part that broke away before its block went: nothing to restore, nothing touched.
    body::partRobot* lost = fighterPart({10.f, 0.f}, 1.f);
    weapons::iceBloc* other = block({10.f, 0.75f}, 0.6f);
    steps(2);
    ASSERT_TRUE(other->pr);
    eng::Destroy(&lost->gameObject());
    steps(1);
    other->gameObject().SetActive(false);
    EXPECT_EQ(other->pr.get(), nullptr);
}

}  // namespace
}  // namespace weapon_tests
