// The starfish's eye beam in a world without gravity, aimed straight right from the middle: its
// time in the beam registry and its re-arming, the flash on a wall, reflection off a mirror,
// a building mirror that is pushed but not passed, the cut where another beam crosses it, and the
// record it leaves behind (none) when the eye is lost mid-shot.
#include <algorithm>
#include <memory>
#include <string>

#include "body/BodySettings.h"
#include "characters/StarfishFixture.h"
#include "core/laserClashHandler.h"
#include "core/laserData.h"
#include "engine/render/LineRenderer.h"

namespace starfishtest {
namespace {

// Another fighter's beam, held still by the test.
class StillBeam : public core::laserClashHandler {
public:
    std::shared_ptr<core::laserData> record = std::make_shared<core::laserData>();
    // The two points are the whole beam, a single straight segment. The record is handed this
    // object's address as its owner, so the object has to outlive the record's time in the
    // registry.
    StillBeam(eng::Vec2 from, eng::Vec2 to) {
        record->setOwner(this);
        record->points = {from, to};
    }
    // Both answers are empty, so a clash leaves this beam's points as the test set them and any
    // change seen belongs to the starfish's beam.
    void OnClash(eng::Vec2, eng::Vec2, int, core::laserClashHandler*) override {}
    void OnNoClash() override {}
};

class StarfishBeam : public StarfishTest {
protected:
    // The order counts. The base set-up removes gravity, getting ready runs 2.2 s of simulation,
    // and the drift from that is then cancelled. The eye's place is read last, because the tests
    // measure their distances from it.
    void SetUp() override {
        StarfishTest::SetUp();
        s = ready();
        setVelocity(s, {});
        s->dirMemo = {1.f, 0.f};
        eye = s->headEye->position();
    }
    void fire() {
        // Arming by hand spares the tests the wait of 10 to 20 s. The assertion ends just this
        // helper when it fails, not the test that called it.
        life(s).canShootlaser = true;
        life(s).setLaserOn();
        ASSERT_TRUE(life(s).laserOn);
    }
    // The box is 2 wide, so its near face lies 1 before its centre: placed 6 from the eye, it is
    // hit at 5. Without a rigid body it cannot be pushed.
    eng::GameObject* box(eng::Vec2 at, const std::string& tag, int layer, bool dynamic = true) {
        eng::GameObject* go = eng::GameObject::Create("target");
        go->setTag(tag);
        go->setLayer(layer);
        go->transform().setPosition(at);
        if (dynamic) go->AddComponent<eng::RigidBody2D>()->setMass(5.f);
        go->AddComponent<eng::BoxCollider2D>()->setSize({2.f, 2.f});
        return go;
    }
    const std::vector<eng::Vec2>& points() const { return life(s).laser->points; }
    // Looks for this very record, not for an equal one. Null entries are skipped, or one would
    // match a starfish that has no record.
    bool listed() const {
        return std::any_of(beams->lasers.begin(), beams->lasers.end(), [this](const auto& r) { return r && r == life(s).laser; });
    }
    eng::render::LineRenderer& line() const { return *life(s).laserLine; }

    characters::starCont* s = nullptr;
    eng::Vec2 eye{};
};

TEST_F(StarfishBeam, FiresForSeventySevenStepsThenReArmsTenToTwentySecondsLater) {
    // The first arming comes 10 to 20 s after spawning.
    EXPECT_FALSE(life(s).canShootlaser);
    // The set-up has already used 2.2 s, so this reaches 20.2 s, just past the longest wait of 20
    // s.
    seconds(18.f);
    EXPECT_TRUE(life(s).canShootlaser);
    fire();
    EXPECT_TRUE(listed()) << "in the registry from the punch";
    // 76 steps and then one more pin the end exactly: the beam is still lit after the 76th and
    // gone after the 77th.
    steps(76);
    EXPECT_TRUE(life(s).laserOn);
    EXPECT_TRUE(listed());
    EXPECT_TRUE(line().enabled());
    steps(1);
    EXPECT_FALSE(life(s).laserOn);
    EXPECT_TRUE(beams->lasers.empty());
    EXPECT_FALSE(line().enabled());
    EXPECT_FALSE(life(s).explosion->activeSelf());
    // 9.9 s is just short of the shortest wait, and the further 10.2 s make 20.1 s, just past the
    // longest. The random delay therefore cannot change either result.
    seconds(9.9f);
    EXPECT_FALSE(life(s).canShootlaser);
    seconds(10.2f);
    EXPECT_TRUE(life(s).canShootlaser);
}

TEST_F(StarfishBeam, AWallStopsItAtAFlashThatBurnsEveryNinthStep) {
    box(eye + eng::Vec2{6.f, 0.f}, "ground", 0, false);
    fire();
    // Steps 8, 9 and 10 are read in turn, so the damage tag must give way to the flare tag on the
    // ninth and be back on the tenth.
    steps(8);
    ASSERT_EQ(points().size(), 2u);
    EXPECT_NEAR(points()[1].x, eye.x + 5.f, 0.05f);
    ASSERT_TRUE(life(s).explosion->activeSelf());
    EXPECT_EQ(life(s).explosion->tag(), body::BodySettings::DamageTag);
    steps(1);
    EXPECT_EQ(life(s).explosion->tag(), body::BodySettings::FlareTag);
    steps(1);
    EXPECT_EQ(life(s).explosion->tag(), body::BodySettings::DamageTag);
    EXPECT_NEAR(line().GetPosition(line().positionCount() - 1).x, eye.x + 5.f, 0.05f);
}

TEST_F(StarfishBeam, AMirrorFacingBackSendsItBack) {
    box(eye + eng::Vec2{6.f, 0.f}, std::string(body::BodySettings::IceTag), 0);
    fire();
    // The mirror has a body and could be pushed, so it is read after a single step, while its face
    // is still about 5 from the eye.
    steps(1);
    // Eye, mirror face and end of the reflected segment make three points. The assertion also
    // guards the reading of index 2 below.
    ASSERT_GE(points().size(), 3u);
    EXPECT_NEAR(points()[1].x, eye.x + 5.f, 0.05f) << "the first segment ends on the mirror's face";
    const eng::Vec2 back = points()[2] - points()[1];
    EXPECT_LT(back.x, -1.f) << "the reflected segment runs back to the left";
    EXPECT_NEAR(back.y, 0.f, 0.05f);
    EXPECT_LE(points().size(), static_cast<size_t>(line().positionCount())) << "at most one segment fewer than positions";
}

TEST_F(StarfishBeam, ABuildingMirrorIsPushedButNotPassed) {
    eng::GameObject* piece = box(eye + eng::Vec2{6.f, 0.f}, std::string(body::BodySettings::DamageTag), core::PhysicsLayers::Building);
    fire();
    steps(12);
    // Two points mean one segment: nothing is reflected and nothing goes on behind the piece. Its
    // face is measured from where it stands now, since twelve steps of pushing have moved it.
    ASSERT_EQ(points().size(), 2u);
    EXPECT_NEAR(points()[1].x, piece->transform().position().x - 1.f, 0.1f);
    EXPECT_GT(piece->GetComponent<eng::RigidBody2D>()->velocity().x, 0.05f);
}

TEST_F(StarfishBeam, ACrossingBeamCutsItAndHalvesThePushBeyond) {
    eng::GameObject* target = box(eye + eng::Vec2{7.f, 0.f}, "target", 0);
    auto* body = target->GetComponent<eng::RigidBody2D>();
    fire();
    steps(10);
    // Measures the speed gained in one step, so speed built up earlier does not count. In the
    // ratio below the mass and the step length cancel out, leaving the strength of the push.
    auto gain = [&] {
        const float v = body->velocity().x;
        steps(1);
        return body->velocity().x - v;
    };
    const float full = gain();
    ASSERT_GT(full, 0.f);
    // The crossing lies 3 from the eye and the target's face started 6 away, so the cut falls well
    // before the target, which is still pushed at half strength.
    StillBeam crossing(eye + eng::Vec2{3.f, -4.f}, eye + eng::Vec2{3.f, 4.f});
    beams->RegisterLaser(crossing.record);
    steps(2);
    ASSERT_TRUE(life(s).laser->hasClash);
    EXPECT_EQ(life(s).laser->clashSegIndex, 0);
    EXPECT_NEAR(gain() / full, 0.5f, 0.02f);
    const eng::Vec2 end = line().GetPosition(line().positionCount() - 1);
    EXPECT_NEAR(end.x, life(s).laser->clashFlare.x, 1e-4f);
    EXPECT_NEAR(end.x, eye.x + 3.f, 0.05f) << "the beam shows its end at the crossing";
    // The record must leave the registry before the local beam that owns it goes out of scope.
    beams->UnregisterLaser(crossing.record);
}

TEST_F(StarfishBeam, TheEyeLostMidShotLeavesNoRecordAndNoLine) {
    fire();
    steps(3);
    ASSERT_TRUE(listed());
    // The block count is set by hand and the check called directly, so the eye is lost between two
    // steps with the beam still lit.
    s->headPr->blocActive = characters::starLife::EyeLostBlocks;
    life(s).checkEyeLost();
    EXPECT_FALSE(life(s).enabled());
    EXPECT_FALSE(life(s).laserOn);
    EXPECT_TRUE(beams->lasers.empty());
    EXPECT_FALSE(line().enabled());
    EXPECT_FALSE(life(s).explosion->activeSelf());
    EXPECT_FALSE(life(s).laserIndic->activeSelf());
    // Armed again by hand, so the refusal to fire comes from the lost eye and not from a beam that
    // was still waiting.
    life(s).canShootlaser = true;
    life(s).setLaserOn();
    EXPECT_TRUE(beams->lasers.empty()) << "and it fires no more";
}

}  // namespace
}  // namespace starfishtest
