// The body behaviours on small rigs on the manual clock: the limb drive against the hinge's angle
// sign, balance's first second, the foot drive's run, hand aiming with the stick released, the
// punch timeline (and an arm still striking), the chain push and the movement assist.
#include <gtest/gtest.h>

#include <memory>

#include "body/absBalance.h"
#include "body/absFootMove.h"
#include "body/abstForce.h"
#include "body/abstHandMove.h"
#include "body/abstPunch.h"
#include "body/abstWalk.h"
#include "body/applyForceHelp.h"
#include "body/partRobot.h"
#include "body/robotCont.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec2;

// A fighter of loose bodies without gravity: chest above belly above pelvis, one arm (shoulder
// and hand hinged below the chest's top) and a second arm, held by nothing but their hinges.
class BodyRig : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine).setGravity({});
        root = eng::GameObject::Create("fighter");
        rc = root->AddComponent<body::robotCont>();
        rc->bassin = makeBody("bassin", {0.f, 0.f});
        rc->ventre = makeBody("ventre", {0.f, 0.5f});
        rc->corps = makeBody("corps", {0.f, 1.f});
        rc->tete = makeBody("tete", {0.f, 1.6f});
        for (int i = 0; i < 2; ++i) {
            eng::RigidBody2D* shoulder = makeBody(i == 0 ? "epaule1" : "epaule2", {0.f, 1.f});
            eng::RigidBody2D* hand = makeBody(i == 0 ? "bras1" : "bras2", {0.f, 0.4f});
            shoulders[i] = hinge(shoulder, rc->corps.get(), {0.f, 1.3f}, 90.f);
            wrists[i] = hinge(hand, shoulder, {0.f, 0.7f}, 45.f);
            (i == 0 ? rc->epaule1 : rc->epaule2) = shoulder;
            (i == 0 ? rc->bras1 : rc->bras2) = hand;
        }
        rc->PUNCH_DATA = std::make_shared<const body::PUNCH_DATA>();
    }

    eng::RigidBody2D* makeBody(const char* name, Vec2 at) {
        eng::GameObject* go = eng::GameObject::Create(name, &root->transform());
        go->transform().setLocalPosition(at);
        return go->AddComponent<eng::RigidBody2D>();
    }
    static eng::HingeJoint2D* hinge(eng::RigidBody2D* own, eng::RigidBody2D* to, Vec2 at, float limit) {
        auto* j = own->gameObject().AddComponent<eng::HingeJoint2D>();
        j->setConnectedBody(to);
        j->setAnchor(at - own->transform().position());
        j->setConnectedAnchor(at - to->transform().position());
        j->setUseLimits(true);
        j->setLimits(-limit, limit);
        return j;
    }
    // Until the controller has armed itself (1.8 s after start, no match to wait for).
    void armed() {
        engine->runSeconds(1.85f, 0.02f);
        ASSERT_TRUE(rc->started);
    }

    eng::GameObject* root = nullptr;
    body::robotCont* rc = nullptr;
    eng::HingeJoint2D* shoulders[2] = {};
    eng::HingeJoint2D* wrists[2] = {};
};

TEST_F(BodyRig, APositiveLimbSpeedLowersTheJointAngleAndStopsShortOfTheLimit) {
    // The hand hangs on its wrist; the walk's limb drive turns the hand (the joint's own body).
    auto* walk = root->AddComponent<body::abstWalk>();
    eng::HingeJoint2D* wrist = wrists[0];
    rc->epaule1->setFreezeRotation(true);
    steps(1);
    for (int i = 0; i < 100; ++i) {
        walk->moveMember(200.f, rc->bras1.get(), wrist);
        steps(1);
    }
    // Counter-clockwise turns of the own body lower the angle, down to 5 short of -45.
    EXPECT_LT(rc->bras1->rotation(), 0.f + 45.f);
    EXPECT_NEAR(wrist->jointAngle(), -40.f, 4.5f);
    EXPECT_GT(rc->bras1->rotation(), 30.f);
    for (int i = 0; i < 100; ++i) {
        walk->moveMember(-200.f, rc->bras1.get(), wrist);
        steps(1);
    }
    EXPECT_NEAR(wrist->jointAngle(), 40.f, 4.5f);
}

TEST_F(BodyRig, BalanceWaitsOneSecondThenTurnsTheTrunkUprightAndLeavesAFrozenBodyAlone) {
    auto data = std::make_shared<body::EQUIL_DATA>();
    data->equilForce = 20.f;
    data->applyOnBassin = true;
    data->applyOnCorps = true;  // the pelvis comes first
    auto* balance = root->AddComponent<body::absBalance>();
    balance->rc = rc;
    balance->ED = data;
    rc->bassin->SetTransform(rc->bassin->position(), 20.f);
    engine->runSeconds(0.9f, 0.02f);
    EXPECT_FALSE(balance->balanceReady);
    EXPECT_NEAR(rc->bassin->rotation(), 20.f, 0.01f);
    engine->runSeconds(0.3f, 0.02f);
    EXPECT_TRUE(balance->balanceReady);
    EXPECT_LT(std::fabs(rc->bassin->rotation()), 2.f);

    // (The controller frees its bodies at 1.8 s; this is before.)
    rc->bassin->SetTransform(rc->bassin->position(), 30.f);
    rc->bassin->setFreezeRotation(true);
    steps(10);
    EXPECT_NEAR(rc->bassin->rotation(), 30.f, 0.01f);

    rc->alive = false;
    steps(1);
    EXPECT_FALSE(balance->enabled());
}

TEST_F(BodyRig, FootDriveRunsTimePushPlusOneStepsAfterAQualifyingContact) {
    auto speed = std::make_shared<body::SPEED_DATA>();
    speed->speedWalk = 2.f;
    auto* foot = root->AddComponent<body::absFootMove>();
    foot->rc = rc;
    foot->SD = speed;
    // A new foot drives at once, for 11 steps.
    steps(10);
    EXPECT_TRUE(foot->enabled());
    steps(1);
    EXPECT_FALSE(foot->enabled());

    // A contact with the ground tag from below reports the point and starts a drive.
    eng::GameObject* ground = eng::GameObject::Create("ground");
    ground->setTag("ground");
    std::vector<eng::ContactPoint2D> points(1);
    points[0].point = {0.f, -0.5f};
    points[0].normal = Vec2::up();
    eng::Collision2D c;
    c.gameObject = ground;
    auto fill = [](const eng::Collision2D& col, std::vector<eng::ContactPoint2D>& out) {
        out = *static_cast<const std::vector<eng::ContactPoint2D>*>(col.source());
    };
    c.setSource(&points, fill);
    rc->timeGround = 0;
    foot->OnCollisionEnter2D(c);
    EXPECT_TRUE(foot->enabled());
    EXPECT_EQ(rc->timeGround, body::robotCont::ContactGroundTime);
    EXPECT_EQ(rc->pointGround.y, -0.5f);

    // Stick held right: from rest the pelvis takes 1.45 × speedWalk at once, capped by maxSpeed.
    rc->setDirection({1.f, 0.f});
    steps(1);
    EXPECT_NEAR(rc->bassin->velocity().x, 1.45f * 2.f, 0.3f);
    EXPECT_NEAR(rc->bassin->velocity().y, 5.f, 0.3f);  // the upward term
    steps(20);
    EXPECT_LE(rc->bassin->velocity().x, 10.f + 0.01f);
    EXPECT_FALSE(foot->enabled());

    // A steep surface does not count.
    points[0].normal = Vec2::Rotate(Vec2::up(), 85.f);
    c.setSource(&points, fill);
    foot->OnCollisionEnter2D(c);
    EXPECT_FALSE(foot->enabled());
}

TEST_F(BodyRig, AReleasedStickLocksTheWristsAndKeepsTheShouldersNearWhereTheyStood) {
    auto* aim = root->AddComponent<body::abstHandMove>();
    aim->rc = rc;
    aim->HD = std::make_shared<const body::HAND_MOVE_DATA>();
    aim->hjBras1 = shoulders[0];
    aim->hjBras2 = shoulders[1];
    aim->hjMain1 = wrists[0];
    aim->hjMain2 = wrists[1];
    rc->corps->setFreezeRotation(true);
    rc->bassin->setConstraints(eng::Constraints2D::FreezeAll);
    rc->setDirection({1.f, 0.f});
    engine->runSeconds(0.6f, 0.02f);
    // Aimed: the first arm's down axis points along the stick.
    EXPECT_GT((rc->epaule1->up() * -1.f).x, 0.8f);
    EXPECT_EQ(rc->getDiff1BrasNoLimit(), aim->errBras1);

    rc->setDirection({});
    steps(1);
    const float wrist = wrists[0]->jointAngle();
    EXPECT_NEAR(wrists[0]->limits().min, wrists[0]->limits().max, 1e-4f);
    EXPECT_NEAR(wrists[0]->limits().min, wrist, 1.f);
    EXPECT_NEAR(shoulders[0]->limits().max - shoulders[0]->limits().min, 60.f, 1e-3f);
    EXPECT_NEAR((shoulders[0]->limits().max + shoulders[0]->limits().min) / 2.f, aim->lastBras1Angle, 1e-3f);
}

class PunchRig : public BodyRig {
protected:
    void SetUp() override {
        BodyRig::SetUp();
        punch = root->AddComponent<body::abstPunch>();
        punch->rc = rc;
        punch->PUNCH_DATA = rc->PUNCH_DATA;
    }
    body::abstPunch* punch = nullptr;
};

TEST_F(PunchRig, FollowsTheDefaultTimeline) {
    armed();
    // An event while the controller still allows a punch does nothing.
    rc->onPunch.invoke();
    EXPECT_FALSE(punch->punching);

    rc->corps->setVelocity({1.f, 0.f});
    rc->punch();
    EXPECT_TRUE(punch->punching);
    EXPECT_FALSE(shoulders[0]->enabled());
    EXPECT_TRUE(shoulders[1]->enabled());  // one entry: the first arm
    EXPECT_TRUE(rc->bras1->freezeRotation() && rc->epaule1->freezeRotation());
    steps(1);
    // 15 units/s down the hand, on top of the chest's motion.
    const Vec2 v = rc->bras1->velocity();
    EXPECT_NEAR(v.y, -15.f, 0.5f);
    EXPECT_NEAR(v.x, rc->corps->velocity().x, 0.5f);

    engine->runSeconds(0.16f, 0.02f);  // 0.18 s
    EXPECT_FALSE(punch->punching);
    EXPECT_TRUE(punch->unPunching);
    EXPECT_FALSE(rc->bras1->freezeRotation());
    EXPECT_FALSE(shoulders[0]->enabled());
    engine->runSeconds(0.1f, 0.02f);  // 0.28 s
    EXPECT_FALSE(punch->unPunching);
    EXPECT_TRUE(shoulders[0]->enabled());
    EXPECT_FALSE(rc->canPunch);
    engine->runSeconds(0.74f, 0.02f);  // 1.02 s
    EXPECT_TRUE(rc->canPunch);
}

TEST_F(PunchRig, TheBodiesThePunchFrozeAreFreedEvenWhenTheFighterNowAnswersOthers) {
    armed();
    rc->punch();
    eng::RigidBody2D* struck = rc->bras1.get();
    ASSERT_TRUE(struck->freezeRotation());
    // A fighter may answer another body for its hand at every call (the squid's tentacles).
    rc->bras1 = makeBody("otherHand", {0.f, 0.2f});
    engine->runSeconds(0.2f, 0.02f);
    EXPECT_FALSE(punch->punching);
    EXPECT_FALSE(struck->freezeRotation());
    EXPECT_FALSE(rc->epaule1->freezeRotation());
}

TEST_F(PunchRig, AnArmStillStrikingCancelsThePunchWithoutFreezingTheOtherArm) {
    punch->partPunch = {body::PunchHand::hand1, body::PunchHand::hand2};
    armed();
    shoulders[1]->setEnabled(false);  // the second arm's stroke still runs
    rc->punch();
    EXPECT_TRUE(shoulders[0]->enabled());
    EXPECT_FALSE(rc->bras1->freezeRotation());
    EXPECT_FALSE(rc->epaule1->freezeRotation());
    EXPECT_FALSE(punch->punching);
    engine->runSeconds(0.3f, 0.02f);
    EXPECT_FALSE(punch->unPunching);  // no timers were started
}

TEST_F(BodyRig, AChainPushGivesLaterBodiesLessPushAndFasterTurns) {
    auto* chain = root->AddComponent<body::abstForce>();
    chain->rc = rc;
    chain->force = 10.f;
    chain->setRot = true;
    chain->speedRot = 1.f;
    chain->ratioPerPart = 1.f;
    // Two loose bodies, turned the same way from the stick; the list of senses is left short.
    eng::RigidBody2D* first = makeBody("a", {5.f, 0.f});
    eng::RigidBody2D* second = makeBody("b", {8.f, 0.f});
    chain->rb = {first, second};
    rc->setDirection({1.f, 0.f});
    steps(1);
    EXPECT_NEAR(second->velocity().x, first->velocity().x / 2.f, 1e-3f);
    // Both start upright, 90 degrees off the stick; the second follows the first's up axis (0
    // off), so it does not turn while the first does.
    EXPECT_LT(first->angularVelocity(), -1.f);
    EXPECT_NEAR(second->angularVelocity(), 0.f, 1e-3f);
}

TEST_F(BodyRig, AMovementAssistPushesOnlyWithTheStickHeldAndAWholePart) {
    eng::GameObject* piece = &rc->corps->gameObject();
    auto* part = piece->AddComponent<body::partRobot>();
    part->rc = rc;
    auto* help = piece->AddComponent<body::applyForceHelp>();
    help->rc = rc;
    help->pr = part;
    help->force = 50.f;
    rc->corps->setFreezeRotation(true);
    part->blocActive = 3;
    rc->setDirection({0.05f, 0.05f});  // |d|² = 0.005
    help->applyHelp();
    steps(1);
    EXPECT_NEAR(rc->corps->velocity().x, 0.f, 1e-4f);
    rc->setDirection({1.f, 0.f});
    part->blocActive = 0;
    help->applyHelp();
    steps(1);
    EXPECT_NEAR(rc->corps->velocity().x, 0.f, 1e-4f);
    part->blocActive = 1;
    help->applyHelp();
    steps(1);
    EXPECT_GT(rc->corps->velocity().x, 0.f);
}

}  // namespace
