// The elephant on a manual clock: its answers to the contract, the water jet charged by a held-down
// stick, the charge indicator, the trunk strike and the dash once the trunk is lost, the facing
// of its eye, neck and tusk, its cool-down cues and its death.
#include <string>
#include <vector>

#include "body/abstractLife.h"
#include "body/grabAbility.h"
#include "body/partRobot.h"
#include "characters/ElephantFixture.h"
#include "core/NotImplementedError.h"
#include "engine/core/Log.h"
#include "engine/physics/FixedJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace elephanttest {
namespace {

using characters::elephantCont;

// Drives elephants through spawning, punching, jetting, dashing and dying, and reads their public
// state between counted physics steps. The helpers reduce the body to what can be asserted:
// whether belly, pelvis, head and tusk are locked or loose, the total momentum, and a trunk broken
// down to its last block. Timing carries most of the checks: charge, strike and re-arm are told
// apart by how much time has run, so an added wait shifts the checks after it. Tests that steer
// ground contact themselves spawn the elephant without ground.
bool frozen(eng::RigidBody2D* rb) { return rb->constraints() == eng::Constraints2D::FreezeRotation; }

// True only when the four bodies hold exactly the rotation lock. It is not the opposite of
// bodyFree: with some bodies locked and others loose, both answer false.
bool bodyFrozen(elephantCont* e) {
    return frozen(e->rbVentre.get()) && frozen(e->rbBassin.get()) && frozen(e->rbHead.get()) && frozen(e->rbDefence.get());
}

bool bodyFree(elephantCont* e) {
    for (eng::RigidBody2D* rb : {e->rbVentre.get(), e->rbBassin.get(), e->rbHead.get(), e->rbDefence.get()})
        if (rb->constraints() != eng::Constraints2D::None) return false;
    return true;
}

// The elephant's linear momentum (its dynamic bodies).
eng::Vec2 momentum(elephantCont* e) {
    // Forces between jointed bodies cancel in this sum, so without gravity or contacts a change in
    // it measures the outside push alone.
    eng::Vec2 p{};
    for (eng::RigidBody2D* rb : e->gameObject().GetComponentsInChildren<eng::RigidBody2D>(true))
        if (rb->isDynamic()) p += rb->velocity() * rb->mass();
    return p;
}

// Breaks blocks of the trunk's root segment until at most one is left.
void loseTrunk(body::partRobot* trunk) {
    // The live count is read again before each break because one break can take further blocks
    // with it. The index bound ends the loop even if the count never falls to one.
    for (size_t i = 0; i < trunk->bloc.size() && trunk->liveBlockCount() > 1; ++i)
        if (body::parts* b = trunk->bloc[i].get(); b && !b->isGone()) b->destroyPart({}, nullptr);
}

TEST_F(ElephantTest, TheContractIsAnsweredWithTheElephantsBodies) {
    auto* e = spawn();
    ASSERT_EQ(e->Trunk.size(), 3u);
    ASSERT_EQ(e->rbLegFront.size(), 6u);
    ASSERT_EQ(e->rbLegBack.size(), 6u);
    EXPECT_EQ(e->getHead(), e->rbHead.get());
    EXPECT_EQ(e->getBassin(), e->rbBassin.get());
    EXPECT_EQ(e->getVentre(), e->rbVentre.get());
    EXPECT_EQ(e->getCorps(), e->rbVentre.get());
    // The trunk serves as both hands, so the two getters answer with its last segment.
    EXPECT_EQ(e->getMain1(), e->Trunk[2].get());
    EXPECT_EQ(e->getMain2(), e->Trunk[2].get());
    EXPECT_EQ(e->getFoot1(), e->rbLegBack[2].get());
    EXPECT_EQ(e->getFoot2(), e->rbLegBack[5].get());
    EXPECT_EQ(e->getEpaule1(), e->rbLegFront[2].get());
    EXPECT_EQ(e->getEpaule2(), e->rbLegFront[5].get());
    EXPECT_EQ(e->getLeg1(), e->rbLegBack[1].get());
    EXPECT_EQ(e->getLeg2(), e->rbLegBack[3].get());
    ASSERT_NE(e->getGrab(0), nullptr);
    EXPECT_EQ(e->getGrab(1), e->getGrab(0));
    EXPECT_EQ(e->getHandPart(1), e->handPart.get());
    EXPECT_EQ(e->getNumFinger1(), 3);
    EXPECT_EQ(e->getNumFinger2(), 0);
    EXPECT_FLOAT_EQ(e->getHandOffset(), 0.4f);
    e->angleHead = 10.f;
    EXPECT_FLOAT_EQ(e->getDiff1BrasNoLimit(), 2.f);
    EXPECT_FALSE(e->hand2_CanHaveWeapon());
    EXPECT_THROW(e->setDiff1BrasNoLimit(1.f), core::NotImplementedError);
    EXPECT_THROW(e->setDiff2BrasNoLimit(1.f), core::NotImplementedError);
    // Ground contact is a counter read as a yes or no: 0 means none, and a reported contact fills
    // it to 50.
    e->setGroundTime(0);
    EXPECT_FALSE(e->getGroundTime());
    e->setGroundColl({3.f, 4.f});
    EXPECT_EQ(e->timeGround, 50);
    EXPECT_TRUE(e->getGroundTime());
}

TEST_F(ElephantTest, ATemplateShortOfTrunkOrLegBodiesIsReportedAndAnswersNone) {
    std::vector<std::string> errors;
    engine->logger().setSink([&errors](eng::LogLevel level, const std::string& line) {
        if (level == eng::LogLevel::Error) errors.push_back(line);
    });
    auto* e = static_cast<elephantCont*>(spawnCreature([] {
        eng::GameObject* root = content::buildElephant();
        auto* cont = root->GetComponent<elephantCont>();
        // The lists are cut inside the factory, before the fixture gets the object back. Two trunk
        // segments leave no index 2 for the hand, and five front leg bodies leave no index 5 for
        // the second shoulder.
        cont->Trunk.pop_back();
        cont->rbLegFront.resize(5);
        return root;
    }));
    // The sink holds a reference to the local vector, so it must be replaced before the test
    // returns.
    engine->logger().setSink({});
    // One error for the trunk and one for the front legs, in that order; the untouched back legs
    // add none.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("trunk has 2 segments"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("leg pair has 5 bodies"), std::string::npos) << errors[1];
    EXPECT_EQ(e->getMain1(), nullptr);
    EXPECT_EQ(e->getEpaule2(), nullptr);
    releaseMap();
    seconds(2.5f);
    // Punching with the hand body absent must not bring the elephant down, and 1.2 s outlasts the
    // re-arm.
    e->punch();
    seconds(1.2f);
    EXPECT_TRUE(e->isAlive());
}

TEST_F(ElephantTest, AStickHeldDownChargesTheJetWhichLiftsUntilTheStickRises) {
    // With gravity off, the lift is the only vertical push left to measure.
    eng::Physics2D::setGravity({0.f, 0.f});
    auto* e = ready(false);
    // There is no ground in this test, so a large contact count stands in for it throughout.
    e->setGroundTime(100000);
    // At the boundary the stick does not count as down.
    e->setDirection({0.f, -0.8f});
    // 60 steps are more than the 51 a full charge takes, so a charge still at zero shows that -0.8
    // itself is excluded.
    steps(60);
    EXPECT_EQ(e->waterCharge, 0.f);

    e->setDirection({0.f, -0.9f});
    for (int i = 1; i <= 50; ++i) {
        steps(1);
        ASSERT_FALSE(e->jetActive()) << "step " << i;
    }
    // Taken before the 51st step, so the first difference in the loop below covers the step in
    // which the jet starts.
    eng::Vec2 before = momentum(e);
    steps(1);
    ASSERT_TRUE(e->jetActive()) << "the jet starts on the 51st step";
    // Belly twice, pelvis once: 600 N a step of 0.02 s.
    for (int i = 0; i < 3; ++i) {
        const eng::Vec2 now = momentum(e);
        // 600 N over 0.02 s adds 12 units of momentum a step; the tolerance of 0.6 is 5 percent of
        // that.
        EXPECT_NEAR(now.y - before.y, 12.f, 0.6f) << "lift step " << i;
        EXPECT_NEAR(now.x - before.x, 0.f, 0.6f);
        before = now;
        steps(1);
    }

    e->setDirection({0.f, -0.5f});
    steps(1);
    EXPECT_FALSE(e->jetActive());
    EXPECT_EQ(e->waterCharge, 0.f) << "the charge empties at once";
}

TEST_F(ElephantTest, TheIndicatorShowsAfterTenToFifteenSecondsAndATrunkPunchSpendsItOnTheJet) {
    auto* e = ready();
    // ready() has already run 2.2 s, so this check falls at 9.9 s and the next one at 15.3 s, just
    // outside the two ends of the window.
    seconds(7.7f);
    EXPECT_FALSE(e->indicatorShown()) << "not before 10 s";
    seconds(5.4f);
    ASSERT_TRUE(e->indicatorShown()) << "by 15 s";

    e->setDirection({1.f, 0.f});
    e->punch();
    EXPECT_TRUE(e->jetActive()) << "the punch fires the jet";
    EXPECT_FALSE(e->indicatorShown());
    EXPECT_EQ(e->waterCharge, 0.f);
    e->setDirection({});
    seconds(1.3f);
    EXPECT_FALSE(e->jetActive()) << "a jet no stick keeps going switches itself off";
    // Together with the 1.3 s above this makes 9.8 s since the punch; the next wait brings it to
    // 15.2 s.
    seconds(8.5f);
    EXPECT_FALSE(e->indicatorShown());
    seconds(5.4f);
    EXPECT_TRUE(e->indicatorShown()) << "shown again 10 to 15 s after the punch";

    // While the trunk holds something the indicator waits and tries again later.
    e->setIndicator(false);
    e->getGrab(0)->grabbed = true;
    // Called directly rather than waited for, so the refusal is seen at once, along with the new
    // attempt it schedules.
    e->chargeReady();
    EXPECT_FALSE(e->indicatorShown());
    EXPECT_TRUE(e->IsInvoking("chargeReady"));
    e->getGrab(0)->grabbed = false;
    // Just over the longest delay of 15 s, so the rescheduled attempt has come due whichever delay
    // was drawn.
    seconds(15.1f);
    EXPECT_TRUE(e->indicatorShown());
}

TEST_F(ElephantTest, WithTheTrunkLostAPunchDashesTheBodyAndASecondDashNeedsTheGround) {
    // In the air, so only the test gives it ground contact.
    auto* e = ready(false);
    settle();
    loseTrunk(e->prTrunk.get());
    ASSERT_LE(e->prTrunk->liveBlockCount(), 1);
    EXPECT_FALSE(e->hand1_CanHaveWeapon());
    // Plenty of ground contact, so the lost trunk is the only reason left for the charge to stay
    // at zero.
    e->setGroundTime(1000);
    e->setDirection({0.f, -1.f});
    steps(60);
    EXPECT_EQ(e->waterCharge, 0.f) << "no charge without the trunk";
    EXPECT_FALSE(e->jetActive());

    e->setDirection({});
    e->setGroundTime(5);
    e->punch();
    EXPECT_TRUE(e->dash);
    EXPECT_TRUE(e->prHead->invincible);
    // The dash spends the ground contact, which is why the second punch below cannot dash.
    EXPECT_EQ(e->timeGround, 0);
    EXPECT_TRUE(bodyFrozen(e));
    // No step has run since the punch, so the belly still has the heading the dash was aimed
    // along.
    const eng::Vec2 along = e->rbVentre->up() * e->speedDash2;
    EXPECT_FLOAT_EQ(e->dirPunch.x, along.x);
    EXPECT_FLOAT_EQ(e->dirPunch.y, along.y);
    seconds(0.4f);
    EXPECT_EQ(e->spDefence->color(), elephantCont::TuskWaiting) << "the tusk greys after a dash";
    // 0.4 s and 0.7 s put this 1.1 s after the punch, past the re-arm that ends the dash.
    seconds(0.7f);
    EXPECT_TRUE(e->isPunchActivable());
    EXPECT_FALSE(e->prHead->invincible);
    EXPECT_TRUE(bodyFree(e));
    EXPECT_EQ(e->spDefence->color(), eng::Color::white());

    // No ground contact since: the punch is no dash, yet what it froze is freed at the re-arm.
    e->punch();
    EXPECT_FALSE(e->dash);
    EXPECT_FALSE(e->prHead->invincible);
    EXPECT_TRUE(bodyFrozen(e));
    seconds(1.05f);
    EXPECT_TRUE(bodyFree(e));

    // The death cancels the re-arm, so it frees them too.
    e->punch();
    ASSERT_TRUE(bodyFrozen(e));
    // Called with no step since the punch, so the re-arm is still pending and only the death can
    // have freed the bodies.
    e->destroyBot();
    EXPECT_FALSE(e->isAlive());
    EXPECT_TRUE(bodyFree(e));
}

TEST_F(ElephantTest, ATrunkPunchGreysTheFingersUntilTheReArm) {
    auto* e = ready();
    settle();
    body::grabAbility* g = e->getGrab(0);
    e->setDirection({1.f, 0.f});
    e->punch();
    EXPECT_FALSE(e->dash);
    EXPECT_TRUE(frozen(e->trunkTip()));
    seconds(0.3f);
    EXPECT_FALSE(frozen(e->trunkTip())) << "freed at the end of the strike";
    seconds(0.1f);
    EXPECT_EQ(g->colFinger, (eng::Color32{130, 130, 130, 255}));
    // The waits add up to 1.05 s after the punch: the tip is loose by 0.3 s, the fingers are grey
    // at 0.4 s and white again here.
    seconds(0.65f);
    EXPECT_EQ(g->colFinger, (eng::Color32{255, 255, 255, 255}));
}

TEST_F(ElephantTest, TheEyeNeckAndTuskFaceTheSideTheElephantStartsToward) {
    // A starting place and the values expected there; memo is the direction getDirPower should
    // answer.
    struct Case {
        eng::Vec2 at;
        bool right;
        eng::Vec2 eye;
        float neckX;
        eng::Vec2 tuskAnchor;
        eng::Vec2 memo;
    };
    // The two rows mirror each other: eye and neck change sign in x, while the tusk's anchor
    // changes sign in y, the axis its sprite is flipped on.
    for (const Case c : {Case{{-7.f, 4.9f}, true, {-0.05f, 0.11f}, -0.38f, {-1.11f, 1.53f}, {1.f, 0.f}},
                         Case{{7.f, 4.9f}, false, {0.05f, 0.11f}, 0.38f, {-1.11f, -1.53f}, {-1.f, 0.f}}}) {
        SCOPED_TRACE(c.right ? "left of the centre" : "right of the centre");
        auto* e = spawn(c.at);
        seconds(0.04f);
        EXPECT_EQ(e->spEye->flipX(), !c.right);
        EXPECT_FLOAT_EQ(e->spEye->transform().localPosition().x, c.eye.x);
        EXPECT_FLOAT_EQ(e->spEye->transform().localPosition().y, c.eye.y);
        EXPECT_FLOAT_EQ(e->hjNeck->connectedAnchor().x, c.neckX);
        EXPECT_FLOAT_EQ(e->hjNeck->connectedAnchor().y, 0.8f) << "the neck's place along the belly is kept";
        EXPECT_FLOAT_EQ(e->hjDefence->anchor().x, c.tuskAnchor.x);
        EXPECT_FLOAT_EQ(e->hjDefence->anchor().y, c.tuskAnchor.y);
        EXPECT_EQ(e->spDefence->flipY(), !c.right);
        const std::vector<eng::Vec2>& outline = e->pcDef->points();
        ASSERT_EQ(outline.size(), e->defPoint.size());
        for (size_t i = 0; i < outline.size(); ++i) {
            EXPECT_FLOAT_EQ(outline[i].x, e->defPoint[i].x);
            // The collider outline has to follow the flipped sprite, so facing left negates the y
            // of each stored point and keeps its x.
            EXPECT_FLOAT_EQ(outline[i].y, c.right ? e->defPoint[i].y : -e->defPoint[i].y);
        }
        EXPECT_EQ(e->getDirPower(), c.memo);
        // Facing left, up().x near -1 times -1 gives about 1, so one bound serves both sides; 0.9
        // allows a tilt of about 25 degrees.
        EXPECT_GT(e->rbVentre->up().x * c.memo.x, 0.9f) << "the belly points the way the elephant faces";
    }
}

TEST_F(ElephantTest, DestroyBotKillsOnceUnlessTheMatchIsOver) {
    auto* e = ready();
    gm->endGame = true;
    e->destroyBot();
    EXPECT_TRUE(e->isAlive());
    gm->endGame = false;
    e->destroyBot();
    EXPECT_FALSE(e->isAlive());
    EXPECT_FALSE(e->spEye->enabled());
    // The elephant was the only fighter listed, so its removal leaves the list empty.
    EXPECT_TRUE(gm->robotInMatch.empty());
    // A repeated call on a dead elephant must be harmless.
    e->destroyBot();
    EXPECT_FALSE(e->isAlive());
}

TEST_F(ElephantTest, LosingTheHeadKillsTheElephant) {
    auto* e = ready();
    settle();
    // Blocks that went along with an earlier one are skipped by the isGone test, so none is
    // destroyed twice.
    for (size_t i = 0; i < e->prHead->bloc.size(); ++i)
        if (body::parts* b = e->prHead->bloc[i].get(); b && !b->isGone()) b->destroyPart({}, nullptr);
    EXPECT_FALSE(e->isAlive());
}

}  // namespace
}  // namespace elephanttest
