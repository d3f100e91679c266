// The snake's segments on contact: a fast head or a spinning head or tail end fires the knock-
// back, only a fast head slams (passing its velocity on at the next step, once in a quarter
// second), a spinning tail end is invulnerable, and floor contacts switch the chain's gravity
// off for 25 steps.
#include <cmath>
#include <vector>

#include "body/hitEffector.h"
#include "characters/SnakeFixture.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PointEffector2D.h"
#include "support/GrabTestFighter.h"

namespace snaketest {
namespace {

using characters::snakeCont;
using characters::snakePart;

// The cast is unchecked, so this filler may only be paired with a source that really is a vector
// of ContactPoint2D, as contact() sets it up. It replaces whatever `out` held.
void fillFromList(const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
    out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
}

// Contacts are handed straight to OnCollisionEnter2D, so each test picks the speed, turn, point
// and normal that a segment sees. The map is not released here, unlike in ready().
class SnakeStrike : public SnakeTest {
protected:
    // The base set-up must come first, since spawn() relies on the world it builds. The victim
    // stands well away from the snake, so that the strikes come from the hand-made contacts.
    void SetUp() override {
        SnakeTest::SetUp();
        snake = spawn();
        victim = testing_support::buildGrabTestFighter({.at = {3.f, 12.f}, .layer = 9}, "victim");
        steps(2);
    }

    // A contact with `other` at one point with a normal, made by hand.
    eng::Collision2D contact(eng::GameObject* other, eng::Vec2 point = {-7.f, 11.f}, eng::Vec2 normal = {0.f, -1.f}) {
        // The collision keeps only a pointer to this one shared buffer, so a later contact()
        // overwrites the points of an earlier one. Use each collision before making the next.
        points.assign(1, eng::ContactPoint2D{});
        points[0].point = point;
        points[0].normal = normal;
        eng::Collision2D c;
        c.gameObject = other;
        c.setSource(&points, &fillFromList);
        return c;
    }
    eng::Collision2D hitVictim() { return contact(&victim->torso->gameObject()); }

    body::hitEffector& effector(int segment) { return *partScript(snake, segment).hitEffect; }
    // A knock-back shows as the effector's object being active. Quench it before a strike, or an
    // earlier firing would be taken for a new one.
    bool fired(int segment) { return effector(segment).gameObject().activeSelf(); }
    void quench(int segment) { effector(segment).gameObject().SetActive(false); }

    snakeCont* snake = nullptr;
    testing_support::GrabTestFighter* victim = nullptr;
    std::vector<eng::ContactPoint2D> points;
};

TEST_F(SnakeStrike, AFastHeadOrASpinningHeadOrTailFiresTheKnockBackAndOnlyAFastHeadSlams) {
    struct Case {
        const char* what;
        int segment;
        eng::Vec2 velocity;  // as the part recorded it
        float turned;        // degrees in the last step
        bool fires, slams;
    };
    // The rows sit on both sides of strict limits: 9² + 3² = 90 does not fire while 9² + 3.1² =
    // 90.61 does, and a turn of exactly 5 degrees is no spin while -5.5 is, whatever its sign.
    const Case cases[] = {
        {"head at speed squared 90", snakeCont::Head, {9.f, 3.f}, 0.f, false, false},
        {"head just faster", snakeCont::Head, {9.f, 3.1f}, 0.f, true, true},
        {"head turning 5 degrees", snakeCont::Head, {1.f, 0.f}, 5.f, false, false},
        {"head spinning back", snakeCont::Head, {1.f, 0.f}, -5.5f, true, false},
        {"tail spinning", snakeCont::Tail, {1.f, 0.f}, 6.f, true, false},
        {"tail fast", snakeCont::Tail, {20.f, 0.f}, 0.f, false, false},
        {"middle fast and spinning", 3, {20.f, 0.f}, 20.f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snakePart& s = partScript(snake, c.segment);
        quench(c.segment);
        // No step runs between the rows, so nothing re-arms the head after a slam. Without this
        // reset, one slamming row would decide the result of the next.
        s.canPunch = true;
        s.impact = false;
        s.pr->vel = c.velocity;
        s.angularVel = c.turned;
        s.OnCollisionEnter2D(hitVictim());
        EXPECT_EQ(s.rc_hit.get(), victim);
        EXPECT_EQ(fired(c.segment), c.fires);
        EXPECT_EQ(s.impact, c.slams);
        // Only a slam uses up the punch; a knock-back from spinning leaves it armed.
        EXPECT_EQ(s.canPunch, !c.slams);
        if (!c.fires) continue;
        const body::hitEffector& he = effector(c.segment);
        EXPECT_EQ(he.transform().position(), (eng::Vec2{-7.f, 11.f})) << "at the first contact point";
        EXPECT_EQ(he.transform().localScale(), (eng::Vec2{15.f, 15.f}));
        EXPECT_FLOAT_EQ(he.eff->forceMagnitude(), s.force);
    }
}

TEST_F(SnakeStrike, ASlamPassesTheHeadsVelocityOnOnceAQuarterSecondAndOnlyAlongTheHead) {
    snakePart& head = partScript(snake, snakeCont::Head);
    eng::RigidBody2D* h = snake->getHead();
    eng::Vec2 forward{};
    // A strike at 12 a second, `off` degrees from the head's forward axis.
    auto ram = [&](float off) {
        // Read afresh for each strike, because the head may have turned in the steps between. The
        // head's front is opposite its up axis.
        forward = h->up() * -1.f;
        const eng::Vec2 v = eng::Vec2::Rotate(forward, off) * 12.f;
        h->setVelocity(v);
        head.pr->vel = v;
        head.OnCollisionEnter2D(hitVictim());
    };
    // Momentum is summed over both bodies because the arm passes speed between torso and hand,
    // which changes each velocity but hardly the total.
    auto momentum = [&] { return victim->torso->velocity() * victim->torso->mass() + victim->hand->velocity() * victim->hand->mass(); };
    // Head-on: the victim's bodies each gain 0.8 of the head's velocity (the torso nine times,
    // the hand twice), shared through the arm afterwards.
    ram(0.f);
    ASSERT_TRUE(head.impact);
    steps(1);
    EXPECT_FALSE(head.impact);
    // Each push gives 0.8 x 12 = 9.6, so the torso's nine add up to 86.4 times its mass and the
    // hand's two to 19.2 times its mass.
    const float expected = 0.8f * 12.f * (9.f * victim->torso->mass() + 2.f * victim->hand->mass());
    EXPECT_NEAR(eng::Vec2::Dot(momentum(), forward), expected, expected * 0.05f);

    // A second fast strike within 0.25 s knocks back again but passes nothing on.
    victim->torso->setVelocity({});
    victim->hand->setVelocity({});
    // The first strike left the effector active, so it is cleared to show that the second one
    // fires by itself.
    quench(snakeCont::Head);
    ram(0.f);
    EXPECT_TRUE(fired(snakeCont::Head));
    EXPECT_FALSE(head.impact);
    seconds(0.3f);
    EXPECT_TRUE(head.canPunch) << "re-armed a quarter second after the slam";

    // A head moving 45 degrees or more off its forward axis slams nothing.
    victim->torso->setVelocity({});
    victim->hand->setVelocity({});
    // The squared speed of 144 still raises the impact flag at contact; the angle counts only at
    // the next step, which drops the slam without pushing anyone.
    ram(50.f);
    ASSERT_TRUE(head.impact);
    steps(1);
    EXPECT_FALSE(head.impact);
    EXPECT_LT(momentum().magnitude(), 1.f);
}

TEST_F(SnakeStrike, AFastHeadOnTheFloorShovesNoFighterItHitBefore) {
    snakePart& head = partScript(snake, snakeCont::Head);
    eng::GameObject* floor = ground(-20.f);
    head.pr->vel = {0.f, 12.f};
    head.OnCollisionEnter2D(hitVictim());
    // Cancels the slam that the first hit has just prepared, so that a later push could only come
    // from the floor contact.
    head.impact = false;
    // Longer than the quarter second of re-arming, so the floor strike is free to slam and the
    // victim is not spared merely by the cooldown.
    seconds(0.3f);
    victim->torso->setVelocity({});
    victim->hand->setVelocity({});
    head.pr->vel = {0.f, 12.f};
    snake->getHead()->setVelocity({0.f, 12.f});
    head.OnCollisionEnter2D(contact(floor, {-7.f, -20.f}, {0.f, 1.f}));
    // The floor contact has to replace the remembered fighter with null, or the slam at the next
    // step would shove the victim of the earlier hit.
    EXPECT_EQ(head.rc_hit.get(), nullptr);
    steps(1);
    EXPECT_LT(victim->torso->velocity().magnitude(), 0.1f);
}

TEST_F(SnakeStrike, TheTailEndIsInvulnerableExactlyWhileItSpins) {
    snakePart& tail = partScript(snake, snakeCont::Tail);
    snakePart& middle = partScript(snake, 4);
    eng::RigidBody2D* t = snake->segment(snakeCont::Tail);
    // Setting the remembered rotation 6 degrees back makes the next step measure a turn of about 6
    // degrees, without spinning the body.
    tail.oldRot = t->rotation() - 6.f;
    middle.oldRot = snake->segment(4)->rotation() - 6.f;
    steps(1);
    EXPECT_TRUE(tail.pr->invincible);
    EXPECT_FALSE(middle.pr->invincible) << "only the tail end";
    tail.oldRot = t->rotation() - 5.f;
    steps(1);
    EXPECT_FALSE(tail.pr->invincible) << "5 degrees a step is not a spin";
}

TEST_F(SnakeStrike, ADisabledSegmentIgnoresContacts) {
    snakePart& head = partScript(snake, snakeCont::Head);
    // The handler is called directly here, so it has to check the enabled state itself. A speed of
    // 20 would otherwise be enough for a knock-back.
    head.setEnabled(false);
    quench(snakeCont::Head);
    const int counter = snake->timeGround;
    head.pr->vel = {0.f, 20.f};
    head.OnCollisionEnter2D(hitVictim());
    head.OnCollisionEnter2D(contact(ground(-20.f), {-7.f, -20.f}, {0.f, 1.f}));
    EXPECT_FALSE(fired(snakeCont::Head));
    EXPECT_EQ(snake->timeGround, counter) << "no floor contact either";
}

TEST_F(SnakeStrike, AFloorContactSwitchesGravityOffForTwentyFiveSteps) {
    eng::GameObject* floor = ground(-20.f);
    eng::GameObject* building = eng::GameObject::Create("building");
    // The layer is all that sets this object apart from the "untagged thing" below, so it is what
    // makes a building count as floor.
    building->setLayer(core::PhysicsLayers::Building);
    struct Case {
        const char* what;
        eng::GameObject* other;
        eng::Vec2 normal;
        bool counts;
    };
    // Angles are measured from straight up, so the normal is (sin, cos): 0 degrees is flat ground
    // and 90 an upright wall.
    const float wall = 80.f * eng::Mathf::Deg2Rad;
    const float slope = 79.f * eng::Mathf::Deg2Rad;
    const Case cases[] = {
        {"the ground from above", floor, {0.f, 1.f}, true},
        {"a slope of 79 degrees", floor, {std::sin(slope), std::cos(slope)}, true},
        {"a wall of 80 degrees", floor, {std::sin(wall), std::cos(wall)}, false},
        {"a building piece", building, {0.f, 1.f}, true},
        {"an untagged thing", eng::GameObject::Create("thing"), {0.f, 1.f}, false},
        {"a contact without a normal", floor, {0.f, 0.f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        snake->GravitySet(true);
        snake->timeGround = 0;
        // One middle segment touches, yet the gravity of all the segments is checked, since the
        // switch acts on the whole chain.
        partScript(snake, 4).OnCollisionEnter2D(contact(c.other, {-7.f, -20.f}, c.normal));
        EXPECT_EQ(snake->timeGround, c.counts ? snakeCont::FloorTime : 0);
        for (int i = 0; i < snakeCont::Segments; ++i) EXPECT_EQ(snake->segment(i)->gravityScale(), c.counts ? 0.f : 1.f);
    }
    // The last row counted as floor and no step has run since, so the count of steps starts here
    // from a full timer.
    steps(24);
    EXPECT_EQ(snake->getHead()->gravityScale(), 0.f);
    steps(1);
    // Gravity returns with the counter at 75, not when it has run down to zero.
    EXPECT_EQ(snake->timeGround, 75);
    EXPECT_EQ(snake->getHead()->gravityScale(), 1.f) << "on again 25 steps after the last floor contact";
}

}  // namespace
}  // namespace snaketest
