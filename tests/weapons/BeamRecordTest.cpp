// A beam's registry record across openings: a beam fired again starts from a clean record, and a
// closed record that someone still holds is left as it was.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "core/laserData.h"
#include "core/laserManager.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "support/EngineFixture.h"
#include "weapons/beams/BeamRecord.h"

namespace {

using eng::Vec2;

class TestBeam : public eng::Component, public weapons::beams::BeamRecord {
public:
    void open() { openRecord(this, &gameObject(), nullptr); }
    void close() { closeRecord(); }
    void trace(Vec2 from, Vec2 to) {
        restartAt(from);
        laser->points.push_back(to);
    }
};

class BeamRecordTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        registry = eng::GameObject::Create("laserManager")->AddComponent<core::laserManager>();
        beam = eng::GameObject::Create("beam")->AddComponent<TestBeam>();
    }
    // Leaves a clash and two points in the open record, as a pass and a trace would.
    void markUsed() {
        beam->trace({0.f, 0.f}, {5.f, 0.f});
        beam->laser->hasClash = true;
        beam->laser->clashSegIndex = 0;
        beam->laser->clashFlare = {2.f, 0.f};
    }

    core::laserManager* registry = nullptr;
    TestBeam* beam = nullptr;
};

TEST_F(BeamRecordTest, ABeamFiredAgainStartsCleanAndIsListedOnce) {
    beam->open();
    markUsed();
    beam->close();
    EXPECT_FALSE(beam->laser);
    EXPECT_TRUE(registry->lasers.empty());

    beam->open();
    ASSERT_TRUE(beam->laser);
    const core::laserData& r = *beam->laser;
    EXPECT_FALSE(r.hasClash);
    EXPECT_EQ(r.clashSegIndex, INT_MAX);
    EXPECT_TRUE(r.points.empty());
    EXPECT_EQ(r.liveOwner(), beam);
    EXPECT_EQ(r.characterOwner.get(), &beam->gameObject());
    ASSERT_EQ(registry->lasers.size(), 1u);
    EXPECT_EQ(registry->lasers.front(), beam->laser);
    beam->trace({1.f, 1.f}, {1.f, 4.f});
    EXPECT_EQ(beam->laser->points.size(), 2u) << "only this step's polyline";
}

TEST_F(BeamRecordTest, AClosedRecordStillHeldElsewhereIsNotReused) {
    beam->open();
    markUsed();
    const std::shared_ptr<core::laserData> held = beam->laser;  // as a clash pass under way holds it
    beam->close();
    beam->open();
    EXPECT_NE(beam->laser, held);
    EXPECT_TRUE(held->hasClash) << "the holder's view is untouched";
    EXPECT_EQ(held->points.size(), 2u);
    EXPECT_FALSE(beam->laser->hasClash);
}

}  // namespace
