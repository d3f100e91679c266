// The grappling claw: the shot with its recoil, the pull back along the line and the end at
// 3.25 s; what it latches on and how; the reel of latched ground never speeds a body up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "content/weapons/ClubWeapon.h"
#include "engine/object/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "weapons/WeaponTestFixture.h"
#include "weapons/reach/Clamp.h"

namespace weapon_tests {
namespace {

using body::BodySettings::DamageTag;
using body::BodySettings::FighterPartTag;
using body::BodySettings::FlareTag;
using body::BodySettings::GroundTag;
using core::WeaponId;
using weapons::Clamp;

// Copies the contact points that touch() registers through setSource(). The cast is unchecked, so
// source() must point at exactly this vector type, and whatever out held before is replaced, not
// added to.
void fillFromList(const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
    out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
}

// Contacts come about in two ways here: most tests hand the claw a made-up collision through
// touch(), so tag, layer and body type are the only variables, while the scenery test lets the
// claw fly into a real collider.
class ClampTest : public WeaponTest {
protected:
    // The claw is null when the cast in take() fails, so a test should check it before relying on
    // it.
    struct Held {
        TwoHandFighter* f = nullptr;
        Clamp* claw = nullptr;
    };
    // Hands back an unfired claw in hand 0 of a layer 6 fighter. One step runs before the claw is
    // attached and one after it, so both have lived through a step when the test begins.
    Held take() {
        Held h;
        h.f = buildTwoHandFighter({0.f, 5.f}, 6);
        steps(1);
        h.claw = dynamic_cast<Clamp*>(attach(WeaponId::clamp, h.f, 0));
        steps(1);
        return h;
    }
    // A body of this tag, layer and type touching the claw.
    eng::RigidBody2D* touch(Clamp* claw, std::string_view tag, int layer, eng::BodyType2D type = eng::BodyType2D::Dynamic) {
        // The body made here stays in the scene after the call; a test that loops over cases must
        // destroy it itself, or it would be there for the next fighter.
        eng::GameObject* other = eng::GameObject::Create("other");
        other->setLayer(layer);
        other->setTag(std::string(tag));
        other->transform().setPosition(claw->transform().position() + eng::Vec2{0.f, -1.f});
        other->AddComponent<eng::CircleCollider2D>()->setRadius(0.3f);
        auto* body = other->AddComponent<eng::RigidBody2D>();
        body->setBodyType(type);
        std::vector<eng::ContactPoint2D> points(1);
        points[0].point = claw->transform().position();
        eng::Collision2D c;
        c.gameObject = other;
        c.rigidbody = body;
        // The points live on this call's stack, so the claw has to read them inside
        // OnCollisionEnter2D; a collision kept for later would refer to a dead vector.
        c.setSource(&points, &fillFromList);
        claw->OnCollisionEnter2D(c);
        return body;
    }
};

TEST_F(ClampTest, FiredAtNothingItFliesOutRecoilsItsOwnerComesBackAndEndsAtThreeAndAQuarterSeconds) {
    Held h = take();
    ASSERT_TRUE(h.claw);
    const eng::Vec2 up = h.claw->transform().up();
    // Read before the punch, so that the later waits count from the shot and not from the end of
    // the steps in between.
    const float fired = eng::Time::time();
    h.f->punch();
    EXPECT_TRUE(h.claw->Launch);
    EXPECT_FALSE(h.f->grabs[0]->hjColl->enabled()) << "off the hinge";
    EXPECT_TRUE(h.f->grabs[0]->grabbed) << "the grab stays taken";
    EXPECT_TRUE(h.claw->cl->enabled());
    EXPECT_TRUE(h.claw->rb->freezeRotation());
    steps(2);
    // The sum is near zero only if the velocity is about -25 times up: the claw flies toward its
    // own down side.
    EXPECT_NEAR((h.claw->rb->velocity() + up * 25.f).magnitude(), 0.f, 1.f) << "out along the hand at 25";
    EXPECT_NEAR(h.f->torso->velocity().magnitude(), 25.f, 1.f) << "the owner recoils, no faster than the claw flies";
    EXPECT_FLOAT_EQ(h.claw->rb->mass(), Clamp::FlightMass);
    const float out = (h.claw->rb->position() - h.f->hands[0]->position()).magnitude();
    h.f->punch();  // a second punch does nothing
    seconds(0.6f);
    EXPECT_EQ(h.claw->gameObject().layer(), 8);
    EXPECT_GT((h.claw->rb->position() - h.f->hands[0]->position()).magnitude(), out) << "it flew out";
    // This is the velocity's component along the outward direction, -up. It left at about 25, so a
    // value under 24 shows that the line has taken speed off it.
    EXPECT_LT(h.claw->rb->velocity().x * -up.x + h.claw->rb->velocity().y * -up.y, 24.f) << "pulled back by its line";
    // Waits only for what is left of 3.2 s, whatever the steps above used up. The next 0.1 s then
    // carries the clock across 3.25 s.
    seconds(3.2f - (eng::Time::time() - fired));
    EXPECT_FALSE(h.claw->dropped());
    seconds(0.1f);
    EXPECT_TRUE(h.claw->dropped()) << "ended at 3.25 s";
    EXPECT_FALSE(h.claw->gameObject().activeSelf()) << "it vanishes";
    EXPECT_FALSE(h.claw->lr->enabled());
    EXPECT_FALSE(heldWeapon(h.f, 0));
}

TEST_F(ClampTest, AClawLatchedBeforeItsThrowIsNotThrownAndItsOwnerDoesNotRecoil) {
    Held h = take();
    h.f->punch();
    // No step runs between the punch and this touch, so the throw that other tests see after two
    // steps has not happened yet.
    touch(h.claw, FighterPartTag, 9);  // at point blank, before the throw
    ASSERT_TRUE(h.claw->connect);
    steps(2);
    // The limit is well below the flight speed of 25 but does not demand a standstill, as the claw
    // is now joined to another body.
    EXPECT_LT(h.claw->rb->velocity().magnitude(), 5.f) << "not thrown";
    EXPECT_LT(h.f->torso->velocity().magnitude(), 1.f) << "no recoil";
}

TEST_F(ClampTest, ALatchedClawPullsTowardTheChestOnlyWhileItIsBeyondLettingGoReach) {
    // CloseSq is a squared distance, so 2.5 counts as 6.25 and 6 as 36. The branch below compares
    // with the constant itself; both distances should stay on opposite sides of it, or one branch
    // goes untested.
    for (const float fromChest : {2.5f, 6.f}) {
        Held h = take();
        h.f->punch();
        steps(2);
        const eng::Vec2 chest = h.f->torso->position();
        // The claw is set straight to the right of the chest and its flight speed is cleared, so
        // after one step a negative x velocity is the reel's pull.
        h.claw->rb->SetTransform(chest + eng::Vec2{fromChest, 0.f}, 0.f);
        h.claw->rb->setVelocity({});
        eng::RigidBody2D* other = touch(h.claw, "Untagged", 8);
        ASSERT_TRUE(h.claw->connect);
        steps(1);
        const float towardChest = -h.claw->rb->velocity().x;
        if (fromChest * fromChest < Clamp::CloseSq)
            EXPECT_LT(towardChest, 0.5f) << fromChest << ": close enough, nothing left to reel";
        else
            EXPECT_GT(towardChest, 0.5f) << fromChest << ": reeled in";
        // Each round builds its fighter at the same spot, so the old bodies go first and a step
        // passes before the next one.
        eng::Destroy(&h.f->gameObject());
        eng::Destroy(&h.claw->gameObject());
        eng::Destroy(&other->gameObject());
        steps(1);
    }
}

TEST_F(ClampTest, WhatItTouchesDecidesWhetherAndHowItLatches) {
    struct Case {
        const char* what;
        std::string_view tag;
        int layer;
        bool latches;
        bool colliderOn;
        float pull;
    };
    // The struck thing that is refused and the ground both leave the claw's collider on, so only
    // connect tells them apart. The pull is -100 in each row but the held weapon's, where it is
    // four times as strong.
    const Case cases[] = {
        {"a beam-struck thing", FlareTag, 0, false, true, -100.f},
        {"the ground", GroundTag, 0, true, true, -100.f},
        {"a fighter", FighterPartTag, 9, true, false, -100.f},
        {"a held weapon", DamageTag, 11, true, false, -400.f},
        {"a building piece", "Untagged", 8, true, false, -100.f},
    };
    for (const Case& c : cases) {
        Held h = take();
        h.f->punch();
        steps(2);
        eng::RigidBody2D* other = touch(h.claw, c.tag, c.layer);
        EXPECT_EQ(h.claw->connect, c.latches) << c.what;
        EXPECT_EQ(h.claw->cl->enabled(), c.colliderOn) << c.what;
        EXPECT_FLOAT_EQ(h.claw->forceOnSelf, c.pull) << c.what;
        // A refused contact is not asked for a joint. For the others the ASSERT ends the test
        // before a missing joint could be dereferenced.
        if (c.latches) {
            ASSERT_TRUE(h.claw->hjColl) << c.what;
            EXPECT_EQ(h.claw->hjColl->connectedBody(), other);
            // The claw flies toward its down side, so a negative y puts the anchor at its leading
            // end.
            EXPECT_EQ(h.claw->hjColl->anchor(), (eng::Vec2{0.f, -0.93f}));
            EXPECT_FALSE(h.claw->hjColl->useLimits());
            EXPECT_TRUE(h.claw->hjColl->enableCollision());
            EXPECT_EQ(h.claw->grabTerrain, c.tag == GroundTag) << c.what;
        }
        eng::Destroy(&h.f->gameObject());
        eng::Destroy(&h.claw->gameObject());
        eng::Destroy(&other->gameObject());
        steps(1);
    }
}

TEST_F(ClampTest, AHiddenLineDropsItAtTheTouchAndAnUnfiredClawLatchesNothing) {
    Held h = take();
    // The same tag and layer latch in the table above, so the refusal can only come from the claw
    // not having been fired.
    touch(h.claw, FighterPartTag, 9);
    EXPECT_FALSE(h.claw->connect) << "not fired yet";
    h.f->punch();
    steps(2);
    h.claw->lr->setEnabled(false);
    // No step follows this touch, so the drop has to happen inside the contact handler itself.
    touch(h.claw, FighterPartTag, 9);
    EXPECT_FALSE(h.claw->connect);
    EXPECT_TRUE(h.claw->dropped());
}

TEST_F(ClampTest, AClawItsHandLetGoIsDroppedByThePunchAndLeavesTheHandsNextWeaponOnItsHinge) {
    Held h = take();
    h.f->grabs[0]->removeGrab();  // the hand let the claw go
    eng::GameObject* club = eng::Instantiate([] { return content::ClubWeapon::buildStandIn(WeaponId::glasses); },
                                             h.f->hands[0]->position(), h.f->hands[0]->rotation());
    auto* next = club->GetComponent<weapons::WEAPON_CLASS>();
    next->activateWeap(h.f->hands[0].get(), h.f, true);
    // The club is given to the hand directly, not through attach(), so the grab is marked as taken
    // here.
    h.f->grabs[0]->grabbed = true;
    steps(1);
    h.f->punch();
    steps(2);
    EXPECT_TRUE(h.claw->dropped());
    EXPECT_FALSE(h.claw->Launch) << "not fired";
    // The hinge belongs to the hand, not to the claw. Firing a held claw switches it off, which
    // here would throw off the club, so a claw that is no longer held must leave it alone.
    eng::HingeJoint2D* hinge = h.f->grabs[0]->hjColl.get();
    EXPECT_TRUE(hinge->enabled()) << "the club still hangs on the hand";
    EXPECT_EQ(hinge->connectedBody(), next->rb.get());
    EXPECT_EQ(heldWeapon(h.f, 0), next);
}

TEST_F(ClampTest, AStaticLatchIsNotTurnedButTheOwnerIsStillPulled) {
    Held h = take();
    h.f->torso->setBodyType(eng::BodyType2D::Dynamic);
    h.f->punch();
    steps(2);
    eng::RigidBody2D* wall = touch(h.claw, FighterPartTag, 9, eng::BodyType2D::Static);
    const float rotation = wall->rotation();
    // Clears the recoil of the shot, so that any speed toward the claw after the next step comes
    // from the reel.
    h.f->torso->setVelocity({});
    steps(1);
    EXPECT_FLOAT_EQ(wall->rotation(), rotation);
    const eng::Vec2 toClaw = h.claw->rb->position() - h.f->torso->position();
    // The dot product is positive when the torso moves toward the claw, whichever way the claw
    // lies.
    EXPECT_GT(h.f->torso->velocity().x * toClaw.x + h.f->torso->velocity().y * toClaw.y, 0.f) << "pulled toward the claw";
}

TEST_F(ClampTest, SceneryWithoutABodyIsLatchedToTheWorldAndReelsItsOwnerIn) {
    struct Case {
        const char* what;
        std::string_view tag;
        int layer;
        bool colliderOn;
    };
    const Case cases[] = {
        {"map ground", GroundTag, 0, true},
        {"a wall of no body", "Untagged", 8, false},
    };
    for (const Case& c : cases) {
        Held h = take();
        h.f->torso->setBodyType(eng::BodyType2D::Dynamic);
        // Below the hands, which point down: the claw flies straight at it.
        eng::GameObject* floor = eng::GameObject::Create("floor");
        floor->setTag(std::string(c.tag));
        floor->setLayer(c.layer);
        // No RigidBody2D is added, so the contact has no body to offer and the joint must hold to
        // the world. The box is wide enough that a little sideways drift does not miss it.
        floor->AddComponent<eng::BoxCollider2D>()->setSize({30.f, 1.f});
        h.f->punch();
        // Stops at the latch or after 60 steps; the ASSERT below tells the two apart.
        for (int i = 0; i < 60 && !h.claw->connect; ++i) steps(1);
        ASSERT_TRUE(h.claw->connect) << c.what;
        ASSERT_TRUE(h.claw->hjColl) << c.what;
        EXPECT_FALSE(h.claw->hjColl->connectedBody()) << c.what << ": held to the world";
        EXPECT_FALSE(h.claw->grabRb) << c.what;
        EXPECT_EQ(h.claw->cl->enabled(), c.colliderOn) << c.what;
        EXPECT_EQ(h.claw->grabTerrain, c.tag == GroundTag) << c.what;
        const eng::Vec2 latchedAt = h.claw->rb->position();
        // Both start at extremes that the first sample replaces.
        float farthest = 0.f;
        float closest = 1e9f;
        for (int i = 0; i < 120 && !h.claw->dropped(); ++i) {
            steps(1);
            const float d = (h.f->torso->position() - h.claw->rb->position()).magnitude();
            farthest = std::max(farthest, d);
            closest = std::min(closest, d);
            EXPECT_LT((h.claw->rb->position() - latchedAt).magnitude(), 0.5f) << c.what << ": it stays where it struck";
        }
        EXPECT_LT(closest, std::sqrt(Clamp::CloseSq)) << c.what << ": the owner is reeled in";
        // The owner must have been over two units farther away at some point, which rules out a
        // pass by an owner who was close from the start.
        EXPECT_GT(farthest, closest + 2.f) << c.what;
        EXPECT_TRUE(h.claw->dropped()) << c.what << ": let go once the owner has come close";
        eng::Destroy(&h.f->gameObject());
        eng::Destroy(&h.claw->gameObject());
        eng::Destroy(floor);
        steps(1);
    }
}

TEST_F(ClampTest, ReelingLatchedGroundNeverSpeedsItUp) {
    Held h = take();
    h.f->punch();
    steps(2);
    eng::RigidBody2D* ground = touch(h.claw, GroundTag, 0);
    ground->setMass(1e4f);  // the claw on its hinge hardly moves it
    // The limit 10000 / |v| meets |v| at 100. At 60 it would give about 167 and at 90 about 111,
    // so applying it there would speed the ground up; at 150 it gives about 67, a real slowdown.
    for (const float speed : {60.f, 90.f, 150.f}) {
        ground->setVelocity({speed, 0.f});
        h.f->setDirection({});
        steps(1);
        // The 1.5 leaves room for what the joint and the step itself add.
        EXPECT_LE(ground->velocity().magnitude(), speed + 1.5f) << speed;
        if (speed > 100.f) {
            EXPECT_LT(ground->velocity().magnitude(), 100.f) << "limited to 10000 / |v|";
        }
    }
}

}  // namespace
}  // namespace weapon_tests
