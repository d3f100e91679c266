// The growth and shrink pills on the kaiju and the ape in a practice match: a growth pill makes
// its taker 1.3 times larger and heavier for 7 s (two of them 1.69 times), a shrink pill makes
// the first fighter it touches 1.3 times smaller for 6 s, the two undo each other, and every
// fighter ends at its own size; nothing it touches but a fighter sets the shrink pill off.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/ape/brakkaCont.h"
#include "characters/kaiju/VorgaxCont.h"
#include "core/KindAddresses.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "engine/object/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"
#include "support/WeaponScenarioFixture.h"
#include "weapons/changers/FighterResize.h"
#include "weapons/changers/Grow.h"
#include "weapons/changers/smallPill.h"

namespace {

using core::WeaponId;
using weapons::FighterResize;

class Changers : public WeaponScenarioFixture {
protected:
    void SetUp() override {
        WeaponScenarioFixture::SetUp();
        bootWeaponMatch({.characters = {"kaiju", "ape"}});
        kaiju = fightersOf<characters::VorgaxCont>().at(0);
        ape = fightersOf<characters::brakkaCont>().at(0);
        kaijuMass = kaiju->getCorps()->mass();
        apeMass = ape->getCorps()->mass();
    }

    // A fresh weapon of the kind taken into hand 1 as an item hands it over.
    weapons::WEAPON_CLASS* give(core::ROBOTCONT_CLASS* f, WeaponId kind) {
        const auto* build = engine->templates().find(core::KindAddresses::weaponTemplates()[static_cast<size_t>(kind)]);
        if (!build) return nullptr;
        eng::RigidBody2D* h = f->getMain1();
        eng::GameObject* go = eng::Instantiate(*build, h->position(), h->rotation());
        auto* w = go->GetComponent<weapons::WEAPON_CLASS>();
        w->activateWeap(h, f, true);
        f->getGrab(0)->grabbed = true;
        return w;
    }

    // How many times its own size the fighter is, read on its chest (scale and mass agree).
    static float sizeOf(core::ROBOTCONT_CLASS* f, float ownMass) {
        const float scale = f->getCorps()->transform().localScale().x;
        EXPECT_NEAR(f->getCorps()->mass() / ownMass, scale, 1e-3f) << "mass follows the scale";
        return scale;
    }

    // A contact of the pill with `other` as the physics reports it.
    static void touch(weapons::smallPill* pill, eng::GameObject* other) {
        eng::Collision2D c;
        c.gameObject = other;
        c.rigidbody = other->GetComponent<eng::RigidBody2D>();
        pill->OnCollisionEnter2D(c);
    }

    // A shrink pill in the kaiju's hand, thrown up and away from everyone.
    weapons::smallPill* thrownPill() {
        auto* pill = dynamic_cast<weapons::smallPill*>(give(kaiju, WeaponId::shrinkPile));
        EXPECT_TRUE(pill);
        if (!pill) return nullptr;
        // A punch just before leaves the next one a moment to re-arm.
        engine->runSeconds(1.f, kFrame);
        kaiju->punch();
        engine->runFrames(2, kFrame);
        EXPECT_TRUE(pill->GigaDrill);
        return pill;
    }

    // What the simulation holds of a fighter's build, each read in its own body's frame so the
    // fighter may move and turn in between: the rotational inertia of every body (from its
    // fixtures and mass), how far each collider's fixtures reach along its own axes, how far each
    // hinge's two anchors lie from their bodies, and how far apart the two anchors are (the
    // solver holding the joint together).
    struct Build {
        struct Body {
            eng::Ref<eng::RigidBody2D> rb;
            float inertia = 0.f;
            std::vector<float> reach;
            std::vector<float> anchors;
            float gap = 0.f;
        };
        std::vector<Body> bodies;
    };

    static Build buildOf(core::ROBOTCONT_CLASS* f) {
        Build b;
        for (eng::RigidBody2D* rb : f->getRobotLife()->getAllRb()) {
            if (!rb) continue;
            Build::Body body{rb, rb->inertia(), {}, {}, 0.f};
            for (eng::Collider2D* c : rb->attachedColliders()) {
                const eng::Transform& t = c->transform();
                for (eng::Vec2 axis : {t.right(), t.up(), -t.right(), -t.up()})
                    body.reach.push_back((c->ClosestPoint(t.position() + axis * 50.f) - t.position()).magnitude());
            }
            for (eng::HingeJoint2D* h : rb->gameObject().GetComponents<eng::HingeJoint2D>()) {
                eng::RigidBody2D* other = h->connectedBody();
                if (!h->enabled() || !other) continue;
                body.anchors.push_back((h->worldAnchor() - rb->position()).magnitude());
                body.anchors.push_back((h->worldConnectedAnchor() - other->position()).magnitude());
                body.gap = std::max(body.gap, (h->worldAnchor() - h->worldConnectedAnchor()).magnitude());
            }
            b.bodies.push_back(std::move(body));
        }
        return b;
    }

    // Every body still there is `k` times the size it had in `was`: its reach and anchors k
    // times as far, its inertia k³ times (k times the mass, k² the spread), its joints together.
    static void expectScaled(const Build& now, const Build& was, float k, const char* when) {
        ASSERT_EQ(now.bodies.size(), was.bodies.size()) << when;
        int compared = 0;
        for (size_t i = 0; i < now.bodies.size(); ++i) {
            const Build::Body& n = now.bodies[i];
            const Build::Body& w = was.bodies[i];
            if (!n.rb || n.rb.get() != w.rb.get()) continue;
            const std::string name = n.rb->gameObject().name() + " " + when;
            ++compared;
            EXPECT_NEAR(n.inertia, w.inertia * k * k * k, 0.02f * w.inertia * k * k * k + 1e-6f) << name;
            ASSERT_EQ(n.reach.size(), w.reach.size()) << name;
            for (size_t j = 0; j < n.reach.size(); ++j)
                EXPECT_NEAR(n.reach[j], w.reach[j] * k, 0.02f * w.reach[j] * k + 0.015f) << name << " collider reach";
            ASSERT_EQ(n.anchors.size(), w.anchors.size()) << name;
            for (size_t j = 0; j < n.anchors.size(); ++j)
                EXPECT_NEAR(n.anchors[j], w.anchors[j] * k, 1e-3f + 1e-3f * w.anchors[j]) << name << " hinge anchor";
            EXPECT_LT(n.gap, 0.1f * k) << name << " joint pulled apart";
        }
        EXPECT_GT(compared, 5) << when;
    }

    core::ROBOTCONT_CLASS* kaiju = nullptr;
    core::ROBOTCONT_CLASS* ape = nullptr;
    float kaijuMass = 0.f, apeMass = 0.f;
};

TEST_F(Changers, TwoGrowthPillsTwoSecondsApartGiveOnePointSixNineThenOnePointThreeThenOne) {
    const float t0 = static_cast<float>(engine->clock().now());
    auto since = [&] { return static_cast<float>(engine->clock().now()) - t0; };
    const Build own = buildOf(kaiju);
    auto* first = give(kaiju, WeaponId::growPile);
    ASSERT_TRUE(dynamic_cast<weapons::Grow*>(first));
    EXPECT_FALSE(first->gameObject().activeSelf()) << "swallowed at once";
    engine->runFrames(2, kFrame);
    EXPECT_EQ(heldWeapon(kaiju, 1), nullptr) << "the hand is free";
    EXPECT_NEAR(sizeOf(kaiju, kaijuMass), 1.3f, 1e-3f);
    engine->runSeconds(1.f, kFrame);
    expectScaled(buildOf(kaiju), own, 1.3f, "grown");
    engine->runSeconds(2.f - since(), kFrame);
    give(kaiju, WeaponId::growPile);
    EXPECT_NEAR(sizeOf(kaiju, kaijuMass), 1.69f, 1e-3f);
    EXPECT_NEAR(sizeOf(ape, apeMass), 1.f, 1e-4f) << "only its taker grows";
    engine->runSeconds(weapons::Grow::Duration - 0.1f - since(), kFrame);
    EXPECT_NEAR(sizeOf(kaiju, kaijuMass), 1.69f, 1e-3f);
    engine->runSeconds(0.2f, kFrame);
    EXPECT_NEAR(sizeOf(kaiju, kaijuMass), 1.3f, 1e-3f);
    engine->runSeconds(9.1f - since(), kFrame);
    EXPECT_NEAR(sizeOf(kaiju, kaijuMass), 1.f, 1e-3f);
    engine->runSeconds(0.5f, kFrame);
    expectScaled(buildOf(kaiju), own, 1.f, "grown twice and back");
    for (eng::RigidBody2D* body : kaiju->getRobotLife()->getAllRb())
        EXPECT_NEAR(body->transform().localScale().y, body->transform().localScale().x, 1e-4f) << body->gameObject().name();
    EXPECT_TRUE(kaiju->getCorps()->position().isFinite());
    EXPECT_TRUE(kaiju->isAlive()) << "the enlarged fighter holds together";
}

TEST_F(Changers, AShrinkPillShrinksTheFighterItTouchesAndUndoesAGrowthPillUntilOneEnds) {
    const Build apeOwn = buildOf(ape);
    weapons::smallPill* pill = thrownPill();
    ASSERT_TRUE(pill);
    touch(pill, &ape->getCorps()->gameObject());
    EXPECT_FALSE(pill->gameObject().activeSelf());
    EXPECT_NEAR(sizeOf(ape, apeMass), 1.f / 1.3f, 1e-3f);
    engine->runSeconds(1.f, kFrame);
    expectScaled(buildOf(ape), apeOwn, 1.f / 1.3f, "shrunk");

    // The kaiju hit by its own pill, then grown: its own size until the shrink ends.
    weapons::smallPill* second = thrownPill();
    ASSERT_TRUE(second);
    touch(second, &kaiju->getCorps()->gameObject());
    EXPECT_NEAR(sizeOf(kaiju, kaijuMass), 1.f / 1.3f, 1e-3f) << "its thrower too";
    const float hit = static_cast<float>(engine->clock().now());
    auto since = [&] { return static_cast<float>(engine->clock().now()) - hit; };
    engine->runSeconds(1.f, kFrame);
    give(kaiju, WeaponId::growPile);
    EXPECT_NEAR(sizeOf(kaiju, kaijuMass), 1.f, 1e-3f);
    engine->runSeconds(weapons::smallPill::Duration - 0.1f - since(), kFrame);
    EXPECT_NEAR(sizeOf(kaiju, kaijuMass), 1.f, 1e-3f);
    engine->runSeconds(0.2f, kFrame);
    EXPECT_NEAR(sizeOf(kaiju, kaijuMass), 1.3f, 1e-3f) << "the shrink is over, the growth goes on";
    EXPECT_NEAR(sizeOf(ape, apeMass), 1.f, 1e-3f) << "and the ape is back to its size";
    expectScaled(buildOf(ape), apeOwn, 1.f, "shrunk and back");
    engine->runSeconds(1.f + weapons::Grow::Duration + 0.1f - since(), kFrame);
    EXPECT_NEAR(sizeOf(kaiju, kaijuMass), 1.f, 1e-3f);
}

TEST_F(Changers, OnlyAFighterSetsTheShrinkPillOffAndOneWithoutAControllerSpendsItOnNobody) {
    weapons::smallPill* pill = thrownPill();
    ASSERT_TRUE(pill);
    eng::GameObject* building = eng::GameObject::Create("building");
    building->setLayer(core::PhysicsLayers::Building);
    building->AddComponent<eng::BoxCollider2D>();
    eng::GameObject* ground = eng::GameObject::Create("ground");
    ground->AddComponent<eng::BoxCollider2D>();
    touch(pill, building);
    touch(pill, ground);
    EXPECT_FALSE(pill->exploded);
    EXPECT_TRUE(pill->gameObject().activeSelf()) << "still armed";

    eng::GameObject* loose = eng::GameObject::Create("loose fighter piece");
    loose->setLayer(core::PhysicsLayers::TeamFighter[1]);
    loose->AddComponent<eng::BoxCollider2D>();
    touch(pill, loose);
    EXPECT_TRUE(pill->exploded);
    EXPECT_FALSE(pill->gameObject().activeSelf());
    EXPECT_NEAR(sizeOf(kaiju, kaijuMass), 1.f, 1e-4f);
    EXPECT_NEAR(sizeOf(ape, apeMass), 1.f, 1e-4f);
}

}  // namespace
