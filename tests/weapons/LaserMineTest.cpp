// The laser mine: thrown by the punch on the thrown weapons' timed throw, it sticks to the first
// thing it touches (up along the normal, heavy, its rotation frozen), lights its beam 0.5 s later
// for about 167 steps as a beam of its own in the registry, then switches off and is hidden
// 0.5 s after. A mine lost from the hand before its throw goes as a held weapon goes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/Object.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/BeamWeaponFixture.h"
#include "weapons/beams/laserMine.h"

namespace weapon_tests {
namespace {

using core::WeaponId;
using weapons::beams::laserMine;

class LaserMine : public BeamWeaponTest {
protected:
    // A slab under the fighter's hand 1, turned by `tilt` degrees; static unless given a body.
    eng::GameObject* wall(float tilt, bool withBody = false) {
        eng::GameObject* go = eng::GameObject::Create("wall");
        go->transform().setPositionAndRotation({0.8f, 1.f}, tilt);
        go->AddComponent<eng::BoxCollider2D>()->setSize({6.f, 1.f});
        if (withBody) go->AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Kinematic);
        steps(1);
        return go;
    }
    laserMine* mine(TwoHandFighter* f) { return armed<laserMine>(WeaponId::lasermine, f); }
    void untilStuck(laserMine* m) {
        for (int i = 0; i < 240 && !m->connected; ++i) engine->runFrames(1, kFine);
    }
};

TEST_F(LaserMine, ThrownStuckAlongTheNormalThenItsBeamBurnsAbout167StepsAndTheMineGoes) {
    eng::GameObject* ground = wall(30.f);
    TwoHandFighter* f = shooter();
    laserMine* m = mine(f);
    ASSERT_TRUE(m);
    punch(f);
    const float t0 = now();
    until(t0, 0.015f);
    EXPECT_EQ(heldWeapon(f, 0), m) << "still in the hand";
    until(t0, 0.025f);
    EXPECT_FALSE(heldWeapon(f, 0)) << "let go at 0.02 s";
    EXPECT_NEAR(m->rb->velocity().magnitude(), laserMine::ThrowSpeed, 0.5f);
    untilStuck(m);
    ASSERT_TRUE(m->connected);
    const float stuckAt = now();
    EXPECT_EQ(m->touchedObject.get(), ground);
    const eng::Vec2 normal = ground->transform().up();
    EXPECT_NEAR(m->normalDir.x, normal.x, 0.05f);
    EXPECT_NEAR(m->rb->up().x, normal.x, 0.05f) << "up along the normal";
    EXPECT_NEAR(m->rb->up().y, normal.y, 0.05f);
    EXPECT_FLOAT_EQ(m->rb->mass(), laserMine::StuckMass);
    EXPECT_TRUE(m->rb->freezeRotation());
    EXPECT_TRUE(m->hjConnect->enabled());
    EXPECT_EQ(m->spIndic->color(), laserMine::StuckColour);

    until(stuckAt, 0.49f);
    EXPECT_FALSE(m->laserOn);
    EXPECT_TRUE(registry->lasers.empty());
    until(stuckAt, 0.51f);
    ASSERT_TRUE(m->laserOn);
    ASSERT_TRUE(listed(m->laser));
    EXPECT_EQ(m->laser->characterOwner.get(), &m->gameObject()) << "a beam of its own";
    // The steps it has burnt already, and on to its end.
    int burning = static_cast<int>(std::lround(m->i / laserMine::LifeStep));
    bool neutralSeen = false;
    while (m->laserOn && burning < 300) {
        steps(1);
        ++burning;
        if (!neutralSeen && now() - t0 > 1.01f) {
            neutralSeen = true;
            EXPECT_EQ(m->gameObject().layer(), core::PhysicsLayers::Building) << "meets every side from 1 s";
        }
    }
    EXPECT_TRUE(neutralSeen);
    EXPECT_NEAR(burning, 167, 1);
    EXPECT_TRUE(registry->lasers.empty());
    EXPECT_FALSE(m->enabled());
    EXPECT_FALSE(m->laserLine->gameObject().activeSelf());
    EXPECT_FALSE(m->explosion->activeSelf());
    EXPECT_TRUE(m->gameObject().activeSelf());
    const float offAt = now();
    until(offAt, 0.52f);
    EXPECT_FALSE(m->gameObject().activeSelf()) << "hidden 0.5 s after";
}

TEST_F(LaserMine, ItsBeamShovesWhatItMeetsAlongItsUpAxis) {
    wall(0.f);
    TwoHandFighter* f = shooter();
    laserMine* m = mine(f);
    ASSERT_TRUE(m);
    punch(f);
    untilStuck(m);
    ASSERT_TRUE(m->connected);
    // A loose body of another side above the stuck mine, out of the fighter's way.
    eng::Destroy(&f->gameObject());
    const eng::Vec2 at = m->rb->position() + eng::Vec2{0.f, 3.f};
    eng::RigidBody2D* b = box(at, {2.f, 1.f}, 9, false);
    b->setGravityScale(0.f);
    until(now(), 1.2f);
    EXPECT_GT(b->velocity().y, 1.f) << "pushed up the beam";
    EXPECT_GT(b->position().y, at.y + 1.f);
    EXPECT_NEAR(b->position().x, at.x, 0.5f);
}

TEST_F(LaserMine, AMineLostBeforeItsThrowIsDroppedAndIgnoresThePunch) {
    TwoHandFighter* f = shooter();
    laserMine* m = mine(f);
    ASSERT_TRUE(m);
    m->removeWeap();
    EXPECT_FALSE(m->gameObject().activeSelf());
    EXPECT_EQ(m->gameObject().layer(), core::PhysicsLayers::DroppedWeapon);
    punch(f);
    until(now(), 0.1f);
    EXPECT_FALSE(m->fired);
    EXPECT_FALSE(m->GigaDrill);
}

TEST_F(LaserMine, OnlyAThrownMineSticksAndABodyOnItsWayOutIsNotHeld) {
    TwoHandFighter* f = shooter();
    laserMine* m = mine(f);
    ASSERT_TRUE(m);
    eng::GameObject* block = wall(0.f, true);
    eng::Collision2D c;
    c.gameObject = block;
    c.rigidbody = block->GetComponent<eng::RigidBody2D>();
    c.ownRigidbody = m->rb.get();
    m->OnCollisionEnter2D(c);
    EXPECT_FALSE(m->connected) << "a touch in the hand does not stick it";
    punch(f);
    until(now(), 0.01f);
    m->OnCollisionEnter2D(c);
    EXPECT_FALSE(m->connected) << "nor one between arming and launch";
    until(now(), 0.02f);
    ASSERT_FALSE(heldWeapon(f, 0));
    eng::Destroy(block);
    m->OnCollisionEnter2D(c);
    EXPECT_TRUE(m->connected);
    EXPECT_FALSE(m->hjConnect->enabled());
}

}  // namespace
}  // namespace weapon_tests
