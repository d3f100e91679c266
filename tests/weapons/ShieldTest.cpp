// The thrown wall loses strength by the hardness of each hit and throws what hits it back the way
// it came, growing to its full length once thrown; the bubble sends fast bodies back and shows for
// its time; the field emitter spares its owner's side until it is planted; the glove blasts once
// while its blast shows, and once more as it goes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "body/BodySettings.h"

#include "core/PhysicsLayers.h"
#include "engine/object/Object.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/ThrownTestFixture.h"
#include "weapons/shields/Barrier.h"
#include "weapons/shields/ShieldLayers.h"
#include "weapons/shields/electric.h"
#include "weapons/shields/energyShield.h"
#include "weapons/shields/repulsiveGloves.h"
#include "weapons/shields/shield.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

// Checks the defensive weapons: how they take hits, whom their fields push, and when they end.
// hit() hands a weapon a made-up contact with a chosen speed, so damage can be tested to the exact
// value without staging a crash, and loose() supplies the bodies that are hit, pushed or
// deflected. The tests arm a fighter, then sample the weapon just before and just after each
// expected change. The fighter's own side is layer 6 here, and bodies on layer 9 stand for another
// side.
class Shields : public ThrownTest {
protected:
    static eng::RigidBody2D* loose(eng::Vec2 at, int layer = 0, eng::BodyType2D type = eng::BodyType2D::Dynamic) {
        eng::GameObject* go = eng::GameObject::Create("loose");
        go->setLayer(layer);
        go->transform().setPosition(at);
        go->AddComponent<eng::BoxCollider2D>()->setSize({0.5f, 0.5f});
        auto* body = go->AddComponent<eng::RigidBody2D>();
        body->setBodyType(type);
        // With a mass of 1 an impulse and the speed it gives are the same number, so pushes can be
        // compared with velocities directly.
        body->setMass(1.f);
        return body;
    }

    // A contact from `other` at `point` with the given relative speed.
    template <class W>
    static void hit(W* w, eng::RigidBody2D* other, eng::Vec2 point, float speed) {
        // Shared by all calls for the same weapon type and overwritten each time; the collision
        // points to it and does not own it.
        static eng::ContactPoint2D contact;
        contact.point = point;
        eng::Collision2D c;
        c.gameObject = other ? &other->gameObject() : nullptr;
        c.rigidbody = other;
        // The hardness of the hit is just this number. The bodies' real velocities play no part in
        // it, so a body at rest can deliver a hit at speed 100.
        c.relativeVelocity = {speed, 0.f};
        c.setSource(&contact, [](const eng::Collision2D& self, std::vector<eng::ContactPoint2D>& out) {
            out.push_back(*static_cast<const eng::ContactPoint2D*>(self.source()));
        });
        w->OnCollisionEnter2D(c);
    }
};

TEST_F(Shields, TheWallLosesStrengthByTheHitAndThrowsWhatHitsItBackTheWayItCame) {
    TwoHandFighter* f = shooter();
    auto* wall = armed<weapons::Barrier>(WeaponId::barrier, f);
    ASSERT_TRUE(wall && wall->cl);
    // While held the wall has no working collider; the throw switches it on.
    EXPECT_FALSE(wall->cl->enabled());
    punch(f);
    until(now(), 0.05f);
    EXPECT_TRUE(wall->cl->enabled());
    EXPECT_TRUE(wall->GigaDrill) << "let go of at 0.02 s";
    const float mass = wall->rb->mass();
    punch(f);
    until(now(), 0.05f);
    EXPECT_FLOAT_EQ(wall->rb->mass(), mass) << "a second punch does nothing";
    // Brought to rest so that the position and axes read next still fit when the contacts are
    // made.
    wall->rb->setVelocity({});

    const eng::Vec2 at = wall->rb->position(), up = wall->rb->up(), right = wall->rb->right();
    // The wall's own faces, as its collider lies.
    const auto* box2d = dynamic_cast<const eng::BoxCollider2D*>(wall->cl.get());
    ASSERT_TRUE(box2d);
    // The contact points are set on these two faces, because the side that is struck decides which
    // way the body is thrown. With an offset of 0 and a height of 2 the faces would lie at 1 and
    // -1.
    const float top = box2d->offset().y + 0.5f * box2d->size().y, bottom = box2d->offset().y - 0.5f * box2d->size().y;
    eng::RigidBody2D* box = loose(at + 3.f * up);
    eng::RigidBody2D* piece = loose(at - 3.f * up, core::PhysicsLayers::Building);
    steps(1);
    // Stopped again, as the step that took in the new bodies may have set the wall moving.
    wall->rb->setVelocity({});
    // Hit on its upper face (from the side its up axis points to), at speed 10: 5 lost.
    hit(wall, box, at + top * up + 0.1f * right, 10.f);
    // The loss does not grow in proportion to speed: 10 costs 5, while 100 below costs 40, eight
    // times as much for ten times the speed.
    EXPECT_FLOAT_EQ(wall->hp, 95.f);
    EXPECT_EQ(wall->gameObject().layer(), core::PhysicsLayers::Building) << "neutral at its first contact after the drop";
    EXPECT_NEAR(eng::Vec2::Dot(box->velocity(), up), weapons::Barrier::Push, 1.f) << "pushed back up";
    // Hit from below by a building piece at speed 100: 40 lost, pushed back down with 100.
    hit(wall, piece, at + bottom * up + 0.1f * right, 100.f);
    EXPECT_FLOAT_EQ(wall->hp, 55.f);
    // The layer picks the strength: a piece on the building layer gets BuildingPush where the box
    // got Push. The sign is negative because it was struck from below.
    EXPECT_NEAR(eng::Vec2::Dot(piece->velocity(), up), -weapons::Barrier::BuildingPush, 1.f);
    // A hit with nothing to push still costs: at 15 it stands, below 0 it is gone.
    hit(wall, nullptr, at, 100.f);
    // The count so far is 100 - 5 - 40 - 40 = 15. One more such hit would bring it to -25, which
    // is why the next one removes the wall.
    EXPECT_FLOAT_EQ(wall->hp, 15.f);
    EXPECT_TRUE(wall->gameObject().activeSelf());
    hit(wall, nullptr, at, 100.f);
    EXPECT_FALSE(wall->gameObject().activeSelf());
}

TEST_F(Shields, ThrownTheWallGrowsASixHundredthsAStepToItsFullLengthThenStopsAndHoldsItsTurn) {
    TwoHandFighter* f = shooter();
    auto* wall = armed<weapons::Barrier>(WeaponId::barrier, f);
    ASSERT_TRUE(wall);
    punch(f);
    const float t0 = now();
    until(t0, weapons::Barrier::GrowthDelay - 0.01f);
    const float thrown = wall->transform().localScale().x;
    // The throw itself sets a first length, a fixed share of the base scale. Growth starts from
    // there only after the delay.
    EXPECT_NEAR(thrown, weapons::Barrier::ThrowScale * wall->baseScalex, 1e-4f);
    EXPECT_FALSE(wall->grow);
    until(t0, weapons::Barrier::GrowthDelay + 0.005f);
    ASSERT_TRUE(wall->grow);
    steps(1);
    EXPECT_NEAR(wall->transform().localScale().x, thrown + weapons::Barrier::GrowthStep, 1e-4f);
    // The picture's width is the scale divided by the base scale, so it lengthens together with
    // the object: with a base of 0.5 and a scale of 0.56 it would be 1.12.
    EXPECT_NEAR(wall->sp->size().x, (thrown + weapons::Barrier::GrowthStep) / wall->baseScalex, 1e-4f);
    // The wall disables its own component when it is fully grown, which ends the loop. The limit
    // of 200 keeps a wall that never finishes from hanging the test.
    for (int i = 0; i < 200 && wall->enabled(); ++i) steps(1);
    EXPECT_FALSE(wall->enabled()) << "grown";
    EXPECT_GE(wall->transform().localScale().x, wall->sizeYMax);
    // Growth goes in whole steps, so the last one may pass the maximum, but by less than one step.
    EXPECT_LT(wall->transform().localScale().x, wall->sizeYMax + weapons::Barrier::GrowthStep);
    EXPECT_TRUE(wall->rb->freezeRotation());
}

TEST_F(Shields, TheBubbleSendsFastDynamicBodiesBackFlashesFourStepsAndGoesAfterItsTime) {
    TwoHandFighter* f = shooter();
    auto* bubble = armed<weapons::energyShield>(WeaponId::forceField, f);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->target.get(), &bubble->gameObject()) << "its end is its own object going";
    // No bit of the owner's pair of layers may be left in the effector's mask.
    EXPECT_EQ(bubble->eff->colliderMask() & weapons::ShieldLayers::pairOf(6), 0u) << "it spares its owner's side";
    const float t0 = now();
    const eng::Vec2 centre = bubble->transform().position();

    struct Case {
        eng::Vec2 velocity;
        eng::BodyType2D type;
        bool deflected;
    };
    // The first two cases close in on the speed limit: 7.2 is sent back, while (7, 1), whose speed
    // is about 7.07, passes. The kinematic body is much faster and is still left alone.
    for (const Case& c : {Case{{7.2f, 0.f}, eng::BodyType2D::Dynamic, true}, Case{{7.f, 1.f}, eng::BodyType2D::Dynamic, false},
                          Case{{20.f, 0.f}, eng::BodyType2D::Kinematic, false}}) {
        // Placed left of the centre and moving right, so it is on its way in and outwards means
        // negative x.
        eng::RigidBody2D* body = loose(centre + eng::Vec2{-1.f, 0.f}, 0, c.type);
        body->setVelocity(c.velocity);
        bubble->OnTriggerEnter2D(body->gameObject().GetComponent<eng::Collider2D>());
        if (c.deflected) {
            // Nine tenths of the speed turned round plus 10 outwards: 7.2 becomes -6.48 - 10 =
            // -16.48.
            EXPECT_NEAR(body->velocity().x, -0.9f * c.velocity.x - 10.f, 1e-3f) << "back, and out of the bubble";
            EXPECT_EQ(bubble->time, weapons::energyShield::FlashSteps);
        } else {
            EXPECT_FLOAT_EQ(body->velocity().x, c.velocity.x);
        }
        // Removed before any step is played, so that it cannot enter the bubble by itself and
        // start another flash.
        eng::Destroy(&body->gameObject());
    }
    int red = 0;
    // No step has run since the deflection, so the flash is still whole here. Eight steps are
    // twice its length and show that it also stops.
    for (int i = 0; i < 8; ++i) {
        steps(1);
        if (bubble->spShield->color() == bubble->activeColor) ++red;
    }
    EXPECT_EQ(red, 4);

    // Shown, the bubble is drawn as wide as the area it pushes in.
    until(t0, weapons::energyShield::ShowTime + 0.05f);
    const auto* area = bubble->GetComponent<eng::CircleCollider2D>();
    ASSERT_TRUE(area);
    // Bounds are in world units, so the scales of both objects are already counted in.
    EXPECT_NEAR(bubble->spShield->bounds().size().x, area->bounds().size().x, 0.1f * area->bounds().size().x);

    // The life has three stages in a row, showing, standing and hiding, and the object must last
    // to the end of the third.
    const float end = weapons::energyShield::ShowTime + bubble->visibleTime + weapons::energyShield::HideTime;
    until(t0, end - 0.05f);
    EXPECT_TRUE(bubble->gameObject().activeSelf());
    until(t0, end + 0.05f);
    EXPECT_FALSE(bubble->gameObject().activeSelf());
    EXPECT_TRUE(bubble->dropped());
    EXPECT_EQ(heldWeapon(f, 0), nullptr) << "the hand is free";
}

TEST_F(Shields, TheFieldSparesItsOwnersSideWhileHeldAndPushesEverybodyOncePlanted) {
    TwoHandFighter* f = shooter();
    auto* emitter = armed<weapons::electric>(WeaponId::magnet, f);
    ASSERT_TRUE(emitter && emitter->eff && emitter->field);
    // There is no punch in this test: the clock starts when the weapon is armed, and it plants
    // itself at 2 s.
    const float t0 = now();
    const uint32_t own = weapons::ShieldLayers::pairOf(6);
    const float force = emitter->eff->forceMagnitude();
    EXPECT_EQ(emitter->eff->colliderMask() & own, 0u);
    EXPECT_NE(emitter->eff->colliderMask() & weapons::ShieldLayers::pairOf(9), 0u);
    until(t0, 1.95f);
    EXPECT_EQ(heldWeapon(f, 0), emitter);
    until(t0, 2.05f);
    EXPECT_EQ(heldWeapon(f, 0), nullptr) << "planted";
    // Comparing with the whole pair, and not just with non-zero, requires both of the owner's
    // layers to be back in the mask.
    EXPECT_EQ(emitter->eff->colliderMask() & own, own);
    // Planting also weakens the push to 0.8 of what was read in the hand.
    EXPECT_NEAR(emitter->eff->forceMagnitude(), 0.8f * force, 1e-3f);
    EXPECT_EQ(emitter->rb->bodyType(), eng::BodyType2D::Static);
    until(t0, 8.95f);
    EXPECT_TRUE(emitter->field->activeSelf());
    until(t0, 9.05f);
    EXPECT_FALSE(emitter->gameObject().activeSelf());
    // The field is checked on its own flag, since it must be switched off as well and not just the
    // emitter.
    EXPECT_FALSE(emitter->field->activeSelf());
}

TEST_F(Shields, TheGloveBlastsOnceWhileItsBlastShowsAndOnceMoreAsItGoes) {
    TwoHandFighter* f = shooter();
    // The sound is put in through the set-up function given to armed, so that booms() can count
    // the blasts.
    auto* glove = armed<weapons::repulsiveGloves>(WeaponId::gauntlet, f, [this](weapons::repulsiveGloves& g) { g.explodeSFX = boom; });
    ASSERT_TRUE(glove && glove->explosion);
    EXPECT_EQ(glove->peff->colliderMask() & weapons::ShieldLayers::pairOf(6), 0u);
    const float t0 = now();
    eng::RigidBody2D* box = loose({10.f, 10.f});
    hit(glove, box, glove->transform().position(), 5.f);
    // No step lies between the two hits, so the second surely falls while the first blast is
    // showing and must be ignored.
    hit(glove, box, glove->transform().position(), 5.f);
    EXPECT_TRUE(glove->explosion->activeSelf());
    EXPECT_EQ(booms(), 1) << "one blast while it shows";
    for (int i = 0; i < 40 && glove->explosion->activeSelf(); ++i) steps(1);
    ASSERT_FALSE(glove->explosion->activeSelf());
    hit(glove, box, glove->transform().position(), 5.f);
    EXPECT_TRUE(glove->explosion->activeSelf()) << "again once the last one is over";
    // The second blast has to be over before the glove's time is up; otherwise the check for a
    // last blast could be met by this one.
    for (int i = 0; i < 40 && glove->explosion->activeSelf(); ++i) steps(1);
    until(t0, weapons::repulsiveGloves::Duration + 0.05f);
    EXPECT_FALSE(glove->gameObject().activeSelf());
    EXPECT_TRUE(glove->explosion->activeSelf()) << "a last blast as it goes";
    EXPECT_EQ(heldWeapon(f, 0), nullptr);
}

TEST_F(Shields, TheHeldShieldIsUnhurtInItsFirstSecondThenLosesByTheHitAndStallsOnABlow) {
    TwoHandFighter* f = shooter();
    auto* s = armed<weapons::shield>(WeaponId::shield, f);
    ASSERT_TRUE(s);
    const float t0 = now();
    eng::RigidBody2D* ape = loose({10.f, 10.f}, 9);
    // The tag decides what a hit does: this body costs the shield strength, while the one tagged
    // as damage stalls it.
    ape->gameObject().setTag(std::string(body::BodySettings::FighterPartTag));
    eng::RigidBody2D* fist = loose({-10.f, 10.f}, 9);
    fist->gameObject().setTag(std::string(body::BodySettings::DamageTag));
    hit(s, ape, s->transform().position(), 100.f);
    EXPECT_FLOAT_EQ(s->hp, 100.f) << "no loss in its first second, however hard";
    until(t0, weapons::shield::GraceTime + 0.02f);
    hit(s, ape, s->transform().position(), 10.f);
    // The loss follows the square of the speed: 100 - 8 = 92 for a square of 100, then 92 - 2 = 90
    // for a square of 5.
    EXPECT_FLOAT_EQ(s->hp, 92.f) << "v^2 = 100 costs 8";
    hit(s, ape, s->transform().position(), std::sqrt(5.f));
    EXPECT_FLOAT_EQ(s->hp, 90.f) << "v^2 = 5 costs 2";

    // A blow from a striking thing: six steps without steering, then the stick swings it again.
    f->dir = {1.f, 0.f};
    hit(s, fist, s->transform().position(), 1.f);
    EXPECT_TRUE(s->rb->freezeRotation());
    int still = 0;
    for (int i = 0; i < 8; ++i) {
        // Read before each step, so the state right after the blow counts as the first. Eight
        // rounds for six expected ones show that the stall ends.
        if (s->stuckTime >= 0) ++still;
        steps(1);
    }
    EXPECT_EQ(still, 6);
    EXPECT_FALSE(s->rb->freezeRotation());

    until(t0, weapons::shield::Duration - 0.05f);
    EXPECT_EQ(heldWeapon(f, 0), s);
    until(t0, weapons::shield::Duration + 0.05f);
    EXPECT_FALSE(s->gameObject().activeSelf()) << "dropped at 15 s";
    EXPECT_EQ(heldWeapon(f, 0), nullptr);

    auto* second = armed<weapons::shield>(WeaponId::shield, f);
    ASSERT_TRUE(second);
    // Set by hand to skip the first second without damage, so that the hits below count at once.
    second->canDamage = true;
    // Stops as soon as the shield is gone; the limit of 20 hits ends the loop if it never breaks.
    for (int i = 0; i < 20 && second->gameObject().activeSelf(); ++i) hit(second, ape, second->transform().position(), 100.f);
    EXPECT_LE(second->hp, 0.f);
    EXPECT_FALSE(second->gameObject().activeSelf()) << "dropped at 0";
}

}  // namespace
}  // namespace weapon_tests
