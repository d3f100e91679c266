// The physics step of a match-sized scene: 4 ragdolls of 12 hinged pieces and 600 resting
// boxes. Our layer's world and a raw Box2D twin of it (the same bodies, fixtures and joints made
// in the same order) are stepped from the same start in alternating rounds: the overhead ratio
// of the two, and the layer must not change how anything moves, so every body ends where its
// twin does, or the program fails. Google Benchmark also times our layer and a raw scene built
// apart.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchGoal.h"
#include "core/PhysicsLayers.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/internal/World.h"

namespace {

constexpr float kDt = 0.02f;
constexpr int kRagdolls = 4;
constexpr int kBoxes = 600;
constexpr int kWarmUpSteps = 200;
constexpr int kMotorFlipSteps = 25;
constexpr int kTimedRounds = 9;
constexpr int kStepsPerRound = 100;
constexpr float kSameMotionTolerance = 0.01f;

struct Piece {
    float x, y, w, h;
    int parent;
};
// A standing figure: pelvis, belly, chest, head, two two-piece arms, two two-piece legs.
constexpr Piece kPieces[12] = {
    {0.f, 0.f, 0.6f, 0.4f, -1},      {0.f, 0.45f, 0.6f, 0.5f, 0},     {0.f, 1.f, 0.7f, 0.6f, 1},
    {0.f, 1.6f, 0.4f, 0.4f, 2},      {-0.6f, 1.1f, 0.5f, 0.2f, 2},    {-1.1f, 1.1f, 0.5f, 0.2f, 4},
    {0.6f, 1.1f, 0.5f, 0.2f, 2},     {1.1f, 1.1f, 0.5f, 0.2f, 6},     {-0.2f, -0.5f, 0.2f, 0.6f, 0},
    {-0.2f, -1.1f, 0.2f, 0.6f, 8},   {0.2f, -0.5f, 0.2f, 0.6f, 0},    {0.2f, -1.1f, 0.2f, 0.6f, 10},
};
constexpr float kRagdollX[kRagdolls] = {-12.f, -4.f, 4.f, 12.f};
constexpr float kRagdollY = 9.f;

b2Vec2 boxPosition(int i) { return {-37.5f + 0.5f * static_cast<float>(i % 60) * 1.25f, 0.25f + 0.5f * static_cast<float>(i / 60)}; }

// ---- Through our layer ------------------------------------------------------------------------

struct OurScene {
    std::unique_ptr<eng::Engine> engine;
    eng::Physics2DModule* physics = nullptr;
    std::vector<eng::HingeJoint2D*> hinges;
    std::vector<eng::RigidBody2D*> bodies;  // boxes, then the ragdolls' pieces
    int step = 0;

    explicit OurScene(int warmUpSteps = kWarmUpSteps) {
        engine = std::make_unique<eng::Engine>();
        engine->logger().setEnabled(false);
        physics = &eng::physics::install(*engine);
        core::PhysicsLayers::apply(*physics);
        physics->setVelocityIterations(4);
        physics->setPositionIterations(2);
        eng::GameObject* ground = eng::GameObject::Create("ground");
        ground->transform().setPosition({0.f, -0.5f});
        ground->AddComponent<eng::BoxCollider2D>()->setSize({200.f, 1.f});
        for (int i = 0; i < kBoxes; ++i) {
            eng::GameObject* go = eng::GameObject::Create("box");
            b2Vec2 p = boxPosition(i);
            go->transform().setPosition({p.x, p.y});
            go->AddComponent<eng::BoxCollider2D>()->setSize({0.5f, 0.5f});
            auto* rb = go->AddComponent<eng::RigidBody2D>();
            rb->setUseAutoMass(true);
            this->bodies.push_back(rb);
        }
        for (int r = 0; r < kRagdolls; ++r) {
            eng::GameObject* root = eng::GameObject::Create("fighter");
            root->transform().setPosition({kRagdollX[r], kRagdollY});
            std::vector<eng::RigidBody2D*> bodies;
            for (const Piece& p : kPieces) {
                eng::GameObject* go = eng::GameObject::Create("piece", &root->transform());
                go->setLayer(core::PhysicsLayers::TeamFighter[r]);
                go->transform().setLocalPosition({p.x, p.y});
                go->AddComponent<eng::BoxCollider2D>()->setSize({p.w, p.h});
                auto* rb = go->AddComponent<eng::RigidBody2D>();
                rb->setUseAutoMass(true);
                bodies.push_back(rb);
                this->bodies.push_back(rb);
                if (p.parent < 0) continue;
                const Piece& q = kPieces[p.parent];
                auto* h = go->AddComponent<eng::HingeJoint2D>();
                h->setConnectedBody(bodies[static_cast<size_t>(p.parent)]);
                h->setAnchor({(q.x - p.x) * 0.5f, (q.y - p.y) * 0.5f});
                h->setUseLimits(true);
                h->setLimits(-30.f, 30.f);
                h->setUseMotor(true);
                h->setMotor({60.f, 50.f});
                hinges.push_back(h);
            }
        }
        for (int i = 0; i < warmUpSteps; ++i) stepOnce();
    }
    void stepOnce() {
        if (++step % kMotorFlipSteps == 0)
            for (auto* h : hinges) h->setMotorSpeed(-h->motor().motorSpeed);
        physics->Simulate(kDt);
    }
};

// ---- A raw twin of our layer's world ------------------------------------------------------------

// Box2D lists bodies, fixtures and joints newest first; these are oldest first.
template <class T, class Next>
std::vector<T*> oldestFirst(T* newest, Next next) {
    std::vector<T*> out;
    for (T* x = newest; x; x = next(x)) out.push_back(x);
    std::reverse(out.begin(), out.end());
    return out;
}

struct TwinScene {
    std::unique_ptr<b2World> world;
    std::vector<b2Body*> source, bodies;  // ours and the twins, in the order both were made
    std::vector<b2RevoluteJoint*> hinges;
    int step = 0;

    // Our layer makes every body of a scene first, then the fixtures (the scenery's own bodies
    // with them, as the colliders were added), then the joints: the twin is made in that order.
    explicit TwinScene(b2World& ours) {
        world = std::make_unique<b2World>(ours.GetGravity());
        // The same pairs meet: the fixtures carry our user data, which our filter reads.
        world->SetContactFilter(ours.GetContactManager().m_contactFilter);
        source = oldestFirst(ours.GetBodyList(), [](b2Body* b) { return b->GetNext(); });
        bodies.assign(source.size(), nullptr);
        for (size_t i = 0; i < source.size(); ++i)
            if (source[i]->GetType() != b2_staticBody) bodies[i] = copyBody(*source[i]);
        for (size_t i = 0; i < source.size(); ++i)
            if (source[i]->GetType() == b2_staticBody) {
                bodies[i] = copyBody(*source[i]);
                copyFixtures(*source[i], *bodies[i]);
            }
        for (size_t i = 0; i < source.size(); ++i)
            if (source[i]->GetType() != b2_staticBody) copyFixtures(*source[i], *bodies[i]);
        for (b2Joint* j : oldestFirst(ours.GetJointList(), [](b2Joint* j) { return j->GetNext(); })) {
            auto* r = dynamic_cast<b2RevoluteJoint*>(j);
            if (!r) continue;
            b2RevoluteJointDef d;
            d.bodyA = twinOf(r->GetBodyA());
            d.bodyB = twinOf(r->GetBodyB());
            d.localAnchorA = r->GetLocalAnchorA();
            d.localAnchorB = r->GetLocalAnchorB();
            d.referenceAngle = r->GetReferenceAngle();
            d.enableLimit = r->IsLimitEnabled();
            d.lowerAngle = r->GetLowerLimit();
            d.upperAngle = r->GetUpperLimit();
            d.enableMotor = r->IsMotorEnabled();
            d.motorSpeed = r->GetMotorSpeed();
            d.maxMotorTorque = r->GetMaxMotorTorque();
            d.collideConnected = r->GetCollideConnected();
            hinges.push_back(static_cast<b2RevoluteJoint*>(world->CreateJoint(&d)));
        }
    }
    b2Body* copyBody(const b2Body& b) {
        b2BodyDef d;
        d.type = b.GetType();
        d.position = b.GetPosition();
        d.angle = b.GetAngle();
        d.linearVelocity = b.GetLinearVelocity();
        d.angularVelocity = b.GetAngularVelocity();
        d.linearDamping = b.GetLinearDamping();
        d.angularDamping = b.GetAngularDamping();
        d.allowSleep = b.IsSleepingAllowed();
        d.awake = b.IsAwake();
        d.fixedRotation = b.IsFixedRotation();
        d.bullet = b.IsBullet();
        d.enabled = b.IsEnabled();
        d.gravityScale = b.GetGravityScale();
        return world->CreateBody(&d);
    }
    static void copyFixtures(b2Body& from, b2Body& to) {
        for (b2Fixture* f : oldestFirst(from.GetFixtureList(), [](b2Fixture* f) { return f->GetNext(); })) {
            b2FixtureDef d;
            d.shape = f->GetShape();
            d.density = f->GetDensity();
            d.friction = f->GetFriction();
            d.restitution = f->GetRestitution();
            d.restitutionThreshold = f->GetRestitutionThreshold();
            d.isSensor = f->IsSensor();
            d.filter = f->GetFilterData();
            d.userData = f->GetUserData();
            to.CreateFixture(&d);
        }
        b2MassData m;
        from.GetMassData(&m);
        if (from.GetType() == b2_dynamicBody) to.SetMassData(&m);
    }
    b2Body* twinOf(const b2Body* b) const {
        for (size_t i = 0; i < source.size(); ++i)
            if (source[i] == b) return bodies[i];
        return nullptr;
    }
    void stepOnce() {
        if (++step % kMotorFlipSteps == 0)
            for (auto* h : hinges) h->SetMotorSpeed(-h->GetMotorSpeed());
        world->Step(kDt, 4, 2);
    }
    // The largest distance between a body of ours and its twin.
    double largestGap() const {
        double worst = 0.0;
        for (size_t i = 0; i < source.size(); ++i) worst = std::max<double>(worst, (source[i]->GetPosition() - bodies[i]->GetPosition()).Length());
        return worst;
    }
};

// ---- Raw Box2D ----------------------------------------------------------------------------------

struct RawScene {
    std::unique_ptr<b2World> world;
    std::vector<b2RevoluteJoint*> hinges;
    std::vector<b2Body*> all;  // boxes, then the ragdolls' pieces
    int step = 0;

    RawScene() {
        world = std::make_unique<b2World>(b2Vec2(0.f, -9.81f));
        b2BodyDef gd;
        gd.position.Set(0.f, -0.5f);
        b2Body* ground = world->CreateBody(&gd);
        b2PolygonShape gs;
        gs.SetAsBox(100.f, 0.5f);
        ground->CreateFixture(&gs, 0.f);
        for (int i = 0; i < kBoxes; ++i) {
            b2BodyDef d;
            d.type = b2_dynamicBody;
            d.position = boxPosition(i);
            d.angularDamping = 0.05f;
            b2Body* b = world->CreateBody(&d);
            b2PolygonShape s;
            s.SetAsBox(0.25f, 0.25f);
            b2FixtureDef fd;
            fd.shape = &s;
            fd.density = 1.f;
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
            all.push_back(b);
        }
        for (int r = 0; r < kRagdolls; ++r) {
            std::vector<b2Body*> bodies;
            for (const Piece& p : kPieces) {
                b2BodyDef d;
                d.type = b2_dynamicBody;
                d.position.Set(kRagdollX[r] + p.x, kRagdollY + p.y);
                d.angularDamping = 0.05f;
                b2Body* b = world->CreateBody(&d);
                b2PolygonShape s;
                s.SetAsBox(p.w * 0.5f, p.h * 0.5f);
                b2FixtureDef fd;
                fd.shape = &s;
                fd.density = 1.f;
                fd.friction = 0.4f;
                fd.filter.groupIndex = static_cast<int16>(-(r + 1));  // a team's pieces pass through each other
                b->CreateFixture(&fd);
                bodies.push_back(b);
                all.push_back(b);
                if (p.parent < 0) continue;
                const Piece& q = kPieces[p.parent];
                b2RevoluteJointDef jd;
                jd.Initialize(b, bodies[static_cast<size_t>(p.parent)],
                              b2Vec2(kRagdollX[r] + (p.x + q.x) * 0.5f, kRagdollY + (p.y + q.y) * 0.5f));
                jd.enableLimit = true;
                jd.lowerAngle = -30.f * b2_pi / 180.f;
                jd.upperAngle = 30.f * b2_pi / 180.f;
                jd.enableMotor = true;
                jd.motorSpeed = 60.f * b2_pi / 180.f;
                jd.maxMotorTorque = 50.f;
                hinges.push_back(static_cast<b2RevoluteJoint*>(world->CreateJoint(&jd)));
            }
        }
        for (int i = 0; i < kWarmUpSteps; ++i) stepOnce();
    }
    void stepOnce() {
        if (++step % kMotorFlipSteps == 0)
            for (auto* h : hinges) h->SetMotorSpeed(-h->GetMotorSpeed());
        world->Step(kDt, 4, 2);
    }
    std::vector<b2Vec2> positions() const {
        std::vector<b2Vec2> out;
        for (b2Body* b : all) out.push_back(b->GetPosition());
        return out;
    }
};

void BM_PhysicsStepOurLayer(benchmark::State& state) {
    OurScene scene;
    for (auto _ : state) scene.stepOnce();
    state.counters["bodies"] = kBoxes + kRagdolls * 12;
}
// The same number of steps for both, so both scenes go through the same motion.
BENCHMARK(BM_PhysicsStepOurLayer)->Unit(benchmark::kMicrosecond)->Iterations(400)->Repetitions(3);

void BM_PhysicsStepRawBox2D(benchmark::State& state) {
    RawScene scene;
    for (auto _ : state) scene.stepOnce();
    state.counters["bodies"] = kBoxes + kRagdolls * 12;
}
BENCHMARK(BM_PhysicsStepRawBox2D)->Unit(benchmark::kMicrosecond)->Iterations(400)->Repetitions(3);

double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// CPU seconds per step of the given scene over a number of its steps: the thread's own time,
// which the other work of a busy machine stretches far less than the wall clock.
template <class Scene>
double secondsPerStep(Scene& scene, int steps) {
    const double t0 = threadCpuSeconds();
    for (int i = 0; i < steps; ++i) scene.stepOnce();
    return (threadCpuSeconds() - t0) / steps;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // The goal: our layer's step against raw Box2D stepping the same bodies (the twin, made
    // from our world in the same order) through the same motion, timed in CPU time in
    // alternating short rounds so that other work on the machine falls on both alike; the best
    // round of each.
    OurScene a(0);
    a.physics->world().settle();
    TwinScene b(a.physics->world().b2());
    for (int i = 0; i < kWarmUpSteps; ++i) {
        a.stepOnce();
        b.stepOnce();
    }
    const auto timesBefore = a.physics->stepTimes();
    double ours = 1e30, raw = 1e30;
    for (int round = 0; round < kTimedRounds; ++round) {
        ours = std::min(ours, secondsPerStep(a, kStepsPerRound));
        raw = std::min(raw, secondsPerStep(b, kStepsPerRound));
    }
    std::printf("physics step: ours %.1f us, raw Box2D on the same bodies %.1f us, overhead ratio %.3f\n", ours * 1e6,
                raw * 1e6, ours / raw);
    bench::goalAtMost("physics step against raw Box2D", ours / raw, 1.05, "x");
    // Within our layer's own rounds: the whole step against the Box2D step inside it.
    const auto& timesAfter = a.physics->stepTimes();
    const double solver = timesAfter.solverSeconds - timesBefore.solverSeconds;
    bench::figure("physics step against its own Box2D step",
                  solver > 0.0 ? (timesAfter.totalSeconds - timesBefore.totalSeconds) / solver : 0.0, "x");
    // A raw scene built apart (its own creation order and team filtering) moves a little
    // differently, so Box2D's own work differs from ours by a few per cent either way.
    {
        RawScene apart;
        double best = 1e30;
        for (int round = 0; round < kTimedRounds; ++round) best = std::min(best, secondsPerStep(apart, kStepsPerRound));
        bench::figure("physics step against a raw scene built apart", ours / best, "x");
    }

    // Both worlds went through the same motion: every body stands where its twin does.
    // Every box and piece has its twin (the world may hold a body of its own besides).
    const double worst = b.bodies.size() > static_cast<size_t>(kBoxes + kRagdolls * 12) ? b.largestGap() : 1e9;
    bench::goalAtMost("largest gap between the two worlds' bodies", worst, kSameMotionTolerance, "units");
    if (!(worst <= kSameMotionTolerance)) {
        std::fprintf(stderr, "bench_physics: the two worlds moved apart (%.4f units)\n", worst);
        return 1;
    }
    return 0;
}
