// The beams' segment tracer: what reflects, what only takes a push and what blocks, the bound on
// segments set by the line's positions, a clash lying on a segment, and the tip's tags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "body/BodySettings.h"
#include "core/laserData.h"
#include "engine/object/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "weapons/GunTestFixture.h"
#include "weapons/beams/traceLaser.h"

namespace weapon_tests {
namespace {

using weapons::beams::BeamTrace;
using weapons::beams::traceLaser;

const std::string kDamage(body::BodySettings::DamageTag);
const std::string kFlare(body::BodySettings::FlareTag);
const std::string kIce(body::BodySettings::IceTag);

constexpr float kPush = 1000.f;

class Beams : public GunTest {
protected:
    void SetUp() override {
        GunTest::SetUp();
        eng::GameObject* lineObject = eng::GameObject::Create("laserLine");
        line = lineObject->AddComponent<eng::render::LineRenderer>();
        line->setPositionCount(6);
        tip = eng::GameObject::Create("tip");
        tip->setTag(kDamage);
        eng::GameObject* sparks = eng::GameObject::Create("psExp");
        particles = sparks->AddComponent<eng::render::ParticleSystem>();
        self = box({0.f, -20.f}, {0.5f, 0.5f}, 0, false);
        beam.layerLaser = beam.layerLaserMirror = ~0u;
        beam.laser = &record;
        beam.line = line;
        beam.tip = tip;
        beam.tipParticles = particles;
        beam.body = self;
        beam.plainPush = kPush;
        beam.pushforce = kPush;
        steps(1);
    }

    // One step's trace from the origin along +x, the record refilled as a weapon does.
    bool trace() {
        record.points.clear();
        record.points.push_back({});
        return traceLaser(beam, {}, {1.f, 0.f}, 100.f, 0);
    }
    // A loose box of mass 1 whose near face is at x = `face`.
    eng::RigidBody2D* target(float face, int layer, const std::string& tag) {
        eng::RigidBody2D* b = box({face + 0.5f, 0.f}, {1.f, 1.f}, layer, false, tag);
        b->setMass(1.f);
        b->setGravityScale(0.f);
        steps(1);
        return b;
    }
    // The speed a push of `force` gives a body of mass 1 over one step.
    static float speedOf(float force) { return force * eng::Time::fixedDeltaTime(); }

    eng::render::LineRenderer* line = nullptr;
    eng::GameObject* tip = nullptr;
    eng::render::ParticleSystem* particles = nullptr;
    eng::RigidBody2D* self = nullptr;
    core::laserData record;
    BeamTrace beam;
};

TEST_F(Beams, StrikersOnWeaponOrBuildingLayersBurningTipsFarOffAndIceReflectEverythingElseTakesTheFullPush) {
    struct Case {
        const char* what;
        int layer;
        std::string tag;
        float face;
        bool reflects;
    };
    const std::vector<Case> cases = {
        {"striking tag on the building layer", 8, kDamage, 5.f, true},
        {"striking tag on weapon layer 10", 10, kDamage, 5.f, true},
        {"striking tag on weapon layer 11", 11, kDamage, 5.f, true},
        {"striking tag on weapon layer 12", 12, kDamage, 5.f, true},
        {"striking tag on weapon layer 13", 13, kDamage, 5.f, true},
        {"striking tag on a fighter layer", 6, kDamage, 5.f, false},
        {"beam-damage tag beyond 1", 0, kFlare, 1.2f, true},
        {"beam-damage tag within 1", 0, kFlare, 0.9f, false},
        {"ice", 6, kIce, 5.f, true},
        {"untagged", 0, "Untagged", 5.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::RigidBody2D* b = target(c.face, c.layer, c.tag);
        b->setAngularVelocity(100.f);
        EXPECT_TRUE(trace()) << "both block";
        EXPECT_EQ(beam.rbColl.get(), b);
        ASSERT_GE(record.points.size(), 2u);
        EXPECT_NEAR(record.points[1].x, c.face, 0.05f);
        if (c.reflects) {
            ASSERT_EQ(record.points.size(), 3u) << "one reflected segment, back the way it came";
            EXPECT_NEAR(record.points[2].x, c.face - 0.5f - 100.f, 0.1f);
            EXPECT_NEAR(b->angularVelocity(), 99.f, 0.01f);
        } else {
            EXPECT_EQ(record.points.size(), 2u);
            EXPECT_FLOAT_EQ(b->angularVelocity(), 100.f);
        }
        b->setAngularVelocity(0.f);
        steps(1);
        EXPECT_NEAR(b->velocity().x, speedOf(c.reflects ? kPush * BeamTrace::ReflectPush : kPush), 0.05f);
        eng::Destroy(&b->gameObject());
        steps(1);
    }
}

TEST_F(Beams, ScenerySolidBlocksWithoutReflectionAndAnEmptyLineRunsItsFullLengthWithNoTip) {
    EXPECT_FALSE(trace());
    ASSERT_EQ(record.points.size(), 2u);
    EXPECT_NEAR(record.points[1].x, 100.f, 1e-3f);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_NEAR(line->GetPosition(5).x, 100.f, 1e-3f);

    // Ice-tagged scenery with no body still only blocks.
    eng::GameObject* wall = eng::GameObject::Create("wall");
    wall->setTag(kIce);
    wall->transform().setPosition({4.5f, 0.f});
    wall->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 4.f});
    steps(1);
    EXPECT_TRUE(trace());
    EXPECT_EQ(record.points.size(), 2u);
    EXPECT_NEAR(record.points[1].x, 4.f, 0.05f);
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_NEAR(tip->transform().position().x, 4.f, 0.05f);
}

TEST_F(Beams, BetweenTwoMirrorsALineOfNPositionsDrawsAtMostNMinusOneSegments) {
    box({3.5f, 0.f}, {1.f, 10.f}, 0, true, kIce);
    box({-3.5f, 0.f}, {1.f, 10.f}, 0, true, kIce);
    steps(1);
    for (int positions : {2, 3, 6}) {
        SCOPED_TRACE(positions);
        line->setPositionCount(positions);
        trace();
        EXPECT_EQ(record.points.size(), static_cast<size_t>(positions)) << "the start and one end per segment";
        EXPECT_EQ(line->positionCount(), positions);
        const float last = line->GetPosition(positions - 1).x;
        EXPECT_NEAR(std::abs(last), 3.f, 0.05f) << "the last segment ends on a mirror";
        EXPECT_NEAR(tip->transform().position().x, last, 1e-3f);
    }
}

TEST_F(Beams, AClashOnTheSegmentShowsTheFlareHalvesThePushAndStopsReflection) {
    record.hasClash = true;
    record.clashSegIndex = 0;
    record.clashFlare = {2.f, 0.3f};
    record.isFrontalClash = true;
    eng::RigidBody2D* plain = target(5.f, 0, "Untagged");
    EXPECT_TRUE(trace());
    for (int j = 1; j < 6; ++j) EXPECT_EQ(line->GetPosition(j), record.clashFlare);
    EXPECT_NEAR(tip->transform().position().x, 2.f, 1e-3f);
    const float size = particles->main.startSize.constantMin;
    EXPECT_GE(size, 2.f);
    EXPECT_LE(size, 4.f);
    EXPECT_EQ(self->constraints(), eng::Constraints2D::FreezeRotation);
    steps(1);
    EXPECT_NEAR(plain->velocity().x, speedOf(kPush * 0.5f), 0.05f);
    eng::Destroy(&plain->gameObject());
    steps(1);

    // A reflecting hit on the clash segment is neither pushed nor reflected, and does not block.
    record.isFrontalClash = false;
    eng::RigidBody2D* mirror = target(5.f, 0, kIce);
    EXPECT_FALSE(trace());
    EXPECT_EQ(record.points.size(), 2u);
    EXPECT_TRUE(tip->activeSelf()) << "the clash shows";
    EXPECT_EQ(self->constraints(), eng::Constraints2D::None);
    steps(1);
    EXPECT_FLOAT_EQ(mirror->velocity().x, 0.f);

    // Off the clash segment the beam reflects again, with the small sparks.
    record.clashSegIndex = 4;
    trace();
    EXPECT_EQ(record.points.size(), 3u);
    EXPECT_LE(particles->main.startSize.constantMin, 2.f);
    EXPECT_GE(particles->main.startSize.constantMin, 1.f);
}

TEST_F(Beams, TheTipBurnsWithTheBeamDamageTagEveryFifthBlockedStep) {
    eng::GameObject* wall = eng::GameObject::Create("wall");
    wall->transform().setPosition({4.5f, 0.f});
    wall->AddComponent<eng::BoxCollider2D>()->setSize({1.f, 4.f});
    steps(1);
    std::string tags;
    for (int k = 1; k <= 10; ++k) {
        trace();
        tags += tip->tag() == kFlare ? 'F' : tip->tag() == kDamage ? 'd' : '?';
    }
    EXPECT_EQ(tags, "ddddFddddF");
}

}  // namespace
}  // namespace weapon_tests
