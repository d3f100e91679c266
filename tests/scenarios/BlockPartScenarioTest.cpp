// A two-part body of breakable blocks under falling heavy boxes: blocks darken, break, take the
// blocks they alone held along across both parts, and fly off as loose debris with objects from
// the scene's debris pool, while the body's controller counts every loss.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "body/BlockPartFixture.h"
#include "body/BodySettings.h"
#include "body/DebrisPool.h"
#include "content/ContentAddresses.h"
#include "content/world/DebrisTemplate.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "world/prefabManag.h"

namespace {

using body::BlockState;
using body::partRobot;

class BlockPartScenario : public blocktest::BlockPartTest {
protected:
    void SetUp() override {
        BlockPartTest::SetUp();
        content::registerDebrisTemplates(*engine);
        auto* pool = eng::GameObject::Create("debrisPool")->AddComponent<world::prefabManag>();
        pool->prefabDebris = {content::ContentAddresses::kDebrisBlock};
        pool->debris.resize(12);
        eng::GameObject* ground = eng::GameObject::Create("ground");
        ground->setTag(std::string(body::BodySettings::GroundTag));
        ground->transform().setPosition({0.f, -0.5f});
        ground->AddComponent<eng::BoxCollider2D>()->setSize({40.f, 1.f});
        fighter->getClass()->defence = 0.5f;  // 25 hit points a block
    }

    // A 2 x 3 part held in place (kinematic), its blocks hanging on the row above.
    partRobot* column(const std::string& name, eng::Vec2 at) {
        partRobot* part = makePart(name, at, 2, 3, 10.f);
        part->rb->setBodyType(eng::BodyType2D::Kinematic);
        part->damageRes = 2.f;
        return part;
    }

    // Drops a heavy striking box onto a point at a speed; returns once the contact has cost
    // the target block hit points (or after half a second), and takes the box away.
    void drop(eng::Vec2 onto, float speed, body::parts* target) {
        eng::GameObject* box = eng::GameObject::Create("box");
        box->setTag(std::string(body::BodySettings::DamageTag));
        box->transform().setPosition(onto + eng::Vec2{0.f, 0.3f});
        box->AddComponent<eng::BoxCollider2D>()->setSize({0.1f, 0.1f});
        auto* rb = box->AddComponent<eng::RigidBody2D>();
        rb->setMass(40.f);
        rb->setBullet(true);
        rb->setVelocity({0.f, -speed});
        const int before = target->hp;
        for (int i = 0; i < 25 && target->hp == before; ++i) steps(1);
        eng::Destroy(box);
        steps(1);
    }
};

TEST_F(BlockPartScenario, HeavyBoxesDarkenBreakAndCascadeTheBlocksIntoFallingDebris) {
    partRobot* upper = column("upper", {0.f, 1.5f});
    partRobot* lower = column("lower", {0.f, 0.75f});
    lower->isConnectToPart = true;
    lower->connectedPart = upper;  // the lower part's top row hangs on the upper part's bottom row
    steps(100);                    // cut, linked, and the debris pool filled
    ASSERT_EQ(fighter->added, 12);
    ASSERT_EQ(block(upper, 0)->hp, 25);
    auto upperOrder = recordLosses(upper);
    auto lowerOrder = recordLosses(lower);
    const eng::Vec2 top0 = block(upper, 0)->transform().position() + eng::Vec2{0.f, 0.125f};
    const eng::Vec2 top1 = block(upper, 1)->transform().position() + eng::Vec2{0.f, 0.125f};

    // A first box only darkens the block it strikes.
    drop(top0, 12.f, block(upper, 0));
    const int left = block(upper, 0)->hp;
    EXPECT_LT(left, 25);
    EXPECT_GT(left, 0);
    EXPECT_NEAR(block(upper, 0)->sp->color().r, static_cast<float>(left) / 25.f, 0.01f);
    EXPECT_EQ(fighter->removed, 0);

    // The next breaks it; the blocks below still hang on its neighbour.
    drop(top0, 26.f, block(upper, 0));
    EXPECT_EQ(*upperOrder, (std::vector<int>{0}));
    EXPECT_EQ(fighter->removed, 1);

    // Breaking the neighbour leaves nothing holding the rest: both parts come down, in order.
    const eng::Vec2 startOfFirst = block(upper, 1)->transform().position();
    drop(top1, 26.f, block(upper, 1));
    EXPECT_EQ(*upperOrder, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(*lowerOrder, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(fighter->removed, 12);
    EXPECT_EQ(upper->blocActive, 0);
    EXPECT_EQ(lower->blocActive, 0);

    // They fall as loose debris: ground from now on, the cascade hanging on its first block.
    body::parts* first = block(upper, 1);
    ASSERT_TRUE(first->debrisBody);
    for (partRobot* part : {upper, lower})
        for (int i = 0; i < 6; ++i) {
            body::parts* b = block(part, i);
            EXPECT_EQ(b->state, BlockState::destroyed);
            EXPECT_EQ(b->gameObject().tag(), body::BodySettings::GroundTag);
            EXPECT_FALSE(b->transform().IsChildOf(&part->transform()));
        }
    EXPECT_TRUE(block(lower, 5)->transform().IsChildOf(&first->transform()));
    int lent = 0;
    for (const auto& slot : body::DebrisPool::Instance->debris) lent += slot && slot->activeSelf() ? 1 : 0;
    EXPECT_GT(lent, 0);
    steps(20);
    const eng::Vec2 now = first->transform().position();
    EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.y));
    EXPECT_GT((now - startOfFirst).magnitude(), 1.f);
    // The emptied parts leave the simulation; the debris does 5 s after the break.
    EXPECT_FALSE(upper->rb->simulated());
    steps(240);
    EXPECT_FALSE(first->debrisBody->simulated());
    EXPECT_FALSE(first->sp->enabled());
}

}  // namespace
