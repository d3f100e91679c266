// The starfish on a manual clock without gravity: its answers to the contract, the choice of its
// main tentacle, the small-head gate, the punch's thrust, the ground push, the eye following the
// stick and its death with the tentacles coming loose.
#include <cmath>
#include <memory>
#include <string>

#include "body/grabAbility.h"
#include "characters/StarfishFixture.h"
#include "content/starfish/StarfishColorSets.h"
#include "core/NotImplementedError.h"
#include "engine/math/Mathf.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/SpriteRenderer.h"

namespace starfishtest {
namespace {

using characters::starCont;

TEST_F(StarfishTest, TheContractIsAnsweredWithTheStarfishsBodies) {
    auto* s = spawn();
    // The template's tentacle lists are whole and of one length.
    ASSERT_GE(s->tentacleCount(), 1);
    // One tentacle number indexes all these lists in the tests below, so a shorter list would be
    // read past its end.
    for (size_t n : {s->bigTent.size(), s->midTent.size(), s->smallTent.size(), s->hjbigTent.size(), s->hjmidTent.size(),
                     s->hjsmallTent.size(), s->grabs.size(), s->smallTentParts.size()})
        EXPECT_EQ(n, static_cast<size_t>(s->tentacleCount()));
    for (eng::RigidBody2D* b : {s->getHead(), s->getCorps(), s->getVentre(), s->getBassin(), s->getEpaule1(), s->getEpaule2()})
        EXPECT_EQ(b, s->headEye.get());
    // The getters may answer with another tentacle on the next call, so membership in the right
    // list is checked over ten rounds.
    for (int k = 0; k < 10; ++k) {
        auto in = [](const auto& set, eng::RigidBody2D* b) {
            for (const auto& r : set)
                if (r.get() == b) return true;
            return false;
        };
        EXPECT_TRUE(in(s->bigTent, s->getMain2()));
        EXPECT_TRUE(in(s->midTent, s->getLeg1()));
        EXPECT_TRUE(in(s->midTent, s->getLeg2()));
        EXPECT_TRUE(in(s->smallTent, s->getFoot1()));
        EXPECT_TRUE(in(s->smallTent, s->getFoot2()));
    }
    EXPECT_EQ(s->getNumFinger1(), 3);
    EXPECT_EQ(s->getNumFinger2(), 0);
    s->angleHead = 45.f;
    EXPECT_FLOAT_EQ(s->getDiff1BrasNoLimit(), 9.f) << "the grab strength is the angle off the stick times 0.2";
    EXPECT_FLOAT_EQ(s->getHandOffset(), s->handDist);
    EXPECT_EQ(s->getHandPart(0), nullptr);
    EXPECT_TRUE(s->hand1_CanHaveWeapon());
    EXPECT_FALSE(s->hand2_CanHaveWeapon());
    EXPECT_THROW(s->setDiff1BrasNoLimit(1.f), core::NotImplementedError);
    EXPECT_THROW(s->getGroundTime(), core::NotImplementedError);
    EXPECT_THROW(s->setGroundTime(3), core::NotImplementedError);
    // Unlike the ground accessors just above, this one is answered: it stores the point and sets
    // the counter to its full number of steps.
    s->setGroundColl({2.f, 3.f});
    EXPECT_EQ(s->timeGround, starCont::GroundSteps);
    EXPECT_EQ(s->groundPoint, (eng::Vec2{2.f, 3.f}));
    // A lost piece weakens the punch, its thrust never below nothing.
    s->forcePunchHead = 100.f;
    // Each loss multiplies this by 0.96, so 1 becomes 0.96 and then 0.9216. The thrust, in
    // contrast, has to reach exactly 0 from 100 within the same two losses.
    s->forcePunch = 1.f;
    s->reduceSpeed();
    s->reduceSpeed();
    EXPECT_FLOAT_EQ(s->forcePunchHead, 0.f);
    EXPECT_FLOAT_EQ(s->forcePunch, 0.96f * 0.96f);
    EXPECT_GE(content::starfishColorSets().size(), 12u);
}

TEST_F(StarfishTest, TheMainTentacleIsTheLowestAngleOverBlocksWithTheGrabbingRules) {
    auto* s = spawn();
    const int n = s->tentacleCount();
    // The case table relies on five tentacles: the numbers 0 to 4 name a tip, which leaves 5 free
    // to mean every tip.
    ASSERT_EQ(n, 5);
    // Between tips 0 and 1, a little nearer tip 0.
    const eng::Vec2 a = reach(s, 0).normalized(), b = reach(s, 1).normalized();
    // The sum of two unit vectors halves the angle between them, so neither tip is nearer and the
    // tie has to be settled by order.
    const eng::Vec2 between = (a + b).normalized();
    // The heavier weight tilts the sum toward tip 0. With tips 72 degrees apart, the aim would lie
    // about 32 degrees from tip 0 and 40 from tip 1.
    const eng::Vec2 nearA = (a * 1.2f + b).normalized();
    // Tip 0 a little toward tip 1, so tip 1 is the nearer of the two tips beside it.
    const eng::Vec2 past0 = eng::Vec2::Rotate(a, 5.f);
    struct Case {
        const char* name;
        eng::Vec2 aim;
        int blocks0, blocks1;
        int grabbing;  // -1 none, 5 every tip
        bool started;
        int skipGrabbing;
        int expected;
    };
    // The block counts are those of tips 0 and 1; the other tips get nine. The same aim, nearer to
    // tip 0, gives 0 when both have nine blocks and 1 when tip 0 is down to a single block. The
    // aims are worked out once, which holds because no step runs in the loop and the pose stays
    // the same.
    const Case cases[] = {
        {"straight at a tip", reach(s, 2), 9, 9, -1, true, 0, 2},
        {"the nearer of two", nearA, 9, 9, -1, true, 0, 0},
        {"a tie goes to the first", between, 9, 9, -1, true, 0, 0},
        {"few blocks weigh the angle up", nearA, 1, 9, -1, true, 0, 1},
        {"a grabbing tip at once", reach(s, 0), 9, 9, 3, true, 0, 3},
        {"a grabbing tip passed over", past0, 9, 9, 0, true, 1, 1},
        {"every tip grabbing, passed over", reach(s, 0), 9, 9, 5, true, 1, -1},
        {"an empty tip never once started", past0, 0, 9, -1, true, 0, 1},
        {"an empty tip before the start", reach(s, 0), 0, 9, -1, false, 0, 0},
        {"no stick remembered: the first", {}, 9, 9, -1, true, 0, 0},
    };
    // Each round rewrites the aim, the started flag, the block counts and the grabs, so no case
    // depends on the one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s->dirMemo = c.aim;
        s->readyToFight = c.started;
        for (int i = 0; i < n; ++i) {
            s->smallTentParts[static_cast<size_t>(i)]->blocActive = i == 0 ? c.blocks0 : i == 1 ? c.blocks1 : 9;
            s->grabs[static_cast<size_t>(i)]->grabbed = c.grabbing == 5 || c.grabbing == i;
        }
        // With 0 passed, a grabbing tip wins outright, even over one aimed at directly: tip 3 is
        // chosen with the aim on tip 0. With 1 passed, grabbing tips are left out, and -1 comes
        // back when none remains.
        EXPECT_EQ(s->getMainTent(c.skipGrabbing), c.expected);
    }
    // With every tip holding something the hand stays the stored main tentacle.
    for (auto& g : s->grabs) g->grabbed = true;
    s->mainTent = 3;
    EXPECT_EQ(s->getMain1(), s->smallTent[3].get());
    EXPECT_EQ(s->getGrab(0), s->grabs[3].get());
    EXPECT_EQ(s->getGrab(1), s->grabs[3].get());
    // -1 stands for no tentacle and must not be used as an index, so the hand falls back to the
    // first.
    s->mainTent = -1;
    EXPECT_EQ(s->getMain1(), s->smallTent[0].get()) << "and the first when none is stored";
    // A hand that holds a weapon leaves the next pick-up to another tentacle.
    for (auto& g : s->grabs) g->grabbed = false;
    s->dirMemo = reach(s, 4);
    s->grabs[4]->grabbed = true;
    // The aim is straight at tip 4, which would win if it were free.
    EXPECT_NE(s->getMain1(), s->smallTent[4].get());
}

// A starfish of the slot size given, released and out of its start pose, all at rest.
class StarfishSized : public StarfishTest {
protected:
    // Built by hand because the size has to go in with the match data, before the release. The
    // velocities are cleared at the end, so whatever the 2.2 s of start-up left behind does not
    // enter the measurements.
    starCont* sized(float size) {
        eng::GameObject* go = eng::Instantiate([] { return content::buildStarfish(); }, {0.f, 5.f}, 0.f);
        go->setLayer(kTeamLayer);
        auto* s = go->GetComponent<starCont>();
        s->initClass(std::make_shared<core::MECHA_DATA_CLASS>(core::MechaControl::player, 0, 11, 0, 1, 1, 1, size, 1));
        s->setCoeff(1.f);
        s->setHuman(true);
        go->GetComponent<characters::starLife>()->setRobotColor(0);
        releaseMap();
        seconds(2.2f);
        setVelocity(s, {});
        return s;
    }
};

TEST_F(StarfishSized, AHeadOf047OrLessNeitherTurnsTowardTheStickNorWhips) {
    // The two sizes stand on either side of the gate. The comparison includes the limit itself, so
    // a head of exactly 0.47 is still held back while 0.48 is not.
    for (const float size : {0.47f, 0.48f}) {
        SCOPED_TRACE(size);
        const bool gated = size <= starCont::SmallHead;
        auto* s = sized(size);
        // The stick across the main arm: the steering torque turns the middle.
        s->forceHead = 0.f;
        // A quarter turn away from the main arm leaves a wide angle to correct, so a working
        // torque shows clearly within one step.
        const eng::Vec2 across = eng::Vec2::Rotate(reach(s, s->mainTent).normalized(), 90.f);
        s->setDirection(across);
        steps(1);
        EXPECT_FLOAT_EQ(s->sizeHead, size);
        const float turn = std::fabs(s->headEye->angularVelocity());
        if (gated) EXPECT_LT(turn, 5.f) << "no steering torque";
        else EXPECT_GT(turn, 20.f) << "the steering torque turns the middle";
        // The whip, the stick released and no thrust.
        s->setDirection({});
        // Brings the bodies back to rest, or the turning from the first half would count as whip.
        // The remembered direction is written after the stick is released, so the release cannot
        // overwrite it.
        setVelocity(s, {});
        s->forcePunchHead = 0.f;
        s->dirMemo = across;
        s->punch();
        steps(1);
        // Takes the fastest middle segment, whichever way it turns, since arms on opposite sides
        // of the direction may swing opposite ways.
        float spin = 0.f;
        for (auto& m : s->midTent) spin = std::max(spin, std::fabs(m->angularVelocity()));
        if (gated) EXPECT_LT(spin, 1.f) << "no whip";
        else EXPECT_GT(spin, 20.f) << "the whip swings the arms";
        // The step after the destruction lets it take effect, so the next size does not share the
        // world with this starfish.
        eng::Destroy(&s->gameObject());
        steps(1);
    }
}

TEST_F(StarfishSized, TheWhipSwingsTheArmsTowardTheLastDirectionHeld) {
    auto* s = sized(1.f);
    // Both forces are zeroed and the stick is released, which leaves the whip to move the arms.
    s->forceHead = 0.f;
    s->forcePunchHead = 0.f;
    s->setDirection({});
    // Held across the main arm, so every arm stands off it by a good angle either way.
    s->dirMemo = eng::Vec2::Rotate(reach(s, s->mainTent).normalized(), 90.f);
    // Adds up how far each tip stands from the held direction, ignoring the side. Arms sweeping
    // toward it lower the sum and arms sweeping away raise it, so the sign of the whip shows in
    // one number.
    auto offDirection = [&] {
        float sum = 0.f;
        for (int i = 0; i < s->tentacleCount(); ++i)
            sum += std::fabs(eng::Mathf::SignedAngle(s->dirMemo, reach(s, i)));
        return sum;
    };
    const float before = offDirection();
    s->punch();
    steps(6);
    // The margin of 20 degrees is shared by all the tips: with five of them it is 4 degrees each
    // on average.
    EXPECT_LT(offDirection(), before - 20.f) << "the arms sweep toward the direction held, not away from it";
}

TEST_F(StarfishTest, ThePunchThrustsOncePerTentacleOnlyWhenSlowOrOffCourseNeverWhileTheBeamFires) {
    auto* s = ready();
    // Drag would eat into the momentum, and the fast cases would then show a loss that has nothing
    // to do with the punch.
    for (eng::RigidBody2D* b : life(s).getAllRb()) b->setDrag(0.f);
    const eng::Vec2 aim{1.f, 0.f};
    // The impulse of one thrust: the force over one step of a fiftieth of a second. Dividing the
    // momentum gained by it gives the number of thrusts.
    const float thrust = s->forcePunchHead * (1.f / 50.f);
    struct Case {
        const char* name;
        eng::Vec2 velocity;
        bool beam;
        float thrusts;
    };
    const float n = static_cast<float>(s->tentacleCount());
    // (20, 2) is under 6 degrees off the aim and gets no thrust; (10, 15) is about 56 degrees off
    // and gets one per tentacle despite its speed. The beam case comes last because the beam stays
    // lit for 77 steps, longer than the wait between cases.
    for (const Case c : {Case{"slow", {1.f, 0.f}, false, n}, Case{"fast on course", {20.f, 2.f}, false, 0.f},
                         Case{"fast, off course", {10.f, 15.f}, false, n}, Case{"slow, the beam firing", {}, true, 0.f}}) {
        SCOPED_TRACE(c.name);
        // Lets the cooldown of the previous case run out; the assertion below confirms that it
        // has.
        seconds(0.7f);
        ASSERT_TRUE(s->isPunchActivable());
        s->dirMemo = aim;
        setVelocity(s, c.velocity);
        // Written after the wait, so a beam that armed itself in the meantime cannot turn this
        // into a beam case.
        life(s).canShootlaser = c.beam;
        // Read after the velocities are set and compared after a single step. Forces between the
        // starfish's own bodies cancel out in the total, so what remains is the push from outside.
        const eng::Vec2 before = momentum(s);
        s->punch();
        ASSERT_EQ(life(s).laserOn, c.beam);
        steps(1);
        const float along = eng::Vec2::Dot(momentum(s) - before, aim);
        EXPECT_NEAR(along / thrust, c.thrusts, 0.05f);
    }
}

TEST_F(StarfishTest, AGroundContactPushesTheMiddleUpForTheNext39Steps) {
    auto* s = ready();
    setVelocity(s, {});
    for (eng::RigidBody2D* b : life(s).getAllRb()) b->setDrag(0.f);
    const float push = s->forceGround * (1.f / 50.f);
    ASSERT_GT(push, 0.f);
    s->setGroundColl({});
    int pushed = 0;
    // 60 steps outlast the 39 expected, so a push that went on too long would be counted too. The
    // momentum is read anew for each step, and a gain above half a push counts as one.
    for (int k = 0; k < 60; ++k) {
        const float before = momentum(s).y;
        steps(1);
        if (momentum(s).y - before > push * 0.5f) ++pushed;
    }
    EXPECT_EQ(pushed, starCont::GroundSteps - starCont::FirmGround - 1);
}

TEST_F(StarfishTest, TheEyeLooksTowardTheStick) {
    auto* s = ready();
    // Starts the head from a known angle, because the eye's local positions are given in the
    // head's frame.
    s->headEye->setRotation(0.f);
    s->setDirection({1.f, 0.f});
    steps(20);
    const eng::Vec2 pupil = s->spEye[0]->transform().localPosition();
    const eng::Vec2 ball = s->spEye[1]->transform().localPosition();
    // The head turns while steering: the look is in its frame, toward the stick in the world.
    const eng::Vec2 lookedAt = s->spEye[0]->transform().position() - s->headEye->position();
    // A dot product above 0.9 allows about 26 degrees between the look and the stick, which leaves
    // room for the head's own turning.
    EXPECT_GT(eng::Vec2::Dot(lookedAt.normalized(), {1.f, 0.f}), 0.9f);
    EXPECT_NEAR(pupil.magnitude(), s->distEye, 0.05f);
    // The ball moves half as far as the pupil, in the head's frame.
    EXPECT_NEAR(ball.magnitude(), s->distEye / 2.f, 0.05f);
}

TEST_F(StarfishTest, TheSixthHeadBlockLeftKillsAndLoosensTheTentacles) {
    auto* s = ready();
    settle();
    body::partRobot* head = s->headPr.get();
    ASSERT_EQ(head->blocActive, 9);
    // The bottom row's blocks hold no others up.
    breakBlock(head, 6);
    breakBlock(head, 7);
    EXPECT_TRUE(s->isAlive()) << "seven blocks left";
    for (auto& j : s->hjbigTent) EXPECT_TRUE(j->enabled());
    breakBlock(head, 8);
    // Exactly six shows that the three blocks broken were the sole losses, so the death belongs to
    // the step from seven to six.
    EXPECT_EQ(head->blocActive, 6);
    EXPECT_FALSE(s->isAlive());
    EXPECT_FALSE(s->enabled());
    // The dead starfish has also left the match's list, and its grabs are switched off along with
    // the joints.
    EXPECT_TRUE(gm->robotInMatch.empty());
    for (auto& j : s->hjbigTent) EXPECT_FALSE(j->enabled()) << "the tentacles come loose";
    for (auto& g : s->grabs) EXPECT_FALSE(g->active);
    EXPECT_FALSE(s->spEye[2]->enabled()) << "the eye's glint goes";
}

TEST_F(StarfishTest, OnceTheMatchIsOverTheHeadLossOnlyLoosensTheTentacles) {
    auto* s = ready();
    settle();
    gm->endGame = true;
    // Four blocks broken out of nine leave five at most, below the six that kill during a match.
    // The joints and grabs go as before, but the starfish stays alive, enabled and in the match's
    // list.
    for (int b : {0, 1, 2, 3}) breakBlock(s->headPr.get(), b);
    EXPECT_TRUE(s->isAlive());
    EXPECT_TRUE(s->enabled());
    EXPECT_EQ(gm->robotInMatch.size(), 1u);
    for (auto& j : s->hjbigTent) EXPECT_FALSE(j->enabled());
    for (auto& g : s->grabs) EXPECT_FALSE(g->active);
    EXPECT_TRUE(s->spEye[2]->enabled());
}

}  // namespace
}  // namespace starfishtest
