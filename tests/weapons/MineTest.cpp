// The sticky mine: it sticks where it first lands, facing away from what it stuck to; only
// another object sets it off, a quarter of a second later, and what it spreads depends on its
// type; above a speed limit it is slowed hard.
#include <gtest/gtest.h>

#include <string>

#include "engine/object/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/ThrownTestFixture.h"
#include "weapons/thrown/mine.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

// Throws real mines at a wall and then sets them off with contacts made by hand. stuckOn covers
// the first half: a fighter holds the mine, punches, and fine frames run until it sticks. touch
// covers the second by calling the contact handler directly, so the quarter-second delay can be
// timed from a known moment. Sticking has to come first, because a mine's first contact attaches
// it and only a later one from a different object triggers it.
class Mine : public ThrownTest {
protected:
    // A wall under the fighter's hand 1, turned by `tilt` degrees; static unless given a body.
    eng::GameObject* wall(float tilt, bool withBody = false) {
        eng::GameObject* go = eng::GameObject::Create("wall");
        go->transform().setPositionAndRotation({0.8f, 1.f}, tilt);
        go->AddComponent<eng::BoxCollider2D>()->setSize({6.f, 1.f});
        // Kinematic, so neither gravity nor the mine's impact moves the block, while the hinge
        // still has a body to attach to.
        if (withBody) go->AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Kinematic);
        return go;
    }

    // A mine of the kind thrown down from hand 1 onto `target`, played until it sticks.
    weapons::mine* stuckOn(WeaponId kind, eng::GameObject* target, const std::function<void(weapons::mine&)>& tune = {}) {
        TwoHandFighter* f = shooter();
        auto* m = held<weapons::mine>(kind, f, tune);
        if (!m) return nullptr;
        punch(f);
        // Fine frames stop the loop close to the moment of contact, and 120 of them bound the wait
        // if the mine misses.
        for (int i = 0; i < 120 && !m->connected; ++i) engine->runFrames(1, kFine);
        // Catches a mine that stuck to something else on its way, which would make the later
        // contacts mean something different.
        EXPECT_EQ(m->touchedObject.get(), target);
        return m;
    }

    // A contact from `other` as the physics reports it.
    static void touch(weapons::mine* m, eng::GameObject* other) {
        eng::Collision2D c;
        c.gameObject = other;
        // Stays null for a static object, which has a collider but no body; a null `other` is
        // passed on as it is.
        c.rigidbody = other ? other->GetComponent<eng::RigidBody2D>() : nullptr;
        c.ownRigidbody = m->rb.get();
        m->OnCollisionEnter2D(c);
    }

    // The search covers the whole scene, so the count equals what one mine spread only while
    // nothing else in the test makes fire or ice.
    static std::vector<weapons::firebloc*> activeFire() { return eng::FindObjectsOfType<weapons::firebloc>(); }
    static std::vector<weapons::iceBloc*> activeIce() { return eng::FindObjectsOfType<weapons::iceBloc>(); }
};

TEST_F(Mine, TheFirstContactSticksItWithItsUpAxisAlongTheNormalAndNoSpeed) {
    eng::GameObject* ground = wall(30.f);
    weapons::mine* m = stuckOn(WeaponId::mine, ground);
    ASSERT_TRUE(m && m->connected);
    // The mine lands on the wall's top face, so the contact normal is the wall's up axis, about
    // (-0.5, 0.87) at a tilt of 30 degrees.
    const eng::Vec2 normal = ground->transform().up();
    EXPECT_NEAR(m->normalDir.x, normal.x, 0.05f);
    EXPECT_NEAR(m->normalDir.y, normal.y, 0.05f);
    EXPECT_NEAR(m->rb->up().x, normal.x, 0.05f) << "up along the normal";
    EXPECT_NEAR(m->rb->up().y, normal.y, 0.05f);
    EXPECT_TRUE(m->rb->freezeRotation());
    ASSERT_TRUE(m->hjConnect->enabled());
    EXPECT_EQ(m->hjConnect->connectedBody(), nullptr) << "the ground has no body: pinned to the world";
    const eng::Vec2 at = m->rb->position();
    // Half a second is twice the trigger delay, so a trigger wrongly started by the ground would
    // have gone off by the end.
    seconds(0.5f);
    EXPECT_LT(m->rb->velocity().magnitude(), 0.05f);
    EXPECT_LT((m->rb->position() - at).magnitude(), 0.05f) << "it stays where it stuck";
    EXPECT_TRUE(m->gameObject().activeSelf()) << "touching its ground all along sets nothing off";
    EXPECT_FALSE(m->touchEnnemy);
}

TEST_F(Mine, OnABodyItHangsOnItsHingeFromThatBody) {
    eng::GameObject* block = wall(0.f, true);
    weapons::mine* m = stuckOn(WeaponId::mine, block);
    ASSERT_TRUE(m && m->connected);
    // The hinge must name the block's body, unlike on bodiless ground, where it is pinned to the
    // world.
    EXPECT_EQ(m->hjConnect->connectedBody(), block->GetComponent<eng::RigidBody2D>());
}

TEST_F(Mine, TheSameObjectAgainDoesNothingAnotherSetsItOffAQuarterSecondLaterWhateverItsSide) {
    eng::GameObject* ground = wall(0.f);
    weapons::mine* m = stuckOn(WeaponId::mine, ground);
    ASSERT_TRUE(m);
    // The mine remembers what it stuck to, and a repeated contact from that object leaves it armed
    // and its component enabled.
    touch(m, ground);
    EXPECT_FALSE(m->touchEnnemy);
    EXPECT_TRUE(m->enabled());

    // Its own side's bodies count like any other.
    eng::GameObject* mate = &shooter()->torso->gameObject();
    // Noted right before the contact, so both waits below are measured from the trigger itself.
    const float t0 = now();
    touch(m, mate);
    EXPECT_TRUE(m->touchEnnemy);
    // The trigger switches the component off and turns the indicator red at once; the blast
    // follows only after the delay.
    EXPECT_FALSE(m->enabled());
    EXPECT_EQ(m->spIndic->color(), eng::Color(1.f, 0.f, 0.f, 1.f));
    // This look comes 0.01 s before the delay ends and the next one 0.005 s after it, so the blast
    // must fall within that gap.
    until(t0, weapons::mine::TriggerDelay - 0.01f);

    EXPECT_TRUE(m->gameObject().activeSelf());
    EXPECT_EQ(booms(), 0);
    until(t0, weapons::mine::TriggerDelay + 0.005f);
    EXPECT_FALSE(m->gameObject().activeSelf());
    EXPECT_TRUE(m->exploded);
    EXPECT_EQ(booms(), 1);
    eng::GameObject* ex = m->explosion.get();
    ASSERT_TRUE(ex);
    EXPECT_TRUE(ex->activeSelf());
    // The explosion is detached because the mine's own object goes inactive; as its child it would
    // vanish with it.
    EXPECT_EQ(ex->transform().parent(), nullptr);
    EXPECT_NEAR(ex->transform().localScale().x, weapons::mine::ExplosionScale, 1e-5f);
    EXPECT_LT((ex->transform().position() - m->transform().position()).magnitude(), 1e-3f);

    // Nothing sets it off twice.
    touch(m, mate);
    // Longer than the trigger delay, so a second blast would have been heard by now.
    seconds(0.5f);
    EXPECT_EQ(booms(), 1);
}

struct ChargeRow {
    WeaponId kind;
    // Size given to the mine's elementalExplosion, and so the number of fires or ice blocks
    // expected.
    int slots;
    // The explosion's scale, or 0 when the type has no explosion.
    float explosion;
    float fireScale;  // 0: no fire
    float iceRadius;  // 0: no ice
};

// The test library finds this by argument lookup, so it must stay in ChargeRow's namespace;
// without it a failing row would be printed as raw bytes.
void PrintTo(const ChargeRow& r, std::ostream* os) {
    *os << core::WeaponIdNames[static_cast<size_t>(r.kind)] << " with " << r.slots << " slots";
}

// Adds the row parameter to the fixture, so each row runs as a test with its own scene.
class MineCharge : public Mine, public ::testing::WithParamInterface<ChargeRow> {};

TEST_P(MineCharge, EachTypeSpreadsWhatItCarriesAroundTheMineAndGoesWithItsSound) {
    const ChargeRow& row = GetParam();
    eng::GameObject* ground = wall(0.f);
    // The slots are resized before the throw, since their number decides how many pieces the blast
    // spreads.
    weapons::mine* m = stuckOn(row.kind, ground, [&row](weapons::mine& w) { w.elementalExplosion.resize(static_cast<size_t>(row.slots)); });
    ASSERT_TRUE(m);
    EXPECT_EQ(m->explosion.get() != nullptr, row.explosion > 0.f) << "an explosion only for the blasting types";
    // The position is kept before the trigger, as the spread is measured from where the mine was
    // stuck.
    const eng::Vec2 at = m->transform().position();
    touch(m, &shooter()->torso->gameObject());
    while (m->gameObject().activeSelf() && now() < 5.f + m->rb->position().x) engine->runFrames(1, kFine);
    EXPECT_FALSE(m->gameObject().activeSelf());
    // The sound belongs to the mine going off, not to the explosion object, so an ice mine without
    // one is heard too.
    EXPECT_EQ(booms(), 1);
    if (row.explosion > 0.f) {
        ASSERT_TRUE(m->explosion && m->explosion->activeSelf());
        EXPECT_NEAR(m->explosion->transform().localScale().x, row.explosion, 1e-5f);
    }
    const auto fire = activeFire();
    const auto ice = activeIce();
    // A type without fire must leave none, and a fire type with no slots also leaves none but
    // still explodes.
    EXPECT_EQ(fire.size(), row.fireScale > 0.f ? static_cast<size_t>(row.slots) : 0u);
    EXPECT_EQ(ice.size(), row.iceRadius > 0.f ? static_cast<size_t>(row.slots) : 0u);
    for (weapons::firebloc* p : fire) {
        EXPECT_NEAR(p->transform().localScale().x, row.fireScale, 1e-5f);
        EXPECT_LE((p->transform().position() - at).magnitude(), weapons::mine::FireRadius + 0.1f);
    }
    for (weapons::iceBloc* b : ice) {
        const float s = b->transform().localScale().x;
        // Ice blocks vary in size, so a range is checked where fire has one fixed scale.
        EXPECT_GE(s, 0.7f);
        EXPECT_LE(s, 1.3f);
        EXPECT_LE((b->transform().position() - at).magnitude(), row.iceRadius + 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, MineCharge,
                         ::testing::Values(ChargeRow{WeaponId::mine, 5, 1.92f, 0.f, 0.f},
                                           ChargeRow{WeaponId::mineFire, 5, 0.75f, 0.25f, 0.f},
                                           ChargeRow{WeaponId::mineIce, 5, 0.f, 0.f, 2.5f},
                                           ChargeRow{WeaponId::AG_mineFire, 5, 0.75f, 0.25f, 0.f},
                                           ChargeRow{WeaponId::AG_mineIce, 5, 0.f, 0.f, 2.5f},
                                           ChargeRow{WeaponId::mineFire, 0, 0.75f, 0.25f, 0.f},
                                           ChargeRow{WeaponId::mineIce, 0, 0.f, 0.f, 2.5f}),
                         [](const auto& info) {
                             // Test names must be unique within the suite, and mineFire and
                             // mineIce each appear twice; the slot count separates mineFire_5 from
                             // mineFire_0.
                             return std::string(core::WeaponIdNames[static_cast<size_t>(info.param.kind)]) + "_" +
                                    std::to_string(info.param.slots);
                         });

TEST_F(Mine, AboveTheSpeedLimitItLosesSeventyPercentOfItsSpeedInOneStep) {
    TwoHandFighter* f = shooter();
    auto* m = held<weapons::mine>(WeaponId::mine, f);
    punch(f);
    seconds(0.1f);
    // The limit is tested on a mine in flight, so it has to have left the hand before its speed is
    // set.
    ASSERT_TRUE(m->dropped());
    const float limit = std::sqrt(weapons::mine::MaxSpeedSq);
    // The first two speeds lie a thousandth on either side of the limit, and the third is far
    // above it.
    for (float speed : {limit * 0.999f, limit * 1.001f, 80.f}) {
        m->rb->setVelocity({speed, 0.f});
        engine->runFixedSteps(1);
        // Above the limit 30 percent is left after one step, so 80 becomes 24; below it the speed
        // stays as it was.
        const float expected = speed > limit ? speed * 0.3f : speed;
        EXPECT_NEAR(m->rb->velocity().magnitude(), expected, 0.01f * speed) << speed;
    }
}

TEST_F(Mine, StuckToABodyThatGoesItFallsLooseAndStillGoesOffOnTheNextObject) {
    eng::GameObject* block = wall(0.f, true);
    weapons::mine* m = stuckOn(WeaponId::mine, block);
    ASSERT_TRUE(m && m->connected);
    // Gravity is turned on only now that the mine is stuck, so that losing its hold shows as a
    // fall.
    eng::Physics2D::setGravity({0.f, -10.f});
    eng::Destroy(block);
    const float y = m->rb->position().y;
    seconds(0.5f);
    // Free fall at 10 for half a second covers about 1.25 units, well over the 0.5 asked for.
    EXPECT_LT(m->rb->position().y, y - 0.5f) << "nothing holds it any more";
    // It falls onto a floor and goes off there.
    eng::GameObject* floor = eng::GameObject::Create("floor");
    // The floor's top is 2.5 units below the mine, which is already falling at about 5. It lands
    // in under 0.4 s, and with the quarter-second delay the blast comes well within the 1.5 s
    // played.
    floor->transform().setPosition({0.8f, m->rb->position().y - 3.f});
    floor->AddComponent<eng::BoxCollider2D>()->setSize({8.f, 1.f});
    seconds(1.5f);
    // Although the block is gone, the mine doesn't stick a second time: the floor counts as
    // another object and triggers it.
    EXPECT_TRUE(m->touchEnnemy);
    EXPECT_FALSE(m->gameObject().activeSelf());
    EXPECT_TRUE(m->exploded);
}

}  // namespace
}  // namespace weapon_tests
