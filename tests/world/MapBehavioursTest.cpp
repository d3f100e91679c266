// The small behaviours maps are scripted with: the room whose gravity switches by itself, the
// city's barrier layouts, the volcano's sinking ground, the steam vent's blow and the constant
// motion of lifts. Each runs on a bare object of its own with a seeded random source.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Time.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DModule.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"
#include "world/autoMove.h"
#include "world/cityMapCont.h"
#include "world/gravityRoom.h"
#include "world/souffleur.h"
#include "world/volcanoCont.h"

namespace {

using eng::Color;
using eng::Vec2;

constexpr float kStep = 0.02f;

class MapBehaviours : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::physics::install(*engine);
        engine->logger().setSink([this](eng::LogLevel level, const std::string& line) {
            if (level >= eng::LogLevel::Warning) warnings.push_back(line);
        });
    }
    void TearDown() override {
        engine->logger().setSink({});
        EngineTest::TearDown();
    }
    void seconds(float s) { steps(static_cast<int>(std::lround(s / kStep))); }
    float now() const { return static_cast<float>(engine->clock().time); }

    std::vector<std::string> warnings;
};

// ---- Gravity room ----------------------------------------------------------------------------------

class GravityRoom : public MapBehaviours {
protected:
    const std::vector<Color> colours{Color(0.1f, 0.f, 0.f, 1.f), Color(0.2f, 0.f, 0.f, 1.f), Color(0.f, 1.f, 0.f, 1.f),
                                     Color(1.f, 0.f, 0.f, 1.f),  Color(0.f, 0.f, 1.f, 1.f), Color(1.f, 1.f, 0.f, 0.5f)};
    const Color bgStart{0.3f, 0.3f, 0.3f, 1.f};

    world::gravityRoom* room(std::vector<Color> cols) {
        eng::GameObject* go = eng::GameObject::Create("room");
        auto* line = go->AddComponent<eng::render::LineRenderer>();
        line->setColors(bgStart, Color::white());
        for (int i = 0; i < 2; ++i) {
            eng::GameObject* s = eng::GameObject::Create("sign", &go->transform());
            signs.push_back(s->AddComponent<eng::render::SpriteRenderer>());
        }
        auto* r = go->AddComponent<world::gravityRoom>();
        eng::render::ShapePainter a(2, 2, Color::white()), b(4, 4, Color::white());
        r->gravitySp = a.toSprite(2.f);
        r->noGravitySp = b.toSprite(4.f);
        r->gravityCol = std::move(cols);
        r->bg = line;
        for (auto* s : signs) r->gravitySign.push_back(s);
        return r;
    }

    // The room's state agrees with the world, the signs and the background.
    void expectShows(const world::gravityRoom& r) {
        const Vec2 g = eng::Physics2D::gravity();
        EXPECT_EQ(g, r.gravity ? world::gravityRoom::GravityOn : world::gravityRoom::GravityOff);
        for (auto* s : signs) {
            EXPECT_EQ(s->sprite(), r.gravity ? r.gravitySp : r.noGravitySp);
            EXPECT_EQ(s->color(), colours[r.gravity ? 2 : 3]);
        }
        const Color end = r.bg->colorGradient().Evaluate(1.f);
        const Color want = colours[r.gravity ? 4 : 5];
        EXPECT_NEAR(end.r, want.r, 1e-4f);
        EXPECT_NEAR(end.g, want.g, 1e-4f);
        EXPECT_NEAR(end.b, want.b, 1e-4f);
        EXPECT_NEAR(end.a, want.a, 1e-4f);
        const Color start = r.bg->colorGradient().Evaluate(0.f);
        EXPECT_NEAR(start.r, bgStart.r, 1e-4f) << "only the end colour changes";
    }

    std::vector<eng::render::SpriteRenderer*> signs;
};

// Over several seeds: whatever gravity was in force (the map's, doubled by the tuning constant),
// the room's gravity is exactly on or off from its start, the first phase lasts 3 to 8 s, and
// later phases 3 to 15 s with gravity on and 3 to 8 s with it off.
TEST_F(GravityRoom, SwitchesBetweenExactGravitiesWithinEachPhasesRange) {
    bool startedOn = false, startedOff = false;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        engine->random().setSeed(seed);
        signs.clear();
        eng::Physics2D::setGravity({0.f, -19.62f});
        world::gravityRoom* r = room(colours);
        steps(1);
        expectShows(*r);
        (r->gravity ? startedOn : startedOff) = true;
        bool state = r->gravity;
        float since = now();
        int phase = 0;
        for (int i = 0; i < 5000 && phase < 8; ++i) {
            steps(1);
            if (r->gravity == state) continue;
            const float length = now() - since;
            const float hi = phase == 0 ? 8.f : (state ? 15.f : 8.f);
            EXPECT_GE(length, 3.f - kStep) << "phase " << phase;
            EXPECT_LE(length, hi + kStep) << "phase " << phase;
            expectShows(*r);
            state = r->gravity;
            since = now();
            ++phase;
        }
        EXPECT_EQ(phase, 8);
        eng::Destroy(&r->gameObject());
        steps(1);
    }
    EXPECT_TRUE(startedOn && startedOff) << "either state at the start";
}

TEST_F(GravityRoom, WithTooFewColoursLeavesTheGravityAloneAndSaysSo) {
    eng::Physics2D::setGravity({0.f, -5.f});
    world::gravityRoom* r = room(std::vector<Color>(colours.begin(), colours.begin() + 5));
    seconds(40.f);
    EXPECT_EQ(eng::Physics2D::gravity(), Vec2(0.f, -5.f));
    EXPECT_FALSE(r->IsInvoking("toggleGravity"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("room"), std::string::npos);
}

// ---- City barriers ---------------------------------------------------------------------------------

class CityBarriers : public MapBehaviours {
protected:
    struct Layout {
        world::cityMapCont* cont;
        std::vector<eng::GameObject*> normal, force;
    };
    // Four normal barriers (a cap turned a little, so its own up axis is not the world's) and
    // `forces` force barriers, all inactive.
    Layout layout(int forces) {
        Layout l;
        eng::GameObject* go = eng::GameObject::Create("city");
        const Vec2 at[4] = {{0.f, 40.f}, {-60.f, 10.f}, {60.f, 10.f}, {0.f, -5.f}};
        for (int i = 0; i < 4; ++i) {
            eng::GameObject* b = eng::GameObject::Create("normal" + std::to_string(i), &go->transform());
            b->transform().setPosition(at[i]);
            b->transform().setLocalScale({i == 0 ? 100.f : 2.f, i == 0 ? 2.f : 60.f});
            if (i == 0) b->transform().setRotation(10.f);
            b->AddComponent<eng::BoxCollider2D>();
            b->SetActive(false);
            l.normal.push_back(b);
        }
        for (int i = 0; i < forces; ++i) {
            eng::GameObject* f = eng::GameObject::Create("force" + std::to_string(i), &go->transform());
            f->SetActive(false);
            l.force.push_back(f);
        }
        l.cont = go->AddComponent<world::cityMapCont>();
        for (auto* b : l.normal) l.cont->normalBarrier.push_back(b);
        for (auto* f : l.force) l.cont->forceBarrier.push_back(f);
        return l;
    }
};

// Over seeds, both layouts come up. The normal one activates only the normal barriers, where
// they stand; the force one activates the force barriers and the normal ones of their indices,
// and moves exactly the first three normal barriers: the cap three times as wide and 50 up its
// own axis, the end walls 50 out, whatever the number of force barriers.
TEST_F(CityBarriers, EachLayoutActivatesAndMovesItsOwnBarriers) {
    for (int forces : {1, 3, 4}) {
        bool seenNormal = false, seenForce = false;
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(testing::Message() << forces << " force barriers, seed " << seed);
            engine->random().setSeed(seed);
            Layout l = layout(forces);
            const Vec2 capUp = l.normal[0]->transform().up();
            steps(1);
            const bool force = l.force[0]->activeSelf();
            (force ? seenForce : seenNormal) = true;
            for (int i = 0; i < forces; ++i) EXPECT_EQ(l.force[i]->activeSelf(), force);
            for (int i = 0; i < 4; ++i) EXPECT_EQ(l.normal[i]->activeSelf(), !force || i < forces) << "normal " << i;
            const Vec2 cap = l.normal[0]->transform().position(), left = l.normal[1]->transform().position(),
                       right = l.normal[2]->transform().position();
            if (force) {
                EXPECT_NEAR(cap.x, 50.f * capUp.x, 1e-3f);
                EXPECT_NEAR(cap.y, 40.f + 50.f * capUp.y, 1e-3f);
                EXPECT_EQ(l.normal[0]->transform().localScale(), Vec2(300.f, 2.f));
                EXPECT_EQ(left, Vec2(-110.f, 10.f));
                EXPECT_EQ(right, Vec2(110.f, 10.f));
            } else {
                EXPECT_NEAR(cap.y, 40.f, 1e-4f);
                EXPECT_EQ(l.normal[0]->transform().localScale(), Vec2(100.f, 2.f));
                EXPECT_EQ(left, Vec2(-60.f, 10.f));
                EXPECT_EQ(right, Vec2(60.f, 10.f));
            }
            EXPECT_EQ(l.normal[3]->transform().position(), Vec2(0.f, -5.f)) << "the fourth never moves";
            EXPECT_EQ(l.normal[3]->transform().localScale(), Vec2(2.f, 60.f));
            eng::Destroy(&l.cont->gameObject());
            steps(1);
        }
        EXPECT_TRUE(seenNormal && seenForce) << forces;
    }
    EXPECT_TRUE(warnings.empty());
}

TEST_F(CityBarriers, TooFewNormalBarriersPlaceNoneAndSaySo) {
    struct Case {
        int normals, forces;
    };
    for (Case c : {Case{2, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.normals);
        Layout l = layout(0);
        l.cont->normalBarrier.resize(static_cast<size_t>(c.normals));
        for (int i = 0; i < c.forces; ++i) l.cont->forceBarrier.push_back(l.normal[3]);
        warnings.clear();
        steps(1);
        for (auto* b : l.normal) EXPECT_FALSE(b->activeSelf());
        EXPECT_EQ(warnings.size(), 1u);
        eng::Destroy(&l.cont->gameObject());
        steps(1);
    }
    // More force barriers than normal ones.
    Layout l = layout(0);
    l.cont->normalBarrier.resize(3);
    for (int i = 0; i < 4; ++i) l.cont->forceBarrier.push_back(l.normal[3]);
    warnings.clear();
    steps(1);
    for (auto* b : l.normal) EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(warnings.size(), 1u);
}

// ---- Volcano ---------------------------------------------------------------------------------------

class Volcano : public MapBehaviours {
protected:
    static constexpr float kHigh = 0.f, kLow = -3.f;
    // Two pieces at their high mark, and the volcano placed disabled.
    world::volcanoCont* volcano() {
        eng::GameObject* go = eng::GameObject::Create("volcano");
        for (float x : {-5.f, 5.f}) {
            eng::GameObject* p = eng::GameObject::Create("piece", &go->transform());
            p->transform().setPosition({x, kHigh});
            pieces.push_back(p);
        }
        auto* v = go->AddComponent<world::volcanoCont>();
        for (auto* p : pieces) v->terrain.push_back(p);
        v->hightValue = kHigh;
        v->lowValue = kLow;
        v->setEnabled(false);
        return v;
    }
    float y(int i) const { return pieces[static_cast<size_t>(i)]->transform().position().y; }
    std::vector<eng::GameObject*> pieces;
};

// Nothing moves before the first tick at 5 s; then the chosen piece sinks at 1 unit a second and
// stops at the low mark, rises from 10 s and stops at the high mark; the other stays.
TEST_F(Volcano, APieceSinksFromFiveSecondsRisesFromTenAndStopsAtItsHeights) {
    engine->random().setSeed(3);
    world::volcanoCont* v = volcano();
    steps(249);
    EXPECT_FALSE(v->enabled());
    EXPECT_EQ(y(0), kHigh);
    EXPECT_EQ(y(1), kHigh);
    steps(1);  // 5 s: the tick
    ASSERT_TRUE(v->enabled());
    ASSERT_TRUE(v->modified);
    EXPECT_FALSE(v->stateUp);
    const int chosen = v->selectTerrain;
    ASSERT_TRUE(chosen == 0 || chosen == 1);
    const int other = 1 - chosen;
    seconds(1.f);
    EXPECT_NEAR(y(chosen), kHigh - 1.f, 0.03f);
    seconds(3.9f);  // 9.9 s
    EXPECT_LE(y(chosen), kLow);
    EXPECT_GT(y(chosen), kLow - 0.021f);
    EXPECT_EQ(y(other), kHigh);
    steps(6);  // 10.02 s: the piece rises again
    EXPECT_FALSE(v->modified);
    EXPECT_TRUE(v->stateUp);
    EXPECT_EQ(v->selectTerrain, chosen);
    EXPECT_GT(y(chosen), kLow);
    seconds(4.8f);  // 14.82 s
    EXPECT_GE(y(chosen), kHigh);
    EXPECT_LT(y(chosen), kHigh + 0.021f);
    EXPECT_EQ(y(other), kHigh);
    EXPECT_TRUE(v->enabled()) << "nothing disables it";
}

TEST_F(Volcano, WithoutPiecesItSaysSoAndDoesNothing) {
    world::volcanoCont* v = volcano();
    v->terrain.clear();
    seconds(11.f);
    EXPECT_EQ(y(0), kHigh);
    EXPECT_EQ(y(1), kHigh);
    EXPECT_EQ(warnings.size(), 1u);
}

// ---- Steam vent ------------------------------------------------------------------------------------

class Vent : public MapBehaviours {
protected:
    world::souffleur* vent(float maxForce, float increase) {
        eng::GameObject* go = eng::GameObject::Create("vent");
        auto* box = go->AddComponent<eng::BoxCollider2D>();
        box->setSize({2.f, 6.f});
        box->setIsTrigger(true);
        auto* eff = go->AddComponent<eng::AreaEffector2D>();
        eff->setForceAngle(90.f);
        eff->setUseGlobalAngle(true);
        eff->setEnabled(false);
        auto* s = go->AddComponent<world::souffleur>();
        s->maxForce = maxForce;
        s->forceIncrease = increase;
        s->eff = eff;
        s->setEnabled(false);
        return s;
    }
    static float force(const world::souffleur& s) { return s.eff->forceMagnitude(); }
};

// An entry starts the lead-in at -300; entries during the lead-in and the ramp change nothing;
// the ramp reaches maxForce after ceil(maxForce / forceIncrease) steps and stays; the blow
// ends 2.5 s after the entry, and a later entry starts a new one.
TEST_F(Vent, BlowsOnceAnEntryForHalfASecondBackThenTwoSecondsUp) {
    world::souffleur* s = vent(100.f, 7.f);  // 15 steps, the last one to 105
    steps(1);
    s->OnTriggerEnter2D(nullptr);
    const float entry = now();
    EXPECT_TRUE(s->waitForActive);
    EXPECT_TRUE(s->eff->enabled());
    EXPECT_EQ(force(*s), -300.f);
    EXPECT_FALSE(s->enabled());
    seconds(0.2f);
    s->OnTriggerEnter2D(nullptr);  // ignored: the ramp still starts at 0.5 s after the first
    EXPECT_EQ(force(*s), -300.f);
    steps(14);  // 0.48 s
    EXPECT_EQ(force(*s), -300.f);
    steps(1);  // 0.5 s: the ramp starts from 0
    EXPECT_TRUE(s->enabled());
    EXPECT_FALSE(s->waitForActive);
    EXPECT_EQ(force(*s), 0.f);
    steps(14);
    EXPECT_FLOAT_EQ(force(*s), 98.f);
    steps(1);
    EXPECT_FLOAT_EQ(force(*s), 105.f);
    s->OnTriggerEnter2D(nullptr);  // ignored during the ramp
    EXPECT_FALSE(s->waitForActive);
    seconds(1.f);
    EXPECT_FLOAT_EQ(force(*s), 105.f);
    while (s->enabled() && now() < entry + 3.f) steps(1);
    EXPECT_NEAR(now() - entry, 2.5f, kStep * 0.5f);
    EXPECT_FALSE(s->eff->enabled());
    seconds(1.f);
    s->OnTriggerEnter2D(nullptr);
    EXPECT_TRUE(s->waitForActive);
    EXPECT_EQ(force(*s), -300.f);
}

TEST_F(Vent, AForceTooHighForTwoSecondsIsStillRisingWhenTheBlowStops) {
    world::souffleur* s = vent(1000.f, 2.f);
    steps(1);
    s->OnTriggerEnter2D(nullptr);
    seconds(2.48f);
    ASSERT_TRUE(s->enabled());
    const float last = force(*s);
    EXPECT_GT(last, 180.f);
    EXPECT_LT(last, 1000.f);
    steps(2);
    EXPECT_FALSE(s->enabled());
    EXPECT_LE(force(*s), last + 2.f);
}

// In the world: a box dropped into the vent's area sets it off through its trigger, is pushed
// down for the lead-in, then thrown up well above where it entered.
TEST_F(Vent, ABodyThatFallsInIsThrownUp) {
    eng::Physics2D::setGravity({0.f, -9.81f});
    world::souffleur* s = vent(600.f, 30.f);
    eng::GameObject* floor = eng::GameObject::Create("floor");
    floor->transform().setPosition({0.f, -3.5f});
    floor->AddComponent<eng::BoxCollider2D>()->setSize({10.f, 1.f});
    eng::GameObject* box = eng::GameObject::Create("box");
    box->transform().setPosition({0.f, 4.f});
    box->AddComponent<eng::BoxCollider2D>()->setSize({0.5f, 0.5f});
    auto* body = box->AddComponent<eng::RigidBody2D>();
    body->setMass(20.f);
    seconds(0.4f);
    EXPECT_TRUE(s->waitForActive) << "the entry set it off";
    seconds(0.6f);
    EXPECT_TRUE(s->enabled());
    float highest = body->position().y;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        highest = std::max(highest, body->position().y);
    }
    EXPECT_GT(highest, 4.f) << "above where it entered";
}

// ---- Constant motion -------------------------------------------------------------------------------

class ConstantMotion : public MapBehaviours {
protected:
    world::autoMove* mover(Vec2 move, float maxY, bool reverse, float period, float parentY = 0.f) {
        eng::GameObject* parent = eng::GameObject::Create("parent");
        parent->transform().setPosition({0.f, parentY});
        eng::GameObject* go = eng::GameObject::Create("lift", &parent->transform());
        auto* m = go->AddComponent<world::autoMove>();
        m->move = move;
        m->maxY = maxY;
        m->TimerReverse = reverse;
        m->time = period;
        return m;
    }
};

TEST_F(ConstantMotion, AnObjectAlreadyAboveItsMaxYStopsAfterOneStep) {
    world::autoMove* m = mover({1.f, 0.f}, -1.f, false, 0.f);
    steps(2);
    EXPECT_FALSE(m->enabled());
    const Vec2 at = m->transform().localPosition();
    EXPECT_NEAR(at.x, kStep, 1e-5f);
    seconds(1.f);
    EXPECT_EQ(m->transform().localPosition(), at);
}

// The local height is what counts: under a parent high up, the lift stops once its own height
// passes maxY, and stays there even though its reversal timer goes on.
TEST_F(ConstantMotion, StopsForGoodOnceItsLocalHeightPassesMaxY) {
    world::autoMove* m = mover({0.f, 1.f}, 0.5f, true, 1.f, 100.f);
    seconds(0.6f);
    EXPECT_FALSE(m->enabled());
    const float stopped = m->transform().localPosition().y;
    EXPECT_GT(stopped, 0.5f);
    EXPECT_LT(stopped, 0.5f + kStep + 1e-4f);
    seconds(3.f);
    EXPECT_EQ(m->transform().localPosition().y, stopped);
}

TEST_F(ConstantMotion, ReversesEveryPeriodOnlyWhenAskedTo) {
    struct Case {
        bool reverse;
        float xAt2s, xAt3s;
    };
    for (Case c : {Case{true, 0.f, 2.f}, Case{false, 4.f, 6.f}}) {
        SCOPED_TRACE(c.reverse);
        world::autoMove* m = mover({2.f, 0.f}, 100.f, c.reverse, 1.f);
        seconds(2.f);
        EXPECT_NEAR(m->transform().localPosition().x, c.xAt2s, 0.1f);
        seconds(1.f);
        EXPECT_NEAR(m->transform().localPosition().x, c.xAt3s, 0.1f);
        eng::Destroy(&m->transform().parent()->gameObject());
        steps(1);
    }
}

// A kinematic lift is driven rather than placed, so what rests on it rides up with it.
TEST_F(ConstantMotion, AKinematicLiftCarriesWhatStandsOnIt) {
    eng::Physics2D::setGravity({0.f, -9.81f});
    world::autoMove* m = mover({0.f, 1.f}, 100.f, false, 0.f);
    auto* body = m->gameObject().AddComponent<eng::RigidBody2D>();
    body->setBodyType(eng::BodyType2D::Kinematic);
    m->gameObject().AddComponent<eng::BoxCollider2D>()->setSize({4.f, 0.5f});
    eng::GameObject* crate = eng::GameObject::Create("crate");
    crate->transform().setPosition({0.f, 0.5f});
    crate->AddComponent<eng::BoxCollider2D>()->setSize({0.5f, 0.5f});
    auto* cb = crate->AddComponent<eng::RigidBody2D>();
    cb->setMass(1.f);
    seconds(2.f);
    EXPECT_NEAR(m->transform().position().y, 2.f, 0.05f);
    EXPECT_NEAR(cb->position().y, 2.5f, 0.1f);
    EXPECT_GT(body->velocity().y, 0.9f);
}

}  // namespace
