#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/physics/internal/Box2DReserve.h"

using eng::physics::Box2DReserve;

namespace {

struct Pose {
    b2Vec2 position;
    float angle;
};

// Drops rounds of boxes onto a floor, breaking every third one away after each round, so that
// the tree, the move and pair buffers and the block sizes all grow and recycle. With a reserve,
// its pools are topped up before every step and after the bodies of a round are made.
std::vector<Pose> playPile(Box2DReserve* reserve) {
    b2World world(b2Vec2(0.f, -10.f));
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    b2PolygonShape floor;
    floor.SetAsBox(30.f, 0.5f);
    ground->CreateFixture(&floor, 0.f);
    b2EdgeShape wall;
    wall.SetTwoSided(b2Vec2(-30.f, 0.f), b2Vec2(-30.f, 40.f));
    ground->CreateFixture(&wall, 0.f);

    std::vector<b2Body*> bodies;
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 60; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(-12.f + 0.9f * static_cast<float>(i % 28) + 0.05f * static_cast<float>(round),
                             2.f + 1.1f * static_cast<float>(i / 28) + 4.f * static_cast<float>(round));
            def.angle = 0.1f * static_cast<float>(i % 7);
            b2Body* b = world.CreateBody(&def);
            if (i % 5 == 0) {
                b2CircleShape circle;
                circle.m_radius = 0.4f;
                b->CreateFixture(&circle, 1.f);
            } else {
                b2PolygonShape box;
                box.SetAsBox(0.4f, 0.3f);
                b->CreateFixture(&box, 1.f);
            }
            bodies.push_back(b);
        }
        if (round % 2 == 1) {
            b2RevoluteJointDef hinge;
            hinge.Initialize(bodies[bodies.size() - 1], bodies[bodies.size() - 2], bodies.back()->GetPosition());
            world.CreateJoint(&hinge);
        }
        if (reserve) reserve->topUp(world);
        for (int step = 0; step < 40; ++step) {
            if (reserve) reserve->topUp(world);
            world.Step(1.f / 50.f, 8, 3);
        }
        for (size_t i = 0; i < bodies.size(); i += 3)
            if (bodies[i]) {
                world.DestroyBody(bodies[i]);
                bodies[i] = nullptr;
            }
    }
    std::vector<Pose> out;
    for (b2Body* b : bodies)
        if (b) out.push_back({b->GetPosition(), b->GetAngle()});
    return out;
}

}  // namespace

// Growing a world's pools between steps changes nothing it does: every proxy gets the id it
// would have had, so contacts are made and solved in the same order and the pile ends exactly
// where it ends without the reserve.
TEST(Box2DReserve, AToppedUpWorldMovesExactlyAsOneLeftAlone) {
    const std::vector<Pose> alone = playPile(nullptr);
    auto reserve = std::make_unique<Box2DReserve>();
    const std::vector<Pose> topped = playPile(reserve.get());
    ASSERT_EQ(alone.size(), topped.size());
    ASSERT_FALSE(alone.empty());
    for (size_t i = 0; i < alone.size(); ++i) {
        EXPECT_EQ(0, std::memcmp(&alone[i].position, &topped[i].position, sizeof(b2Vec2))) << "body " << i;
        EXPECT_EQ(0, std::memcmp(&alone[i].angle, &topped[i].angle, sizeof(float))) << "body " << i;
    }
}
