// The abilities that move their owner on the punch, on a manual clock: the foot dash, the short
// jump (how far it goes past walls and trigger areas, and when it sets the bodies' speed) and the
// trunk boost.
#include <string>

#include "body/grabAbility.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "robot/AbilityFixture.h"
#include "robot/FootTurbo.h"
#include "robot/RobotSettings.h"
#include "robot/miniTelep.h"
#include "robot/turboAb.h"

namespace abilitytest {
namespace {

using eng::Vec2;

// Gives null when the component created under that name is not a T, so the callers check the
// result before using it.
template <class T>
T* addByName(eng::GameObject& on, std::string_view name) {
    return dynamic_cast<T*>(on.AddComponentByName(std::string(name)));
}

class MoveAbility : public AbilityTest {
protected:
    void SetUp() override {
        AbilityTest::SetUp();
        // The stick goes right and is then let go, so each test starts with it centred and with
        // right as the last direction given.
        fighter->setDirection({1.f, 0.f});
        fighter->setDirection({});
    }
};

TEST_F(MoveAbility, AFootDashKicksThePartElevenStepsAndHoldsTheChestBack) {
    auto* dash = addByName<robot::FootTurbo>(carrier->gameObject(), robot::RobotSettings::AbilityFootTurbo);
    ASSERT_TRUE(dash);
    // 11.9 s and then 0.2 s more bracket the charge time of 12 s.
    seconds(11.9f);
    EXPECT_FALSE(dash->isReady) << "first charged 12 s after start";
    seconds(0.2f);
    ASSERT_TRUE(dash->isReady);

    carrier->setVelocity({});
    clearTrunk();
    punch();
    EXPECT_TRUE(dash->isDashing) << "the dash starts at the punch";
    int kicks = 0;
    // Twenty steps outlast the eleven of the dash, so a dash that ran too long would show in the
    // count.
    for (int step = 0; step < 20; ++step) {
        const float before = carrier->velocity().x;
        const float chestBefore = trunkVelocity(2).x;
        // If this punch started the dash afresh, more than eleven kicks would be counted.
        if (step == 4) punch();  // during the dash: ignored
        steps(1);
        const float kick = carrier->velocity().x - before;
        // Steps that leave the part's speed alone are not kicks. Each of the others adds 0.4 to
        // the part and takes 0.4 from the chest.
        if (kick == 0.f) continue;
        ++kicks;
        EXPECT_NEAR(kick, 0.4f, 1e-5f) << "step " << step;
        EXPECT_NEAR(trunkVelocity(2).x - chestBefore, -0.4f, 1e-5f) << "step " << step;
    }
    EXPECT_EQ(kicks, 11);
    EXPECT_FALSE(dash->isDashing);
    EXPECT_EQ(trunkVelocity(0).x, 0.f) << "only the chest is held back";

    // The steps of the loop have already used up some of the 12 s, so the first wait is shorter
    // than the one after the start.
    seconds(11.5f);
    EXPECT_FALSE(dash->isReady);
    seconds(0.2f);
    EXPECT_TRUE(dash->isReady) << "charged again 12 s after the dash";
}

// A fighter of twelve floating bodies under one root, the pelvis at (0, 10), the feet 1.5 below
// it and the head 2 above.
class Jumper : public testing_support::StubFighter {
public:
    // The order is head, chest, belly, pelvis, legs, feet, shoulders, hands. The heights in SetUp
    // and the body numbers in the failure messages rely on it.
    eng::Ref<eng::RigidBody2D> b[12];
    eng::RigidBody2D* getHead() override { return b[0].get(); }
    eng::RigidBody2D* getCorps() override { return b[1].get(); }
    eng::RigidBody2D* getVentre() override { return b[2].get(); }
    eng::RigidBody2D* getBassin() override { return b[3].get(); }
    eng::RigidBody2D* getLeg1() override { return b[4].get(); }
    eng::RigidBody2D* getLeg2() override { return b[5].get(); }
    eng::RigidBody2D* getFoot1() override { return b[6].get(); }
    eng::RigidBody2D* getFoot2() override { return b[7].get(); }
    eng::RigidBody2D* getEpaule1() override { return b[8].get(); }
    eng::RigidBody2D* getEpaule2() override { return b[9].get(); }
    eng::RigidBody2D* getMain1() override { return b[10].get(); }
    eng::RigidBody2D* getMain2() override { return b[11].get(); }
    eng::Ref<body::grabAbility> grabs[2];
    // Any hand other than 0 or 1 gives null instead of reading past the array.
    body::grabAbility* getGrab(int hand) override { return hand == 0 || hand == 1 ? grabs[hand].get() : nullptr; }
};

class ShortJump : public AbilityTest {
protected:
    void SetUp() override {
        AbilityTest::SetUp();
        root = eng::GameObject::Create("jumper");
        root->setLayer(kOwnerLayer);
        jumper = root->AddComponent<Jumper>();
        jumper->initClass(std::make_shared<core::MECHA_DATA_CLASS>());
        constexpr float heights[12] = {12.f, 11.2f, 10.5f, 10.f, 9.2f, 9.2f, 8.5f, 8.5f, 11.5f, 11.5f, 10.8f, 10.8f};
        for (int i = 0; i < 12; ++i) {
            eng::GameObject* go = eng::GameObject::Create("body", &root->transform());
            // The root is at the origin while the bodies are placed. They are its children, so
            // moving the root carries the whole fighter, and the root's position alone tells how
            // far a jump went.
            go->transform().setPosition({0.f, heights[i]});
            auto* rb = go->AddComponent<eng::RigidBody2D>();
            rb->setGravityScale(0.f);
            jumper->b[i] = rb;
        }
        for (int i = 0; i < 2; ++i) {
            jumper->grabs[i] = eng::GameObject::Create("hand")->AddComponent<body::grabAbility>();
            // The grab components only carry the fields that the weapon check reads, so they are
            // kept from running.
            jumper->grabs[i]->setEnabled(false);
        }
        // The part is handed to the jumper before the ability is added, so the ability acts on the
        // jumper and not on the base fixture's fighter.
        part->rc = jumper;
        jump = addByName<robot::miniTelep>(carrier->gameObject(), robot::RobotSettings::AbilityMiniTelep);
        ASSERT_TRUE(jump);
        // Only the default layer stops a jump here, which is where the obstacles stand. The
        // jumper's own bodies have no colliders and cannot block it.
        jump->groundMask = eng::LayerMask::Bit(core::PhysicsLayers::Default);
        steps(1);
    }
    // A box on the default layer, its face toward the jumper `faceX` from the pelvis.
    eng::GameObject* obstacle(float faceX, bool trigger) {
        eng::GameObject* go = eng::GameObject::Create(trigger ? "area" : "wall");
        // The box is 1 wide, so its centre sits half a unit beyond the face: for -2 it spans -3 to
        // -2. With a height of 10 around y = 10 it covers the body from below the feet to above
        // the head.
        go->transform().setPosition({faceX - 0.5f, 10.f});
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->setSize({1.f, 10.f});
        box->setIsTrigger(trigger);
        obstacles.push_back(go);
        return go;
    }
    void clearObstacles() {
        for (eng::GameObject* go : obstacles) eng::Destroy(go);
        obstacles.clear();
        // One step lets the removal take effect, so the next row doesn't meet the old boxes.
        steps(1);
    }
    Vec2 rootAt() const { return root->transform().position(); }

    eng::GameObject* root = nullptr;
    Jumper* jumper = nullptr;
    robot::miniTelep* jump = nullptr;
    std::vector<eng::GameObject*> obstacles;
};

TEST_F(ShortJump, AJumpBackStopsAtTheFirstSolidColliderAndPassesTriggerAreas) {
    struct Row {
        const char* name;
        float trigger, wall;  // faces behind the pelvis (0: none)
        float moved;
    };
    // The jumper faces right, so it jumps to the left, 5 units when nothing solid is in the way.
    // The last row shows that the search goes on past the trigger to the wall behind it.
    const Row rows[] = {
        {"free space", 0.f, 0.f, -5.f},
        {"a wall 2 behind", 0.f, -2.f, -2.f},
        {"a trigger area 1 behind", -1.f, 0.f, -5.f},
        {"a trigger at 1 before a wall at 3", -1.f, -3.f, -3.f},
    };
    jumper->setDirection({1.f, 0.f});
    for (const Row& row : rows) {
        if (row.trigger != 0.f) obstacle(row.trigger, true);
        if (row.wall != 0.f) obstacle(row.wall, false);
        steps(1);
        root->transform().setPosition({});
        steps(1);
        // Called directly, so neither the charge nor the delay after the punch plays a part.
        jump->teleportStep();
        EXPECT_NEAR(rootAt().x, row.moved, 1e-3f) << row.name;
        EXPECT_NEAR(rootAt().y, 0.f, 1e-5f) << row.name;
        clearObstacles();
    }

    // Facing up, the jump goes down: it stops where the feet meet the ground, not the pelvis.
    eng::GameObject* ground = eng::GameObject::Create("ground");
    // The top of the ground is at 7. The feet at 8.5 have 1.5 to go and the pelvis at 10 would
    // have 3, so -1.5 shows that the feet decide.
    ground->transform().setPosition({0.f, 6.5f});
    ground->AddComponent<eng::BoxCollider2D>()->setSize({20.f, 1.f});
    root->transform().setPosition({});
    jumper->setDirection({0.f, 1.f});
    steps(1);
    jump->teleportStep();
    EXPECT_NEAR(rootAt().y, -1.5f, 1e-3f);
}

TEST_F(ShortJump, AChestMovingAgainstTheFacingSendsEveryBodyAlongIt) {
    struct Row {
        Vec2 chest;
        bool set;
    };
    // The chest at (-1, 0.99) still counts as moving against the facing although it rises almost
    // as fast; straight up does not count.
    const Row rows[] = {{{-1.f, 0.f}, true}, {{-1.f, 0.99f}, true}, {{0.f, 1.f}, false}, {{1.f, 0.5f}, false}};
    jumper->setDirection({1.f, 0.f});
    for (const Row& row : rows) {
        // The small downward speed is a marker: a body the jump leaves alone still has it. The
        // chest gets its own velocity afterwards, so it must be set after this loop.
        for (auto& b : jumper->b) b->setVelocity({0.f, -0.25f});
        jumper->getCorps()->setVelocity(row.chest);
        jump->teleportStep();
        for (int i = 0; i < 12; ++i) {
            // When the speed is set, all twelve bodies get 30 along the facing, whatever they had
            // before; otherwise body 1, the chest, keeps the row's velocity.
            const Vec2 expected = row.set ? Vec2{30.f, 0.f} : (i == 1 ? row.chest : Vec2{0.f, -0.25f});
            EXPECT_NEAR(jumper->b[i]->velocity().x, expected.x, 1e-4f) << "chest " << row.chest.x << "," << row.chest.y << " body " << i;
            EXPECT_NEAR(jumper->b[i]->velocity().y, expected.y, 1e-4f) << "chest " << row.chest.x << "," << row.chest.y << " body " << i;
        }
    }
}

TEST_F(ShortJump, APunchJumpsThreeTenthsLaterAndAHeldWeaponPutsTheChargeOffOneTimeInFive) {
    jumper->setDirection({1.f, 0.f});
    seconds(12.1f);
    ASSERT_TRUE(jump->isReady) << "first charged 12 s after start";
    jumper->canPunch = true;
    jumper->punch();
    EXPECT_FALSE(jump->isReady);
    // 0.28 s and then 0.04 s more bracket the delay of 0.3 s, and the jump then moves the root by
    // the full 5 units.
    seconds(0.28f);
    EXPECT_NEAR(rootAt().x, 0.f, 1e-5f);
    seconds(0.04f);
    EXPECT_NEAR(rootAt().x, -5.f, 1e-3f);

    // A gripped fighter never puts it off; a weapon does about one time in five.
    jumper->grabs[1]->grabbed = true;
    // The layer of the held object decides whether it counts as a fighter or a weapon; nothing is
    // actually gripped.
    jumper->grabs[1]->grabLayer = core::PhysicsLayers::TeamFighter[1];
    int putOff = 0;
    for (int i = 0; i < 100; ++i) {
        // Reset before each try, so a false afterwards means that this call put the charge off.
        jump->isReady = false;
        jump->armAbility();
        putOff += jump->isReady ? 0 : 1;
    }
    EXPECT_EQ(putOff, 0);
    jumper->grabs[1]->grabLayer = core::PhysicsLayers::TeamWeapon[1];
    // One in five of 500 tries is 100 on average with a spread of about 9, so the bounds of 70 and
    // 130 leave more than three spreads on either side for chance.
    for (int i = 0; i < 500; ++i) {
        jump->isReady = false;
        jump->armAbility();
        putOff += jump->isReady ? 0 : 1;
    }
    EXPECT_GT(putOff, 70);
    EXPECT_LT(putOff, 130);
}

TEST_F(MoveAbility, ATurboBoostsTheTrunkFiftyStepsWithThePartKeptFromTurning) {
    auto* turbo = addByName<robot::turboAb>(carrier->gameObject(), robot::RobotSettings::AbilityTurbo);
    ASSERT_TRUE(turbo);
    // Pinned so that the gain for each step is known.
    turbo->speedIncrease = 0.5f;
    seconds(3.f);
    EXPECT_FALSE(turbo->enabled()) << "no boost at spawn";
    EXPECT_EQ(trunkVelocity(0).x, 0.f);
    EXPECT_FALSE(carrier->freezeRotation());
    // 3 s is before the earliest possible charge and 6.8 s in total is after the latest, so both
    // checks hold whatever delay was drawn.
    seconds(3.8f);
    ASSERT_TRUE(turbo->isReady) << "first charged 3.3 to 6.7 s after start";

    punch();
    seconds(0.14f);
    EXPECT_EQ(trunkVelocity(0).x, 0.f) << "nothing within 0.15 s of the punch";
    int boosts = 0;
    // Eighty frames of 0.02 s cover the rest of the delay and all fifty boosts, with some frames
    // left to show that the boost ends.
    for (int frame = 0; frame < 80; ++frame) {
        const float before = trunkVelocity(3).x;
        engine->runFrames(1, 0.02f);
        const float gain = trunkVelocity(3).x - before;
        if (gain == 0.f) continue;
        ++boosts;
        EXPECT_NEAR(gain, 0.5f, 1e-5f);
        EXPECT_TRUE(carrier->freezeRotation()) << "kept from turning during the boost";
    }
    EXPECT_EQ(boosts, 50);
    EXPECT_FALSE(turbo->enabled());
    EXPECT_FALSE(carrier->freezeRotation()) << "free again";

    // A part that was kept from turning before stays so.
    carrier->setFreezeRotation(true);
    seconds(10.f);
    ASSERT_TRUE(turbo->isReady);
    punch();
    // Long enough for the delay of 0.15 s and fifty steps of 0.02 s, 1.15 s in all.
    seconds(1.5f);
    EXPECT_FALSE(turbo->enabled());
    EXPECT_TRUE(carrier->freezeRotation());
}

}  // namespace
}  // namespace abilitytest
