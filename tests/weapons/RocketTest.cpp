// The missiles fly nose first from 0.02 s after the punch and explode at their first contact
// after the launch; the mini missiles steer away from what stands close ahead and home onto a
// fighter they see; the rocket fist locks onto what its nose strikes and explodes 4 s after its
// launch.
#include <gtest/gtest.h>

#include <string>

#include "body/BodySettings.h"
#include "content/weapons/RocketTemplates.h"
#include "core/PhysicsLayers.h"
#include "engine/object/Object.h"
#include "engine/object/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ConstantForce2D.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/ThrownTestFixture.h"
#include "weapons/firebloc.h"
#include "weapons/iceBloc.h"
#include "weapons/rockets/MiniMissileBehavior.h"
#include "weapons/rockets/Missile.h"
#include "weapons/rockets/RocketPunch.h"
#include "weapons/rockets/RocketSettings.h"

namespace weapon_tests {
namespace {

using core::WeaponId;

// Checks the flying weapons by playing fixed physics steps and reading their state at set times.
// Real collisions are not awaited: touch() builds one contact by hand and passes it straight to
// the weapon, so each test picks the moment, the place and the other body. The missile and fist
// tests arm a fighter, punch, and then time what follows, while the mini missile tests take a
// started missile from mini() without any fighter. Bodies from block() serve as obstacles,
// fighters and rubble.
class Rockets : public ThrownTest {
protected:
    // A contact from `other` at `point` as the physics reports it.
    template <class C>
    static void touch(C* receiver, eng::GameObject* other, eng::Vec2 point) {
        // One contact per receiver type, overwritten by the next call. The collision is given just
        // its address, so the point must be read before touch() runs again.
        static eng::ContactPoint2D contact;
        contact.point = point;
        eng::Collision2D c;
        c.gameObject = other;
        // A null `other` stands for a hit with no body behind it; several tests set a weapon off
        // that way.
        c.rigidbody = other ? other->GetComponent<eng::RigidBody2D>() : nullptr;
        c.setSource(&contact, [](const eng::Collision2D& self, std::vector<eng::ContactPoint2D>& out) {
            out.push_back(*static_cast<const eng::ContactPoint2D*>(self.source()));
        });
        // Calling the handler directly bypasses the physics, so `other` may lie far from the
        // weapon and no step has to be played for the contact to arrive.
        receiver->OnCollisionEnter2D(c);
    }

    // Kinematic unless asked otherwise, so an obstacle stays where the test put it. A body that is
    // to be shoved has to be dynamic.
    static eng::GameObject* block(eng::Vec2 at, eng::Vec2 size, float tilt, int layer, bool dynamic = false) {
        eng::GameObject* go = eng::GameObject::Create("block");
        go->setLayer(layer);
        go->transform().setPositionAndRotation(at, tilt);
        go->AddComponent<eng::BoxCollider2D>()->setSize(size);
        auto* body = go->AddComponent<eng::RigidBody2D>();
        body->setBodyType(dynamic ? eng::BodyType2D::Dynamic : eng::BodyType2D::Kinematic);
        // The fist test divides the nose impulse by this 5 to get the expected speed, so the two
        // must change together.
        if (dynamic) body->setMass(5.f);
        return go;
    }

    // A mini missile of the kind let go at the origin, nose down, started.
    weapons::MiniMissileBehavior* mini(WeaponId kind) {
        eng::GameObject* go = content::RocketTemplates::miniMissile(core::PhysicsLayers::Building);
        auto* m = go->GetComponent<weapons::MiniMissileBehavior>();
        // Set before the object is switched on, so that its start already sees the right kind.
        m->WeapType = kind;
        go->SetActive(true);
        steps(1);
        // The step that started it may also have moved it, hence the reset. With rotation 0 its up
        // axis is (0, 1) and its nose, which is minus up, points to (0, -1), the direction the
        // search tests pass in.
        m->rb->SetTransform({}, 0.f);
        m->rb->setVelocity({});
        return m;
    }
};

// The values expected of one kind: scale is checked in the hand, mass and thrust after the launch.
struct MissileCase {
    WeaponId kind;
    float mass, thrust, scale;
};
// GoogleTest calls this to print the parameter, so a failure names the kind instead of dumping
// bytes.
void PrintTo(const MissileCase& c, std::ostream* os) { *os << core::WeaponIdNames[static_cast<size_t>(c.kind)]; }

class MissileLaunch : public Rockets, public ::testing::WithParamInterface<MissileCase> {};

TEST_P(MissileLaunch, HeldItIgnoresContactsLaunchedItFliesAlongItsNoseGoesNeutralAndExplodesAtItsFirstContact) {
    const MissileCase& c = GetParam();
    TwoHandFighter* f = shooter();
    auto* m = held<weapons::Missile>(c.kind, f);
    ASSERT_TRUE(m && m->explosion);
    EXPECT_FLOAT_EQ(m->transform().localScale().x, c.scale);
    eng::GameObject* ape = block({5.f, 5.f}, {1.f, 1.f}, 0.f, 9);
    touch(m, ape, m->rb->position());
    EXPECT_FALSE(m->exploded) << "held, a contact does nothing";

    // Taken before the punch, as this is the direction the launch has to keep. The nose is minus
    // the up axis.
    const eng::Vec2 nose = -m->rb->up();
    punch(f);
    const float t0 = now();
    EXPECT_TRUE(m->GigaDrill);
    // The samples at 0.015 and 0.025 s bracket the launch: nearly no speed at the first, about 15
    // along the nose at the second. Both count from t0, so the waits do not add up.
    until(t0, 0.015f);
    EXPECT_LT(m->rb->velocity().magnitude(), 1.f) << "still in the hand";
    until(t0, 0.025f);
    EXPECT_NEAR(m->rb->velocity().x, 15.f * nose.x, 0.6f);
    EXPECT_NEAR(m->rb->velocity().y, 15.f * nose.y, 0.6f);
    EXPECT_FLOAT_EQ(m->rb->mass(), c.mass);
    EXPECT_FLOAT_EQ(m->speed, c.thrust);
    EXPECT_EQ(heldWeapon(f, 0), nullptr) << "the hand let go";
    // Two more samples, at 0.49 and 0.51 s, bracket the change from layer 10 to the neutral layer.
    until(t0, 0.49f);
    EXPECT_EQ(m->gameObject().layer(), 10);
    until(t0, 0.51f);
    EXPECT_EQ(m->gameObject().layer(), core::PhysicsLayers::Building);

    // The same body and the same call that did nothing in the hand, so the launch is what makes
    // the difference.
    touch(m, ape, m->rb->position());
    EXPECT_TRUE(m->exploded);
    if (c.kind == WeaponId::missileBig) {
        EXPECT_TRUE(m->gameObject().activeSelf()) << "the big one waits a tenth of a second";
        // Counted from the contact and not from t0, since the fuse starts with the hit.
        until(now(), weapons::Missile::BigFuse + 0.01f);
    }
    EXPECT_FALSE(m->gameObject().activeSelf());
    EXPECT_TRUE(m->explosion->activeSelf());
    EXPECT_EQ(booms(), 1);
}

// The last argument names each instance after its kind. GoogleTest wants these names unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, MissileLaunch,
                         ::testing::Values(MissileCase{WeaponId::missile, 10.f, 200.f, 1.f},
                                           MissileCase{WeaponId::missileBig, 200.f, 10000.f, 1.5f}),
                         [](const auto& info) { return std::string(core::WeaponIdNames[static_cast<size_t>(info.param.kind)]); });

TEST_F(Rockets, TheFireMissileSpreadsSmallPatchesAroundItAndTheIceMissileLinesItsBlocksUpBehindItsNose) {
    for (WeaponId kind : {WeaponId::missileFire, WeaponId::missileIce}) {
        SCOPED_TRACE(std::string(core::WeaponIdNames[static_cast<size_t>(kind)]));
        TwoHandFighter* f = shooter();
        auto* m = held<weapons::Missile>(kind, f);
        // An empty list would let the loop below pass without checking a single block. The list is
        // called fire for the ice kind too.
        ASSERT_TRUE(m && !m->fire.empty());
        punch(f);
        until(now(), 0.1f);
        // Place and axis are read before the contact, because the expected positions are worked
        // out from the moment of the hit.
        const eng::Vec2 at = m->transform().position();
        const eng::Vec2 up = m->rb->up();
        touch(m, nullptr, at);
        for (size_t i = 0; i < m->fire.size(); ++i) {
            eng::GameObject* block = m->fire[i].get();
            ASSERT_TRUE(block && block->activeSelf()) << i;
            const eng::Vec2 p = block->transform().position();
            const float s = block->transform().localScale().x;
            if (kind == WeaponId::missileFire) {
                EXPECT_TRUE(block->GetComponent<weapons::firebloc>());
                EXPECT_FLOAT_EQ(s, weapons::Missile::FireScale);
                EXPECT_LE((p - at).magnitude(), 1.f + 1e-4f);
            } else {
                EXPECT_TRUE(block->GetComponent<weapons::iceBloc>());
                EXPECT_GE(s, weapons::Missile::IceScaleMin);
                EXPECT_LE(s, weapons::Missile::IceScaleMax);
                // The row runs along minus up with one block per unit: block 0 belongs 0.5 from
                // the hit, block 2 belongs 2.5 from it. Each may stray up to 1 from its place.
                const eng::Vec2 inRow = at - (static_cast<float>(i) + 0.5f) * up;
                EXPECT_LE((p - inRow).magnitude(), 1.f + 1e-4f) << "block " << i << " in its place in the row";
            }
        }
    }
}

TEST_F(Rockets, AMiniMissileTurnsAwayFromAnObstacleAheadAndHomesOntoAFighterItSees) {
    // An obstacle 10 below, its face turned so its normal makes +30 degrees with the missile's
    // up axis.
    eng::GameObject* slope = block({0.f, -10.5f}, {8.f, 1.f}, -30.f, core::PhysicsLayers::Default);
    steps(1);
    weapons::MiniMissileBehavior* m = mini(WeaponId::minimissiles);
    // An obstacle is no target, so the search returns false, but it leaves the turn to make in
    // rot.
    EXPECT_FALSE(m->targetCheck({0.f, 0.f}, {0.f, -1.f}, weapons::MiniMissileBehavior::SearchLength));
    EXPECT_NEAR(m->rot, 60.f, 1e-3f);
    const float before = m->rb->rotation();
    steps(1);
    // The turn is spread over steps and not made at once: with a step of 0.02 s it would be 3.6 of
    // the 60 degrees.
    EXPECT_NEAR(m->rb->rotation() - before, 180.f * eng::Time::fixedDeltaTime(), 1e-3f) << "180 degrees a second";

    // A fighter ahead, to one side of its line: locked on, searching no more, pointing at it.
    eng::Destroy(slope);
    // Eight wide and centred at x = 2, it covers x from -2 to 6, so a search straight down from
    // the origin meets it although its centre lies to one side.
    eng::GameObject* fighter = block({2.f, -8.f}, {8.f, 1.f}, 0.f, 9);
    steps(1);
    // The step before may have turned the missile, so it is set nose down again for the direct
    // search.
    m->rb->SetTransform({}, 0.f);
    EXPECT_TRUE(m->targetCheck({0.f, 0.f}, {0.f, -1.f}, weapons::MiniMissileBehavior::SearchLength));
    EXPECT_TRUE(m->hasTarget);
    EXPECT_EQ(m->rbTarget.get(), fighter->GetComponent<eng::RigidBody2D>());
    EXPECT_FLOAT_EQ(m->rot, 0.f);
    // Locking on has to cancel the repeating search; otherwise it could go on steering by
    // obstacles.
    EXPECT_FALSE(m->IsInvoking(std::string(weapons::RocketSettings::CallCheckTarget)));
    for (int i = 0; i < 3; ++i) {
        steps(1);
        const eng::Vec2 toTarget = (fighter->transform().position() - m->rb->position()).normalized();
        // 0.999 allows about 2.6 degrees. From the origin the target's centre lies 14 degrees off
        // straight down, a dot product of 0.97, so a missile that had not turned would fail.
        EXPECT_GT(eng::Vec2::Dot(-m->rb->up(), toTarget), 0.999f) << "its nose on the target, step " << i;
    }
    // The target gone: it flies on without one.
    eng::Destroy(fighter);
    // Two steps leave room for the destruction to go through and for the missile to notice it.
    steps(2);
    EXPECT_FALSE(m->hasTarget);
}

TEST_F(Rockets, TheFastKindThrustsFourTimesAsHardHoweverOftenItIsSetUp) {
    weapons::MiniMissileBehavior* plain = mini(WeaponId::minimissiles);
    weapons::MiniMissileBehavior* fast = mini(WeaponId::minimissilesFast);
    plain->init();
    fast->init();
    // The repeat is the point of the test: a factor multiplied in at every set-up would give 16
    // times the thrust here instead of 4.
    fast->init();
    EXPECT_FLOAT_EQ(plain->reactor->relativeForce().y, -content::RocketTemplates::MiniThrust);
    EXPECT_FLOAT_EQ(fast->reactor->relativeForce().y, -4.f * content::RocketTemplates::MiniThrust);
}

TEST_F(Rockets, AMiniMissileGoesOffByItsType) {
    for (WeaponId kind : {WeaponId::minimissiles, WeaponId::minimissilesFire, WeaponId::minimissilesIce}) {
        SCOPED_TRACE(std::string(core::WeaponIdNames[static_cast<size_t>(kind)]));
        weapons::MiniMissileBehavior* m = mini(kind);
        // No fighter armed this missile, so the counted sound is put in by hand.
        m->explodeSFX = boom;
        const eng::Vec2 at = m->rb->position();
        touch(m, nullptr, at);
        EXPECT_FALSE(m->gameObject().activeSelf());
        eng::GameObject* ex = m->explosion.get();
        ASSERT_TRUE(ex && ex->activeSelf());
        EXPECT_LT((ex->transform().position() - at).magnitude(), 1e-4f);
        const float s = ex->transform().localScale().x;
        if (kind == WeaponId::minimissiles) {
            EXPECT_NE(ex->tag(), std::string(body::BodySettings::ExplosionTag));
            // The tag comes only after the delay, when the missile itself is already switched off,
            // so the delayed call has to survive that.
            until(now(), weapons::MiniMissileBehavior::TagDelay + 0.005f);
            EXPECT_EQ(ex->tag(), std::string(body::BodySettings::ExplosionTag));
            EXPECT_EQ(ex->layer(), core::PhysicsLayers::Building);
        } else if (kind == WeaponId::minimissilesFire) {
            EXPECT_TRUE(ex->GetComponent<weapons::firebloc>());
            EXPECT_FLOAT_EQ(s, weapons::MiniMissileBehavior::FireScale);
        } else {
            EXPECT_TRUE(ex->GetComponent<weapons::iceBloc>());
            EXPECT_GE(s, weapons::MiniMissileBehavior::IceScaleMin);
            EXPECT_LE(s, weapons::MiniMissileBehavior::IceScaleMax);
        }
    }
    // One sound for each of the three kinds, summed over the whole loop.
    EXPECT_EQ(booms(), 3);
}

TEST_F(Rockets, TheFistsNoseShovesAndLocksOntoABodyItsSideDoesNotAndItExplodesFourSecondsAfterItsLaunch) {
    TwoHandFighter* f = shooter();
    auto* fist = held<weapons::RocketPunch>(WeaponId::rocket, f);
    ASSERT_TRUE(fist && fist->explosion);
    punch(f);
    const float t0 = now();
    until(t0, 0.05f);
    // Both bodies stand well away from the fist, so that the contacts passed in by hand are the
    // ones that count.
    eng::GameObject* ape = block({10.f, 10.f}, {1.f, 1.f}, 0.f, 9, true);
    eng::GameObject* rubble = block({-10.f, 10.f}, {1.f, 1.f}, 0.f, 0, true);
    rubble->setTag(std::string(body::BodySettings::GroundTag));
    steps(1);
    const eng::Vec2 up = fist->rb->up();
    const eng::Vec2 side = fist->rb->right();
    eng::RigidBody2D* apeBody = ape->GetComponent<eng::RigidBody2D>();

    // 0.4 along the right axis is the fist's flank. The same body is used again below, so only the
    // place of the contact differs.
    touch(fist, ape, fist->rb->position() + 0.4f * side);
    steps(1);
    EXPECT_FALSE(fist->hasTarget) << "struck with its side";
    EXPECT_LT(apeBody->velocity().magnitude(), 1e-3f);

    // The rubble has to come before the nose hit on the ape: once the fist is locked on, hasTarget
    // would be true whatever the rubble did.
    touch(fist, rubble, fist->rb->position() - 0.4f * up);
    EXPECT_FALSE(fist->hasTarget) << "a piece of ground is shoved, never followed";
    EXPECT_FALSE(fist->rb->freezeRotation());

    touch(fist, ape, fist->rb->position() - 0.4f * up);
    steps(1);
    EXPECT_TRUE(fist->hasTarget);
    EXPECT_EQ(fist->target.get(), ape);
    const eng::Vec2 v = apeBody->velocity();
    // Speed gained is impulse over mass, directed along the nose, which is minus up. The step
    // before the reading lets the impulse act.
    EXPECT_NEAR(v.x, -weapons::RocketPunch::NoseImpulse / 5.f * up.x, 0.5f);
    EXPECT_NEAR(v.y, -weapons::RocketPunch::NoseImpulse / 5.f * up.y, 0.5f);

    // The delay runs from the launch, so the contacts above neither set the fist off early nor
    // restart its clock.
    until(t0, weapons::RocketPunch::ExplodeDelay - 0.01f);
    EXPECT_TRUE(fist->gameObject().activeSelf());
    until(t0, weapons::RocketPunch::ExplodeDelay + 0.01f);
    EXPECT_FALSE(fist->gameObject().activeSelf());
    EXPECT_TRUE(fist->exploded);
    EXPECT_TRUE(fist->explosion->activeSelf());
}

}  // namespace
}  // namespace weapon_tests
