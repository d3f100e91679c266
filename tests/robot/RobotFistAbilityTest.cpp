// The robot's first fist on a manual clock: the rocket marker goes for good with the first punch,
// and the ground slam recoils the owner's trunk by its health and punch, blasts only where the
// fist came down along its own down axis, sizes the blast by the speeds and reaches only the
// other teams.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body/partRobot.h"
#include "content/robot/RobotAbilities.h"
#include "core/MECHA_DATA_CLASS.h"
#include "core/PhysicsLayers.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/RobotSettings.h"
#include "robot/groundSlam.h"
#include "robot/rocketPunch.h"
#include "support/EngineFixture.h"
#include "support/StubFighter.h"
#include "weapons/growthExplosion.h"

namespace {

using eng::Vec2;

// Team 0 is the owner's side throughout, so masks for index 0 must stay clear and indices 1 to 3
// stand for the other teams.
constexpr int kOwnerLayer = core::PhysicsLayers::TeamFighter[0];

// A fighter whose trunk is three floating bodies of 2 kg and whose health ratio the test sets.
class TrunkFighter : public testing_support::StubFighter {
public:
    // Index 0 is what getBassin hands out, 1 getVentre and 2 getCorps; trunkVelocity takes the
    // same index.
    eng::Ref<eng::RigidBody2D> trunk[3];
    float ratio = 1.f;
    eng::RigidBody2D* getBassin() override { return trunk[0].get(); }
    eng::RigidBody2D* getVentre() override { return trunk[1].get(); }
    eng::RigidBody2D* getCorps() override { return trunk[2].get(); }
    float getRatioHp() override { return ratio; }
};

// No fist really falls here: the tests call strike, which invokes the part's collision event with
// a hand-made contact, then read the blasts and the trunk's velocities at once, before any physics
// step can change them.
class FistAbility : public EngineTest {
protected:
    // The order matters: physics and the ability types are installed before any object uses them,
    // and the part has its fighter in rc before fitFist adds the abilities that act on that
    // fighter.
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        content::RobotAbilities::registerTypes(*engine);
        eng::GameObject* owner = eng::GameObject::Create("fighter");
        owner->setLayer(kOwnerLayer);
        fighter = owner->AddComponent<TrunkFighter>();
        fighter->initClass(std::make_shared<core::MECHA_DATA_CLASS>());
        // The three bodies stand at heights 5, 6 and 7.
        for (int i = 0; i < 3; ++i) fighter->trunk[i] = floating("trunk", {0.f, 5.f + static_cast<float>(i)});
        fist = floating("fist", {2.f, 3.f});
        eng::render::ShapePainter painter(12, 12, eng::Color::white());
        fist->gameObject().AddComponent<eng::render::SpriteRenderer>(painter.toSprite(16.f));
        part = fist->gameObject().AddComponent<body::partRobot>();
        part->rc = fighter;
        part->xLenght = part->yLenght = 3;
        part->isConnectToPart = false;
        content::RobotAbilities::fitFist(fist->gameObject(), 0);
        steps(1);
        // Passing true lets the search reach switched-off objects; the slam needs it, because its
        // own object is inactive after the fitting.
        slam = fist->gameObject().GetComponentInChildren<robot::groundSlam>(true);
        rocket = fist->gameObject().GetComponentInChildren<robot::rocketPunch>(true);
        ASSERT_TRUE(slam && rocket);
        // Pinned so that the expected velocities below don't hang on the component's own value.
        slam->knockback = 500.f;
        ground = eng::GameObject::Create("ground");
        // The two surfaces are told apart in different ways, the ground by its tag and the
        // building by its layer, so each of them exercises its own condition of the slam.
        ground->setTag("ground");
        building = eng::GameObject::Create("building");
        building->setLayer(core::PhysicsLayers::Building);
    }

    // Without gravity a body keeps exactly the velocity that the recoil gave it, and the mass of 2
    // kg halves every impulse.
    static eng::RigidBody2D* floating(const char* name, Vec2 at) {
        eng::GameObject* go = eng::GameObject::Create(name);
        go->transform().setPosition(at);
        auto* rb = go->AddComponent<eng::RigidBody2D>();
        rb->setMass(2.f);
        rb->setGravityScale(0.f);
        return rb;
    }

    // The fist strikes `other` at `at` moving with `vel` (the pelvis with `pelvisVel`).
    void strike(eng::GameObject* other, Vec2 vel, Vec2 pelvisVel = {}, Vec2 at = {2.f, 2.5f}) {
        // Each strike starts from a trunk at rest, so a velocity read afterwards belongs to this
        // strike alone, and zero means that there was no recoil.
        for (auto& t : fighter->trunk) t->setVelocity({});
        // The speeds are written straight into the part, which is where the slam takes them from;
        // the bodies themselves don't move.
        part->vel = vel;
        part->vel2 = pelvisVel;
        std::vector<eng::ContactPoint2D> points(1);
        points[0].point = at;
        points[0].normal = {0.f, 1.f};
        eng::Collision2D c;
        c.gameObject = other;
        // The collision gets its contacts through a callback that copies them out of `points`.
        // That vector lives only until strike returns, so a listener must not keep the collision
        // and ask for contacts later.
        c.setSource(&points, [](const eng::Collision2D& col, std::vector<eng::ContactPoint2D>& out) {
            out = *static_cast<const std::vector<eng::ContactPoint2D>*>(col.source());
        });
        part->onCollEnter.invoke(c);
    }

    // The blasts now showing.
    std::vector<int> activeBlasts() const {
        // Indices follow slam->pe, so a result of {0} also says that the first free blast was the
        // one taken.
        std::vector<int> out;
        for (size_t i = 0; i < slam->pe.size(); ++i)
            if (slam->pe[i]->gameObject().activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }
    // Switching a blast off makes it free again at once, without running the clock until its ring
    // has grown.
    void clearBlasts() {
        for (auto& p : slam->pe) p->gameObject().SetActive(false);
    }
    Vec2 trunkVelocity(int i) const { return fighter->trunk[i]->velocity(); }

    TrunkFighter* fighter = nullptr;
    eng::RigidBody2D* fist = nullptr;
    body::partRobot* part = nullptr;
    robot::groundSlam* slam = nullptr;
    robot::rocketPunch* rocket = nullptr;
    eng::GameObject* ground = nullptr;
    eng::GameObject* building = nullptr;
};

// The marker shows before any punch, and neither time nor a second punch may bring it back.
TEST_F(FistAbility, TheRocketMarkerGoesForGoodWithTheFirstPunch) {
    ASSERT_TRUE(rocket->indic);
    EXPECT_TRUE(rocket->indic->activeSelf());
    fighter->punch();
    EXPECT_FALSE(rocket->indic->activeSelf());
    engine->runSeconds(20.f, 0.02f);
    // Set by hand so that the second punch is not held up by the fighter's own punch delay.
    fighter->canPunch = true;
    fighter->punch();
    EXPECT_FALSE(rocket->indic->activeSelf());
    EXPECT_TRUE(rocket->used());

    // Data that lists abilities by name gets the same components.
    eng::GameObject* other = eng::GameObject::Create("other");
    // The lookup by name works because SetUp registered the types; the cast gives null, and the
    // check fails, if the name creates another component.
    EXPECT_NE(dynamic_cast<robot::rocketPunch*>(other->AddComponentByName(std::string(robot::RobotSettings::AbilityRocketPunch))), nullptr);
    EXPECT_NE(dynamic_cast<robot::groundSlam*>(other->AddComponentByName(std::string(robot::RobotSettings::AbilityGroundSlam))), nullptr);
}

TEST_F(FistAbility, BlastsStandFreeAndPushOnlyTheOtherTeams) {
    ASSERT_EQ(slam->pe.size(), 3u);
    EXPECT_FALSE(slam->gameObject().activeSelf()) << "the ability's own object is switched off";
    // The owner's side is two layers, its fighter and its weapons; neither bit may be in a blast's
    // mask.
    const uint32_t own = eng::LayerMask::Bit(kOwnerLayer) | eng::LayerMask::Bit(core::PhysicsLayers::TeamWeapon[0]);
    for (auto& p : slam->pe) {
        // A blast with no parent stays where the fist struck instead of following the fist.
        EXPECT_EQ(p->gameObject().transform().parent(), nullptr);
        EXPECT_EQ(p->colliderMask() & own, 0u);
        for (int team = 1; team < 4; ++team) {
            EXPECT_NE(p->colliderMask() & eng::LayerMask::Bit(core::PhysicsLayers::TeamFighter[team]), 0u);
            EXPECT_NE(p->colliderMask() & eng::LayerMask::Bit(core::PhysicsLayers::TeamWeapon[team]), 0u);
        }
    }
}

TEST_F(FistAbility, OnlyGroundOrABuildingWhilePunchingSetsItOff) {
    strike(building, {0.f, -10.f});
    EXPECT_TRUE(activeBlasts().empty());
    EXPECT_EQ(trunkVelocity(0).sqrMagnitude(), 0.f) << "no recoil either";

    // The same building and the same speed as before, so the punching flag alone makes the
    // difference.
    fighter->punching = true;
    strike(building, {0.f, -10.f});
    EXPECT_EQ(activeBlasts(), std::vector<int>{0});
    clearBlasts();

    fighter->punching = false;
    // The ground needs no punch. The contact lies at (4, 1), away from the fist at (2, 3), to show
    // that the blast is placed at the contact point and not at the fist.
    strike(ground, {0.f, -10.f}, {}, {4.f, 1.f});
    ASSERT_EQ(activeBlasts(), std::vector<int>{0});
    const Vec2 at = slam->pe[0]->gameObject().transform().position();
    EXPECT_NEAR(at.x, 4.f, 1e-4f);
    EXPECT_NEAR(at.y, 1.f, 1e-4f);
}

TEST_F(FistAbility, AFistComingDownOffItsDownAxisRecoilsWithoutABlast) {
    fighter->setDirection({1.f, 0.f});
    const Vec2 down{0.f, -10.f};
    // The fist is not rotated, so its down axis is (0, -1). A velocity 70 degrees off that axis
    // gives no blast and one 55 degrees off does, which puts the limit between the two.
    strike(ground, Vec2::Rotate(down, 70.f));
    EXPECT_TRUE(activeBlasts().empty());
    // Full health, no punch and the stick to the right: an impulse of 200 on 2 kg gives 100.
    EXPECT_NEAR(trunkVelocity(0).x, 100.f, 1e-3f) << "the recoil has happened";
    strike(ground, Vec2::Rotate(down, 55.f));
    EXPECT_EQ(activeBlasts().size(), 1u);
}

TEST_F(FistAbility, TheBlastGrowsWithTheSpeedsFromAPunchingFloorToACap) {
    struct Case {
        Vec2 vel, pelvis;
        bool punching;
        float size;
    };
    // The size is the sum of both squared speeds divided by 100. Rows one and two have the same
    // speeds, so only the punch lifts 1 to 15, and the last row shows that the cap also holds
    // during a punch.
    const Case cases[] = {
        {{0.f, -10.f}, {}, false, 1.f},                 // (100 + 0) / 100
        {{0.f, -10.f}, {}, true, 15.f},                 // the punching floor
        {{0.f, -40.f}, {30.f, 0.f}, false, 25.f},       // (1600 + 900) / 100
        {{0.f, -60.f}, {0.f, -60.f}, true, 40.f},       // 72, capped
    };
    for (const Case& c : cases) {
        fighter->punching = c.punching;
        strike(ground, c.vel, c.pelvis);
        ASSERT_EQ(activeBlasts(), std::vector<int>{0});
        // Ge and pe share their indices, so Ge[0] sets the growth of the blast that was just
        // switched on.
        EXPECT_FLOAT_EQ(slam->Ge[0]->maxSize, c.size) << c.vel.y << " " << c.pelvis.x;
        clearBlasts();
    }
}

TEST_F(FistAbility, TheRecoilFollowsTheHealthRatioAndThePunch) {
    // Trunk bodies of 2 kg: an impulse I changes the velocity by I / 2. Knock-back 500.
    struct Case {
        float ratio;
        bool punching, ready;
        Vec2 expected;
    };
    // Row one ends at (100, 75) because the upward part is a velocity that is set, with no
    // division by the mass, and the stick part is an impulse of 200 / 2. The fourth row gives -1 x
    // 400 / 2 = -200, and the last one 500 / 2 = 250.
    const Case cases[] = {
        {1.f, true, false, {100.f, 75.f}},    // velocity set to up x 75, then stick x 200
        {1.f, false, true, {100.f, 0.f}},     // the stick impulse alone
        {0.6f, true, false, {0.f, 100.f}},    // velocity set to up x 100
        {0.6f, false, true, {-200.f, 0.f}},   // last stick x 400
        {0.6f, false, false, {0.f, 250.f}},   // up x 500
    };
    for (const Case& c : cases) {
        fighter->ratio = c.ratio;
        fighter->punching = c.punching;
        fighter->canPunch = c.ready;
        fighter->dir = {1.f, 0.f};
        // The current and the last stick point opposite ways, so the sign of x tells which of them
        // the recoil used.
        fighter->dirMemo = {-1.f, 0.f};
        strike(ground, {0.f, -10.f});
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(trunkVelocity(i).x, c.expected.x, 1e-3f) << c.ratio << " " << c.punching << " " << c.ready;
            EXPECT_NEAR(trunkVelocity(i).y, c.expected.y, 1e-3f) << c.ratio << " " << c.punching << " " << c.ready;
        }
        clearBlasts();
    }
}

TEST_F(FistAbility, WithEveryBlastBusyASlamDoesNothing) {
    fighter->setDirection({1.f, 0.f});
    // Nothing is cleared between these strikes, so each takes another of the three blasts.
    for (int i = 0; i < 3; ++i) strike(ground, {0.f, -10.f});
    EXPECT_EQ(activeBlasts().size(), 3u);
    strike(ground, {0.f, -10.f});
    EXPECT_EQ(trunkVelocity(0).sqrMagnitude(), 0.f) << "no blast object, no recoil";
    // A blast frees itself once its ring has grown.
    engine->runSeconds(1.f, 0.02f);
    EXPECT_TRUE(activeBlasts().empty());
}

}  // namespace
