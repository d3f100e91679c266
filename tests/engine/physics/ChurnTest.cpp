/*
 * Stress test in which contact handlers alter the physics world while its events are being
 * delivered. Each piece carries a Churn component, whose collision, trigger and joint-break
 * handlers all lead to act, which picks one change at random. Changes feed further events: new
 * pieces bring their own Churn, and hinges can break and call back. The test passes if 300 steps
 * complete and every object left has a finite position.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PhysicsFixture.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace eng;

namespace {

// On every contact, changes the world in one of many ways, as game handlers may.
struct Churn : Component {
    // The argument is null when a joint breaks, so the cases that use it check it first.
    void act(GameObject* other) {
        Engine& e = engine();
        switch (e.random().range(0, 10)) {
            case 0:
                // The name check spares anything that is not a piece, such as the ground the pile
                // rests on.
                if (other && other->name() == "piece") e.destroy(other);
                break;
            case 1:
                if (auto* c = GetComponent<Collider2D>()) c->setEnabled(!c->enabled());
                break;
            case 2: {
                GameObject* go = GameObject::Create("piece");
                go->transform().setPosition(transform().position() + Vec2{0.f, 2.f});
                go->AddComponent<BoxCollider2D>()->setSize({0.4f, 0.4f});
                go->AddComponent<RigidBody2D>();
                go->AddComponent<Churn>();
                break;
            }
            case 3:
                if (other)
                    if (auto* rb = other->GetComponent<RigidBody2D>()) {
                        auto* h = gameObject().AddComponent<HingeJoint2D>();
                        h->setConnectedBody(rb);
                        // A finite limit lets hinges break under load, which leads back here
                        // through OnJointBreak2D.
                        h->setBreakForce(50.f);
                    }
                break;
            // The test makes layers 1 and 2 ignore each other, so a new layer can end a contact
            // that is being reported.
            case 4: gameObject().setLayer(e.random().range(0, 3)); break;
            // Sets the scale outright instead of multiplying the old one, so repeated hits cannot
            // shrink or grow a piece without limit.
            case 5: transform().setLocalScale(Vec2{1.f, 1.f} * e.random().range(0.5f, 1.5f)); break;
            case 6:
                if (auto* j = GetComponent<HingeJoint2D>()) e.destroy(j);
                break;
            case 7:
                if (auto* c = GetComponent<Collider2D>()) c->setIsTrigger(!c->isTrigger());
                break;
            case 8:
                if (auto* rb = GetComponent<RigidBody2D>())
                    rb->setBodyType(rb->bodyType() == BodyType2D::Dynamic ? BodyType2D::Kinematic : BodyType2D::Dynamic);
                break;
            default:
                if (auto* rb = GetComponent<RigidBody2D>()) rb->setEnabled(!rb->enabled());
                break;
        }
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        (void)c.contactCount();
        act(c.gameObject);
    }
    void OnCollisionStay2D(const Collision2D& c) override {
        // Stay repeats for as long as two colliders touch, so only some of these events lead to a
        // change.
        if (engine().random().range(0, 10) == 0) act(c.gameObject);
    }
    void OnTriggerEnter2D(Collider2D* other) override { act(&other->gameObject()); }
    void OnJointBreak2D(Joint2D*) override { act(nullptr); }
};

}  // namespace

TEST_F(PhysicsTest, HandlersThatCreateDestroyAndReshapeDuringDispatchStaySafe) {
    // A fixed seed makes the random choices start from the same sequence on each run.
    engine->random().setSeed(7);
    physics->IgnoreLayerCollision(1, 2, true);
    ground(0.f, 30.f);
    for (int i = 0; i < 40; ++i) {
        RigidBody2D* rb = box({-10.f + 0.5f * static_cast<float>(i), 1.f + static_cast<float>(i % 5)}, {0.4f, 0.4f}, 0, "piece");
        rb->gameObject().AddComponent<Churn>();
        rb->setAllowSleep(false);
    }
    GameObject* poly = GameObject::Create("piece");
    poly->transform().setPosition({0.f, 8.f});
    // The point at (0, 0.3) dips below its neighbours at height 1, which makes the outline
    // concave, while a single Box2D polygon must be convex.
    poly->AddComponent<PolygonCollider2D>()->setPoints({{-1, 0}, {1, 0}, {1, 1}, {0, 0.3f}, {-1, 1}});
    poly->AddComponent<RigidBody2D>();
    poly->AddComponent<Churn>();
    steps(300);
    for (GameObject* go : engine->allObjects())
        EXPECT_TRUE(go->transform().position().isFinite()) << go->name();
}
