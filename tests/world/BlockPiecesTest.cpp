// A block's tint by its hit points, a block tied to others breaking off only once they are all
// gone, and the crates of a stack that fly apart on a hard knock.
#include <gtest/gtest.h>

#include <vector>

#include "BuildingFixture.h"
#include "body/BodySettings.h"
#include "world/testDestruct.h"

namespace buildingtest {
namespace {

// The block tests call the blocks' methods directly, and the crate test hands its rule a collision
// built by hand, so the outcome does not hang on the physics solver.
class BlockPieces : public BuildingTest {};

TEST_F(BlockPieces, ABlockDarkensBelowHalfItsHitPointsAndIsBlackAtMinusHalf) {
    auto* b = eng::GameObject::Create("block")->AddComponent<world::appartement>();
    b->sp = b->gameObject().AddComponent<eng::render::SpriteRenderer>();
    b->originalColor = eng::Color(1.f, 0.5f, 0.25f, 0.5f);
    struct Case {
        int16_t hp;
        float factor;
    };
    // The factors fit 0.5 + hp / 25, held between 0 and 1. For 12 that is 0.5 + 0.48 = 0.98, for
    // -12 it is 0.02; 13 would give 1.02 and -13 would give -0.02, so both are cut off at the
    // limits.
    for (const Case c : {Case{25, 1.f}, Case{13, 1.f}, Case{12, 0.98f}, Case{0, 0.5f}, Case{-12, 0.02f}, Case{-13, 0.f},
                         Case{-175, 0.f}}) {
        b->hp = c.hp;
        b->colorUpdate();
        const eng::Color got = b->sp->color();
        EXPECT_NEAR(got.r, c.factor, 1e-5f) << "hp " << c.hp;
        EXPECT_NEAR(got.g, 0.5f * c.factor, 1e-5f) << "hp " << c.hp;
        // Only the colour channels are scaled: the alpha of 0.5 in the original colour comes out
        // as 1.
        EXPECT_FLOAT_EQ(got.a, 1.f);
    }
    b->state = world::CellState::destroyed;
    b->stateUpdate();
    EXPECT_EQ(b->sp->color(), eng::Color::black());
}

TEST_F(BlockPieces, ABlockTiedToOthersBreaksOffOnlyOnceNoneOfThemIsConnected) {
    world::structureManager* m = readyBuilding();
    world::appartement* tied = block(m, 0);
    // The ties are set by hand, so blocks 1 and 5 alone decide whether this one holds.
    tied->connectedPart = {m->bloc[1], m->bloc[5]};
    tied->isConnected({}, nullptr);
    EXPECT_TRUE(tied->connected);
    block(m, 1)->destroyPart({}, nullptr);
    // With block 1 gone, block 5 still holds it: one connected partner is enough.
    tied->isConnected({}, nullptr);
    EXPECT_TRUE(tied->connected);
    block(m, 5)->destroyPart({}, nullptr);
    tied->isConnected({}, nullptr);
    EXPECT_FALSE(tied->connected);
}

TEST_F(BlockPieces, AKnockHarderThanTheLimitSendsTheTouchedCrateFlyingAwayFromTheContact) {
    eng::GameObject* stack = eng::GameObject::Create("crates");
    // The stack itself cannot move, so a crate flies only after it has left the stack and has a
    // body of its own.
    stack->AddComponent<eng::RigidBody2D>()->setBodyType(eng::BodyType2D::Static);
    auto* rule = stack->AddComponent<world::testDestruct>();
    std::vector<eng::BoxCollider2D*> crates;
    for (float x : {0.f, 1.f}) {
        eng::GameObject* crate = eng::GameObject::Create("crate", &stack->transform());
        crate->transform().setLocalPosition({x, 0.5f});
        crates.push_back(crate->AddComponent<eng::BoxCollider2D>());
        crate->AddComponent<eng::render::SpriteRenderer>()->setColor(eng::Color(0.5f, 0.5f, 0.5f, 1.f));
    }
    steps(1);
    eng::GameObject* hammer = other("hammer", 0);
    auto knock = [&](eng::BoxCollider2D* crate, eng::Vec2 relative) {
        // The contact sits on the middle of the crate's left side, half a unit from its centre.
        // The list belongs to the fixture because the collision is given only its address.
        contactPoints = {eng::ContactPoint2D{crate->transform().position() + eng::Vec2{-0.5f, 0.f}, {1.f, 0.f}}};
        eng::Collision2D c;
        c.gameObject = hammer;
        c.collider = hammer->GetComponent<eng::BoxCollider2D>();
        // One rule serves the whole stack; this collider tells it which crate was hit.
        c.ownCollider = crate;
        c.relativeVelocity = relative;
        c.setSource(&contactPoints, &fillFromList);
        rule->OnCollisionEnter2D(c);
    };
    // Squared relative speed exactly 40: nothing.
    knock(crates[0], {6.f, 2.f});
    EXPECT_EQ(crates[0]->transform().parent(), &stack->transform());
    // 36 + 4.41 = 40.41, just over the limit that 36 + 4 = 40 only reached.
    knock(crates[0], {6.f, 2.1f});
    eng::GameObject& out = crates[0]->gameObject();
    EXPECT_EQ(out.transform().parent(), nullptr);
    EXPECT_EQ(out.tag(), body::BodySettings::GroundTag);
    EXPECT_EQ(out.layer(), 7);
    EXPECT_EQ(out.GetComponent<eng::render::SpriteRenderer>()->color(), eng::Color::white());
    auto* body = out.GetComponent<eng::RigidBody2D>();
    ASSERT_TRUE(body);
    EXPECT_GT(body->velocity().x, 0.f) << "away from the contact point on its left";
    // The other crate keeps its place: a knock frees the touched one, not the stack.
    EXPECT_EQ(crates[1]->transform().parent(), &stack->transform());
}

}  // namespace
}  // namespace buildingtest
