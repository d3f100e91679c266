#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsFixture.h"

using namespace eng;

namespace {

struct ContactLog : Component {
    std::vector<std::string> events;
    std::vector<std::string>* sink = nullptr;  // outlives the component
    std::vector<Collision2D> enters;
    Vec2 lastSpeed{};
    int count(const std::string& e) const {
        int n = 0;
        for (const auto& s : events) n += s == e;
        return n;
    }
    void FixedUpdate() override {
        if (auto* rb = GetComponent<RigidBody2D>()) lastSpeed = rb->velocity();
    }
    void add(const std::string& e) {
        events.push_back(e);
        if (sink) sink->push_back(e);
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        add("enter");
        enters.push_back(c);
    }
    void OnCollisionStay2D(const Collision2D&) override { add("stay"); }
    void OnCollisionExit2D(const Collision2D&) override { add("exit"); }
    void OnTriggerEnter2D(Collider2D*) override { add("tenter"); }
    void OnTriggerStay2D(Collider2D*) override { add("tstay"); }
    void OnTriggerExit2D(Collider2D*) override { add("texit"); }
};

// Destroys whatever it first collides with.
struct Destroyer : Component {
    int enters = 0;
    std::vector<std::string>* watched = nullptr;
    size_t watchedAtKill = 0;
    void OnCollisionEnter2D(const Collision2D& c) override {
        if (enters++ > 0) return;
        if (watched) watchedAtKill = watched->size();
        engine().destroy(c.gameObject);
        // The body is gone from the simulation at the next flush; touching it now is still safe.
        if (c.rigidbody) c.rigidbody->AddForce({0.f, 10.f});
    }
};

// Breaks itself on its first hit, and reads what hit it while doing so.
struct BreaksOnHit : Component {
    std::vector<std::string>* heard = nullptr;  // "<own name> <kind> <other's name>"; outlives it
    bool broken = false;
    void hit(const char* kind, Collider2D* other) {
        heard->push_back(gameObject().name() + " " + kind + " " + other->gameObject().name());
        if (broken) return;
        broken = true;
        engine().destroy(&gameObject());
    }
    void OnCollisionEnter2D(const Collision2D& c) override {
        hit(c.contactCount() > 0 ? "enter" : "enter-without-points", c.collider);
    }
    void OnTriggerEnter2D(Collider2D* other) override { hit("tenter", other); }
};

// The names of the colliders it started overlapping as a trigger, in the order heard.
struct TriggerNames : Component {
    std::vector<std::string> entered;
    void OnTriggerEnter2D(Collider2D* other) override { entered.push_back(other->gameObject().name()); }
};

}  // namespace

TEST_F(PhysicsTest, DroppedBoxEntersOnceWithImpactSpeedAndNormalTowardTheReceiver) {
    GameObject* g = ground(0.f);
    auto* groundLog = g->AddComponent<ContactLog>();
    RigidBody2D* rb = box({0.f, 3.f});
    auto* log = rb->gameObject().AddComponent<ContactLog>();
    steps(100);
    ASSERT_EQ(log->count("enter"), 1);
    EXPECT_EQ(log->count("exit"), 0);
    EXPECT_EQ(groundLog->count("enter"), 1);
    const Collision2D& hit = log->enters.front();
    EXPECT_EQ(hit.gameObject, g);
    EXPECT_EQ(hit.rigidbody, nullptr);  // static scenery
    EXPECT_EQ(hit.ownRigidbody, rb);
    ASSERT_GE(hit.contactCount(), 1);
    // The box is the receiver: the normal points up, away from the ground.
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.f, 1e-3f);
    EXPECT_NEAR(groundLog->enters.front().GetContact(0).normal.y, -1.f, 1e-3f);
    EXPECT_GT(hit.GetContact(0).normalImpulse, 0.f);
    // Impact speed: about the falling speed, sqrt(2 g h) for a 2.5 unit fall.
    const float v = std::sqrt(2.f * 9.81f * 2.5f);
    EXPECT_NEAR(hit.relativeVelocity.magnitude(), v, 0.1f * v);
    EXPECT_GT(hit.relativeVelocity.y, 0.f);  // the ground rises toward the falling box
    // It rests on the ground; its transform follows the body.
    EXPECT_NEAR(rb->transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, StayWhileTouchingThenExitWhenLifted) {
    ground(0.f);
    RigidBody2D* rb = box({0.f, 0.5f});
    rb->setAllowSleep(false);
    auto* log = rb->gameObject().AddComponent<ContactLog>();
    steps(10);
    EXPECT_EQ(log->count("enter"), 1);
    EXPECT_GE(log->count("stay"), 5);
    rb->transform().setPosition({0.f, 5.f});
    steps(2);
    EXPECT_EQ(log->count("exit"), 1);
}

TEST_F(PhysicsTest, EventsReachTheBodyObjectAndDisabledComponentsOfAChildCollider) {
    ground(0.f);
    GameObject* root = GameObject::Create("root");
    root->transform().setPosition({0.f, 2.f});
    auto* rb = root->AddComponent<RigidBody2D>();
    GameObject* child = GameObject::Create("foot", &root->transform());
    child->transform().setLocalPosition({0.f, -0.5f});
    child->AddComponent<BoxCollider2D>()->setSize({1.f, 0.2f});
    auto* onRoot = root->AddComponent<ContactLog>();
    auto* onChild = child->AddComponent<ContactLog>();
    onChild->setEnabled(false);
    steps(80);
    EXPECT_EQ(onRoot->count("enter"), 1);
    EXPECT_EQ(onChild->count("enter"), 1);
    // The child box hangs 0.5 below the body's origin: the body rests 0.6 above the ground.
    EXPECT_NEAR(rb->position().y, 0.6f, 0.03f);
}

TEST_F(PhysicsTest, TriggersReportDynamicKinematicAndStaticOverlaps) {
    // A static trigger zone and a kinematic body moving through it.
    GameObject* zone = GameObject::Create("zone");
    auto* zc = zone->AddComponent<BoxCollider2D>();
    zc->setSize({2.f, 2.f});
    zc->setIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    physics->setGravity({0.f, 0.f});
    RigidBody2D* k = box({-3.f, 0.f});
    k->setBodyType(BodyType2D::Kinematic);
    auto* kLog = k->gameObject().AddComponent<ContactLog>();
    k->setVelocity({5.f, 0.f});
    steps(60);  // crosses the zone
    EXPECT_EQ(zoneLog->count("tenter"), 1);
    EXPECT_GE(zoneLog->count("tstay"), 3);
    EXPECT_EQ(zoneLog->count("texit"), 1);
    EXPECT_EQ(kLog->count("tenter"), 1);
    EXPECT_EQ(kLog->count("enter"), 0);  // a trigger gives no collision

    // A dynamic body falling into the same zone.
    physics->setGravity({0.f, -9.81f});
    RigidBody2D* d = box({0.f, 3.f}, {0.5f, 0.5f});
    auto* dLog = d->gameObject().AddComponent<ContactLog>();
    steps(70);
    EXPECT_EQ(dLog->count("tenter"), 1);
    EXPECT_EQ(dLog->count("texit"), 1);
}

TEST_F(PhysicsTest, LayerChangeWhileTouchingTakesEffectAtTheNextStep) {
    physics->IgnoreLayerCollision(3, 0, true);
    ground(0.f);
    RigidBody2D* rb = box({0.f, 0.5f});
    auto* log = rb->gameObject().AddComponent<ContactLog>();
    steps(20);
    ASSERT_EQ(log->count("enter"), 1);
    const float restY = rb->position().y;
    rb->gameObject().setLayer(3);
    steps(1);
    EXPECT_EQ(log->count("exit"), 1);
    steps(20);
    EXPECT_LT(rb->position().y, restY - 0.5f);  // falls through
    rb->gameObject().setLayer(0);
    rb->SetTransform({0.f, 0.5f}, 0.f);
    rb->setVelocity({});
    steps(20);
    EXPECT_EQ(log->count("enter"), 2);
    EXPECT_NEAR(rb->position().y, restY, 0.02f);
}

TEST_F(PhysicsTest, IgnoreCollisionBetweenTwoCollidersAndBack) {
    GameObject* g = ground(0.f);
    RigidBody2D* rb = box({0.f, 2.f});
    auto* c = rb->GetComponent<BoxCollider2D>();
    Physics2D::IgnoreCollision(c, g->GetComponent<BoxCollider2D>());
    EXPECT_TRUE(Physics2D::GetIgnoreCollision(c, g->GetComponent<BoxCollider2D>()));
    steps(60);
    EXPECT_LT(rb->position().y, -1.f);
    Physics2D::IgnoreCollision(c, g->GetComponent<BoxCollider2D>(), false);
    rb->SetTransform({0.f, 2.f}, 0.f);
    rb->setVelocity({});
    steps(60);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, HandlerDestroyingTheOtherBodyIsSafeAndLaterEventsAreSkipped) {
    ground(0.f);
    RigidBody2D* target = box({0.f, 0.5f}, {1.f, 1.f}, 0, "target");
    target->setAllowSleep(false);
    std::vector<std::string> targetEvents;
    target->gameObject().AddComponent<ContactLog>()->sink = &targetEvents;
    steps(5);  // resting on the ground: a stay every step
    RigidBody2D* bullet = box({0.f, 1.6f}, {0.3f, 0.3f}, 0, "bullet");
    bullet->setVelocity({0.f, -10.f});
    auto* killer = bullet->gameObject().AddComponent<Destroyer>();
    killer->watched = &targetEvents;
    steps(10);
    ASSERT_GE(killer->enters, 1);
    EXPECT_EQ(engine->findObject("target"), nullptr);
    // Once destroyed, the target got nothing more (neither its ground stay nor exits).
    EXPECT_LE(targetEvents.size(), killer->watchedAtKill + 1);
    for (size_t i = killer->watchedAtKill; i < targetEvents.size(); ++i) EXPECT_NE(targetEvents[i], "exit");
    // The bullet goes on falling onto the ground.
    steps(60);
    EXPECT_NEAR(bullet->position().y, 0.15f, 0.03f);
}

TEST_F(PhysicsTest, BothSidesHearAContactWhenTheFirstSideBreaksItselfOnIt) {
    // Whichever side hears first destroys itself: the other side still gets the same step's
    // enter, with the destroyed side readable, and neither hears of the other again.
    for (bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "trigger" : "collision");
        physics->setGravity({0.f, 0.f});
        RigidBody2D* left = box({-2.f, 0.f}, {1.f, 1.f}, 0, "left");
        RigidBody2D* right = box({2.f, 0.f}, {1.f, 1.f}, 0, "right");
        if (trigger) right->gameObject().GetComponent<BoxCollider2D>()->setIsTrigger(true);
        left->setVelocity({10.f, 0.f});
        right->setVelocity({-10.f, 0.f});
        std::vector<std::string> heard;
        left->gameObject().AddComponent<BreaksOnHit>()->heard = &heard;
        right->gameObject().AddComponent<BreaksOnHit>()->heard = &heard;
        steps(30);
        const std::string kind = trigger ? " tenter " : " enter ";
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, (std::vector<std::string>{"left" + kind + "right", "right" + kind + "left"}));
        EXPECT_EQ(engine->findObject("left"), nullptr);
        EXPECT_EQ(engine->findObject("right"), nullptr);
    }
}

TEST_F(PhysicsTest, DisablingAColliderEndsItsContactsWithAnExit) {
    ground(0.f);
    RigidBody2D* rb = box({0.f, 0.5f});
    rb->setAllowSleep(false);
    auto* log = rb->gameObject().AddComponent<ContactLog>();
    steps(10);
    rb->GetComponent<BoxCollider2D>()->setEnabled(false);
    steps(1);
    EXPECT_EQ(log->count("exit"), 1);
    EXPECT_LT(rb->velocity().y, -0.1f);  // falls at once (its mass holds without fixtures)
    steps(40);
    EXPECT_LT(rb->position().y, -0.5f);
}

namespace {
struct StayCounter : Component {
    int stays = 0;
    void OnCollisionStay2D(const Collision2D&) override { ++stays; }
};
struct EnterOnly : Component {
    int enters = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++enters; }
};
}  // namespace

// Contact events go only to components that handle them; one that handles Stay added to an
// object already resting gets Stay from the next step on.
TEST_F(PhysicsTest, ContactEventsReachOnlyTheComponentsThatHandleThem) {
    ground(0.f);
    RigidBody2D* rb = box({0.f, 0.5f});
    rb->setAllowSleep(false);
    steps(10);
    EXPECT_EQ(physics->contactEventsLastStep(), 0u);  // nobody listens: nothing is delivered

    auto* enter = rb->gameObject().AddComponent<EnterOnly>();
    steps(5);
    EXPECT_EQ(enter->enters, 0);  // the contact began before it was there
    EXPECT_EQ(physics->contactEventsLastStep(), 0u);

    auto* stay = rb->gameObject().AddComponent<StayCounter>();
    EXPECT_EQ(stay->stays, 0);
    steps(1);
    EXPECT_EQ(stay->stays, 1);
    EXPECT_EQ(physics->contactEventsLastStep(), 1u);
    steps(4);
    EXPECT_EQ(stay->stays, 5);

    // Its removal stops the events; the other component still hears a new contact begin.
    engine->destroy(stay);
    steps(2);
    EXPECT_EQ(physics->contactEventsLastStep(), 0u);
    rb->transform().setPosition({0.f, 0.55f});
    rb->setVelocity({0.f, 0.f});
    steps(1);
    rb->transform().setPosition({0.f, 3.f});
    steps(80);
    EXPECT_EQ(enter->enters, 1);
}

// Box2D makes no contact between two kinematic bodies; their trigger overlap is still heard
// once on each side, whichever of them is the trigger, with or without trigger scenery.
TEST_F(PhysicsTest, KinematicBodiesCrossingThroughEachOtherHearOneTriggerOverlapEach) {
    physics->setGravity({0.f, 0.f});
    struct Case {
        bool leftTrigger, rightTrigger, triggerScenery;
    };
    const Case cases[] = {{true, true, false}, {true, false, false}, {false, true, false},
                          {true, true, true},  {true, false, true},  {false, true, true}};
    float y = 0.f;
    bool sceneryMade = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "left " << c.leftTrigger << " right " << c.rightTrigger << " scenery "
                                        << c.triggerScenery);
        if (c.triggerScenery && !sceneryMade) {
            sceneryMade = true;
            GameObject* zone = GameObject::Create("far zone");
            zone->transform().setPosition({0.f, 500.f});
            zone->AddComponent<BoxCollider2D>()->setIsTrigger(true);
        }
        y += 10.f;
        RigidBody2D* left = box({-3.f, y});
        RigidBody2D* right = box({3.f, y});
        ContactLog* logs[2] = {};
        int side = 0;
        for (RigidBody2D* rb : {left, right}) {
            rb->setBodyType(BodyType2D::Kinematic);
            rb->GetComponent<BoxCollider2D>()->setIsTrigger(rb == left ? c.leftTrigger : c.rightTrigger);
            logs[side++] = rb->gameObject().AddComponent<ContactLog>();
        }
        left->setVelocity({5.f, 0.f});
        right->setVelocity({-5.f, 0.f});
        steps(60);  // they meet, pass through each other and part
        for (ContactLog* log : logs) {
            EXPECT_EQ(log->count("tenter"), 1);
            EXPECT_GE(log->count("tstay"), 3);
            EXPECT_EQ(log->count("texit"), 1);
            EXPECT_EQ(log->count("enter"), 0);
        }
        left->setVelocity({0.f, 0.f});
        right->setVelocity({0.f, 0.f});
    }
}

// Two kinematic circle triggers overlap by the distance of their centres, each centre placed by
// its collider's offset turned with its body.
TEST_F(PhysicsTest, KinematicCircleTriggersOverlapByTheDistanceOfTheirCentres) {
    physics->setGravity({0.f, 0.f});
    struct Case {
        float gap;  // between the circles' edges along y
        int enters;
    };
    float x = 0.f;
    for (const Case& c : {Case{-0.02f, 1}, Case{0.02f, 0}}) {
        SCOPED_TRACE(testing::Message() << "gap " << c.gap);
        x += 10.f;
        ContactLog* logs[2] = {};
        for (int i = 0; i < 2; ++i) {
            GameObject* go = GameObject::Create("circle");
            // The lower circle's centre sits 0.5 above its object: an offset along x, turned 90 degrees.
            go->transform().setPosition({x, i == 0 ? -0.5f : 0.5f + c.gap});
            go->transform().setRotation(i == 0 ? 90.f : 0.f);
            auto* circle = go->AddComponent<CircleCollider2D>();
            circle->setRadius(0.5f);
            circle->setOffset(i == 0 ? Vec2{0.5f, 0.f} : Vec2{0.f, 0.5f});
            circle->setIsTrigger(true);
            go->AddComponent<RigidBody2D>()->setBodyType(BodyType2D::Kinematic);
            logs[i] = go->AddComponent<ContactLog>();
        }
        steps(3);
        for (ContactLog* log : logs) EXPECT_EQ(log->count("tenter"), c.enters);
    }
}

// Kinematic triggers spread over a wide map each hear exactly the scenery they sit in: a floor
// much wider than they are, two boxes met in the same step, and nothing of scenery whose layer
// is not simulated.
TEST_F(PhysicsTest, KinematicTriggersHearTheSceneryTheySitInAcrossAWideMap) {
    physics->setGravity({0.f, 0.f});
    constexpr int kUnsimulated = 5;
    physics->setSimulationLayers(kAllLayers & ~(1u << kUnsimulated));
    auto scenery = [](const char* name, Vec2 at, Vec2 size, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->setLayer(layer);
        go->transform().setPosition(at);
        go->AddComponent<BoxCollider2D>()->setSize(size);
    };
    scenery("floor", {0.f, 0.f}, {200.f, 1.f});
    scenery("left box", {60.f, 1.f}, {2.f, 2.f});
    scenery("right box", {61.f, 1.f}, {2.f, 2.f});
    scenery("unsimulated box", {-60.f, 1.f}, {2.f, 2.f}, kUnsimulated);
    steps(2);
    struct Case {
        Vec2 at;
        std::vector<std::string> hears;  // sorted
    };
    const Case cases[] = {{{-95.f, 0.5f}, {"floor"}},
                          {{60.5f, 0.5f}, {"floor", "left box", "right box"}},
                          {{-60.f, 0.5f}, {"floor"}},
                          {{500.f, 300.f}, {}}};
    std::vector<TriggerNames*> logs;
    for (const Case& c : cases) {
        RigidBody2D* k = box(c.at, {1.f, 1.f}, 0, "trigger");
        k->setBodyType(BodyType2D::Kinematic);
        k->GetComponent<BoxCollider2D>()->setIsTrigger(true);
        logs.push_back(k->gameObject().AddComponent<TriggerNames>());
    }
    steps(1);  // all of it at the first step
    for (size_t i = 0; i < logs.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "trigger at " << cases[i].at.x << ", " << cases[i].at.y);
        std::vector<std::string> heard = logs[i]->entered;
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, cases[i].hears);
    }
}
