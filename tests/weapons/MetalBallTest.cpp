// The wrecking ball: thrown off the hand's hinge 0.1 s after it is taken, it lives 350 physics
// steps on its line (warning from step 225), each hit bringing its end 25 steps nearer and 125
// once the warning shows; its drop explodes, burns or freezes by its kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/object/Time.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "weapons/ElementFixture.h"
#include "weapons/reach/metalball.h"

namespace weapon_tests {
namespace {

using core::WeaponId;
using weapons::metalball;

// Throws a ball from a fighter's hand and follows its step counter, `time`, from the launch to the
// drop. take attaches the ball, untilThrown plays until the counter first moves, and touch then
// feeds it contacts by hand through this callback. Tests set the counter directly to reach a
// chosen moment, so they must wait for the throw first. Drops are checked by calling removeWeap or
// by letting the steps run out.
void fillFromList(const eng::Collision2D& c, std::vector<eng::ContactPoint2D>& out) {
    // Matches the vector that touch passes to setSource; the cast is unchecked, so both must use
    // the same type.
    out = *static_cast<const std::vector<eng::ContactPoint2D>*>(c.source());
}

class MetalBallTest : public ElementTest {
protected:
    // Plain pointers with no ownership: the tests destroy the fighter through the engine.
    struct Held {
        TwoHandFighter* f = nullptr;
        metalball* ball = nullptr;
    };
    // No step follows the attach, so a caller can set the stick and note the time before the
    // ball's first step. If the weapon isn't a metalball the pointer is null.
    Held take(WeaponId kind = WeaponId::metalBall) {
        Held h;
        h.f = buildTwoHandFighter({0.f, 5.f}, 6);
        steps(1);
        h.ball = dynamic_cast<metalball*>(attach(kind, h.f, 0));
        return h;
    }
    // Plays until the ball is on its line (its first launched step done).
    void untilThrown(const Held& h) {
        // The limit of 20 steps keeps a ball that is never thrown from hanging the test; the
        // checks that follow then fail instead.
        for (int i = 0; i < 20 && h.ball->time == 0; ++i) steps(1);
    }
    // A contact with a body of this tag and layer at `speed` relative to the ball.
    eng::GameObject* touch(metalball* ball, std::string_view tag, int layer, float speed = 30.f) {
        eng::GameObject* other = eng::GameObject::Create("other");
        other->setLayer(layer);
        other->setTag(std::string(tag));
        // The object stands 2 units away while the contact point is only 0.4 away, so a test can
        // tell which of the two positions the ball used.
        other->transform().setPosition(ball->transform().position() + eng::Vec2{2.f, 0.f});
        auto* collider = other->AddComponent<eng::CircleCollider2D>();
        collider->setRadius(0.3f);
        std::vector<eng::ContactPoint2D> points(1);
        points[0].point = ball->transform().position() + eng::Vec2{0.4f, 0.f};
        eng::Collision2D c;
        c.gameObject = other;
        c.collider = collider;
        c.relativeVelocity = {speed, 0.f};
        c.setSource(&points, &fillFromList);
        ball->OnCollisionEnter2D(c);
        // The object is handed back alive so its position can be compared; the caller has to
        // destroy it.
        return other;
    }
};

TEST_F(MetalBallTest, ThrownOffTheHingeAtATenthOfASecondAlongTheStickAndGoneAfterThreeHundredFiftySteps) {
    for (const WeaponId kind : {WeaponId::metalBall, WeaponId::metalBallMega}) {
        Held h = take(kind);
        ASSERT_TRUE(h.ball);
        h.f->setDirection({1.f, 0.f});
        const float taken = eng::Time::time();
        // Launch is set one step before the ball leaves the hinge, so the loop stops at the moment
        // between the two.
        for (int i = 0; i < 20 && !h.ball->Launch; ++i) steps(1);
        // The flag is only looked at after whole steps, so the time found can be a little late;
        // the tolerance allows for that.
        EXPECT_NEAR(eng::Time::time() - taken, 0.1f, 0.021f) << "thrown at 0.1 s";
        EXPECT_TRUE(h.f->grabs[0]->hjColl->enabled()) << "still on the hinge until the launch step";
        EXPECT_TRUE(h.ball->cl->enabled());
        EXPECT_TRUE(h.ball->rb->freezeRotation());
        // Turning by 90 degrees takes the ball's down axis (0, -1) to (1, 0), which is the stick.
        EXPECT_NEAR(h.ball->transform().rotation(), 90.f, 0.5f) << "turned to the stick";
        // With both steering forces at zero, the velocity read after the launch step is the
        // throw's own 5 units along the stick.
        h.ball->maniement = 0.f;  // only the throw itself moves it
        h.ball->attractForce = 0.f;
        untilThrown(h);
        EXPECT_FALSE(h.f->grabs[0]->hjColl->enabled()) << "off the hinge";
        // Letting go of the hinge doesn't free the hand: the grab is held until the drop.
        EXPECT_TRUE(h.f->grabs[0]->grabbed) << "the grab stays taken";
        EXPECT_FLOAT_EQ(h.ball->rb->mass(), kind == WeaponId::metalBallMega ? 40.f : 30.f);
        EXPECT_NEAR(h.ball->rb->velocity().x, 5.f, 0.1f) << "along the stick";
        EXPECT_NEAR(h.ball->rb->velocity().y, 0.f, 0.1f);
        // The line runs from the hand to the ball.
        engine->runFrames(1, 0.f);
        // The frame just run has zero length, so the line can be redrawn while the ball stays put,
        // and exact equality holds.
        EXPECT_EQ(h.ball->lr->GetPosition(0), h.f->hands[0]->position());
        EXPECT_EQ(h.ball->lr->GetPosition(1), h.ball->transform().position());

        // Steps already taken are subtracted, so this lands on 224 exactly, the last count without
        // a warning.
        steps(metalball::WarningAfter - h.ball->time);
        EXPECT_EQ(h.ball->time, 224);
        EXPECT_FALSE(h.ball->spIndic->activeSelf());
        steps(1);
        EXPECT_TRUE(h.ball->spIndic->activeSelf()) << "warning from step 225";
        // Stops at 349, one step before the end, so the next step alone must cause the drop.
        steps(metalball::ExpireSteps - 1 - h.ball->time);
        EXPECT_FALSE(h.ball->dropped());
        steps(1);
        EXPECT_TRUE(h.ball->dropped()) << "gone at step 350";
        EXPECT_FALSE(h.ball->gameObject().activeSelf());
        EXPECT_FALSE(h.ball->lr->enabled());
        EXPECT_FALSE(heldWeapon(h.f, 0)) << "the hand is free";
        eng::Destroy(&h.f->gameObject());
    }
}

TEST_F(MetalBallTest, AMegaBallStartsHeavierAndGentlerAndGetsItsFullHandlingAfterTwoSeconds) {
    Held h = take(WeaponId::metalBallMega);
    // Read before the first step, because that step changes both mass and handling.
    const float mass = h.ball->rb->mass();
    const float handling = h.ball->maniement;
    // If the ball began at or below the limit, the lowered value checked next would prove nothing.
    ASSERT_GT(handling, metalball::MegaHandlingLimit);
    steps(1);
    EXPECT_FLOAT_EQ(h.ball->rb->mass(), mass * 1.4f);
    EXPECT_FLOAT_EQ(h.ball->maniement, 2500.f);
    // The wait runs a little past two seconds after the first step, by which time the handling has
    // doubled from 2500 to 5000.
    seconds(2.05f);
    EXPECT_FLOAT_EQ(h.ball->maniement, 5000.f);
}

TEST_F(MetalBallTest, WhatCountsAsAHitAndWhatAHitCosts) {
    using body::BodySettings::DamageTag;
    using body::BodySettings::FighterPartTag;
    using body::BodySettings::FlareTag;
    using body::BodySettings::GroundTag;
    struct Case {
        const char* what;
        std::string_view tag;
        int layer;
        float speed;
        // The counter is the cost: a hit at 100 gives 125 and at 224 gives 249, but at 225 it adds
        // 125 and reaches the end at 350. An unchanged count means no hit.
        int timeBefore;
        int timeAfter;
    };
    // Layer 8 counts only by speed, with the limit between 17.3 and 17.4. Fighters and things
    // tagged as striking or beam-struck count at 10 already, and the ground doesn't count even at
    // 30.
    const Case cases[] = {
        {"a fighter early", FighterPartTag, 9, 10.f, 100, 125},
        {"a fighter at step 224", FighterPartTag, 9, 10.f, 224, 249},
        {"a fighter at step 225", FighterPartTag, 9, 10.f, 225, 350},
        {"a striking thing", DamageTag, 11, 10.f, 10, 35},
        {"a beam-struck thing", FlareTag, 0, 10.f, 10, 35},
        {"a fast building piece", "Untagged", 8, 17.4f, 10, 35},
        {"a slow building piece", "Untagged", 8, 17.3f, 10, 10},
        {"the ground", GroundTag, 0, 30.f, 10, 10},
        {"something else", "Untagged", 2, 30.f, 10, 10},
    };
    // One ball serves every row, which is why its knock-back and counter are put back at the top
    // of the loop.
    Held h = take();
    untilThrown(h);
    for (const Case& c : cases) {
        h.ball->hitEffect->gameObject().SetActive(false);
        // The `active` flag means ready to fire, while the object's own active state means it has
        // fired. A new case needs the first on and the second off.
        h.ball->hitEffect->active = true;
        h.ball->time = c.timeBefore;
        eng::GameObject* other = touch(h.ball, c.tag, c.layer, c.speed);
        EXPECT_EQ(h.ball->time, c.timeAfter) << c.what;
        const bool hit = c.timeAfter != c.timeBefore;
        EXPECT_EQ(h.ball->hitEffect->gameObject().activeSelf(), hit) << c.what << ": the knock-back fired";
        if (hit) {
            // The remembered place is the centre of the thing hit, not the contact point.
            EXPECT_EQ(h.ball->elementPos, other->transform().position()) << c.what;
        }
        eng::Destroy(other);
    }
    // A spent knock-back makes a contact no hit.
    h.ball->time = 10;
    // Without a ready knock-back the contact costs no steps either, so one touch can't be charged
    // again and again.
    h.ball->hitEffect->active = false;
    eng::Destroy(touch(h.ball, FighterPartTag, 9));
    EXPECT_EQ(h.ball->time, 10);
    // While hits are ignored nothing counts.
    h.ball->hitEffect->active = true;
    // The knock-back was made ready again just before, so only the ignoring of hits can keep the
    // counter at 10.
    h.ball->invisible();
    eng::Destroy(touch(h.ball, FighterPartTag, 9));
    EXPECT_EQ(h.ball->time, 10);
}

TEST_F(MetalBallTest, AboutOneHitInFiveOfAFireOrIceBallLeavesItsElementWhereTheHitThingStood) {
    for (const WeaponId kind : {WeaponId::metalBallFire, WeaponId::metalBallIce}) {
        Held h = take(kind);
        untilThrown(h);
        int left = 0;
        // Every round starts with a ready knock-back, a counter at 0 so that 25 steps a hit never
        // add up to the end, and an empty first slot so that anything in it is new.
        for (int i = 0; i < 100; ++i) {
            h.ball->hitEffect->active = true;
            h.ball->time = 0;
            h.ball->elementalExplosion[0] = nullptr;
            eng::GameObject* other = touch(h.ball, body::BodySettings::FighterPartTag, 9);
            if (eng::GameObject* e = h.ball->elementalExplosion[0].get()) {
                ++left;
                EXPECT_LT((e->transform().position() - other->transform().position()).magnitude(), 1e-3f);
                EXPECT_FALSE(h.ball->elementalExplosion[1]) << "a single one";
            }
            eng::Destroy(other);
        }
        // At one in five, 100 hits give about 20 with a standard deviation of 4. The bounds accept
        // 9 to 34, wide enough for chance but not for a much different rate.
        EXPECT_GT(left, 8) << core::WeaponIdNames[static_cast<size_t>(kind)];
        EXPECT_LT(left, 35) << core::WeaponIdNames[static_cast<size_t>(kind)];
        eng::Destroy(&h.f->gameObject());
    }
}

TEST_F(MetalBallTest, ItsDropExplodesBurnsOrFreezesByItsKind) {
    struct Case {
        WeaponId kind;
        // The scale the explosion must have at the drop.
        float blast;  // 0: no explosion at all
        bool fire;
        bool ice;
    };
    const Case cases[] = {
        {WeaponId::metalBall, 0.6f, false, false},
        {WeaponId::metalBallFire, 0.8f, true, false},
        {WeaponId::metalBallIce, 0.f, false, true},
        {WeaponId::metalBallMega, 0.9f, false, false},
    };
    for (const Case& c : cases) {
        const char* name = core::WeaponIdNames[static_cast<size_t>(c.kind)].data();
        Held h = take(c.kind);
        h.f->setDirection({0.f, 1.f});
        untilThrown(h);
        // The explosion object exists before the drop, which only places it and switches it on;
        // the ice ball has none.
        EXPECT_EQ(h.ball->explosion.get() != nullptr, c.blast > 0.f) << name;
        // Taken before the drop, since fire, ice and explosion are all placed from where the ball
        // was.
        const eng::Vec2 at = h.ball->transform().position();
        h.ball->removeWeap();
        if (c.blast > 0.f) {
            EXPECT_TRUE(h.ball->explosion->activeSelf()) << name;
            EXPECT_FLOAT_EQ(h.ball->explosion->transform().localScale().x, c.blast) << name;
            EXPECT_LT((h.ball->explosion->transform().position() - at).magnitude(), 1e-3f) << name;
        }
        for (const auto& slot : h.ball->elementalExplosion) {
            // Every slot is checked, so a plain or mega ball must leave neither fire nor ice, and
            // a fire or ice ball must fill all its slots with its own kind.
            EXPECT_EQ(slot && slot->GetComponent<weapons::firebloc>(), c.fire) << name;
            EXPECT_EQ(slot && slot->GetComponent<weapons::iceBloc>(), c.ice) << name;
            if (c.fire) {
                EXPECT_LT((slot->transform().position() - (at + eng::Vec2{0.f, 1.f})).magnitude(), 1e-3f)
                    << "every patch at the ball plus the stick";
            }
            if (c.ice) {
                // Ice is scattered up to 3 units from the ball; the extra 0.001 covers rounding.
                EXPECT_LE((slot->transform().position() - at).magnitude(), 3.001f);
            }
        }
        // A second drop does nothing more.
        h.ball->removeWeap();
        eng::Destroy(&h.f->gameObject());
        steps(1);
    }
}

}  // namespace
}  // namespace weapon_tests
