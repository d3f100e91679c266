// The kaiju's mouth beam in a world without gravity, the head pointing straight up: it
// reflects off an ice-tagged block, stops on a damage-tagged building piece, ends where it meets
// another beam (freezing the head on a head-on clash), and leaves the registry however it stops.
// With a laser cannon's beam through the real registry: both stop at the flash where they meet,
// and the registry's pass, which runs before the beam owners in each step, finds it from the
// beams as the previous step left them. The colour sets: at least twelve, and an index outside
// them takes the first.
#include <algorithm>
#include <cmath>

#include "body/BodySettings.h"
#include "characters/KaijuFixture.h"
#include "core/laserClashHandler.h"
#include "core/laserData.h"
#include "content/kaiju/KaijuColorSets.h"
#include "content/weapons/BeamWeapons.h"
#include "weapons/beams/laserCannon.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace kaijutest {
namespace {

// Another fighter's beam, held still by the test.
class StillBeam : public core::laserClashHandler {
public:
    std::shared_ptr<core::laserData> record = std::make_shared<core::laserData>();
    StillBeam(eng::Vec2 from, eng::Vec2 to) {
        record->setOwner(this);
        record->points = {from, to};
    }
    void OnClash(eng::Vec2, eng::Vec2, int, core::laserClashHandler*) override {}
    void OnNoClash() override {}
};

class KaijuBeam : public KaijuTest {
protected:
    void SetUp() override {
        KaijuTest::SetUp();
        eng::Physics2D::setGravity({});
        k = spawn({0.f, 5.f});
        settle();
        head = life(k).Tete[0]->transform().position();
        mouth = head + eng::Vec2{0.f, characters::vorgaxLife::MouthAhead};
        ASSERT_NEAR(life(k).Tete[0]->transform().up().y, 1.f, 1e-3f) << "the head points up";
    }
    void fire() {
        life(k).putLaserMouth();
        life(k).setLaserOn();
        ASSERT_TRUE(life(k).laserOn);
    }
    // A body that the beam meets, `size` wide, on a layer and with a tag.
    eng::GameObject* box(eng::Vec2 at, float rotation, const std::string& tag, int layer) {
        eng::GameObject* go = eng::GameObject::Create("target");
        go->setTag(tag);
        go->setLayer(layer);
        go->transform().setPosition(at);
        go->transform().setRotation(rotation);
        go->AddComponent<eng::RigidBody2D>()->setMass(5.f);
        go->AddComponent<eng::BoxCollider2D>()->setSize({2.f, 2.f});
        return go;
    }
    const std::vector<eng::Vec2>& points() const { return life(k).laser->points; }
    bool listed() const {
        return std::any_of(beams->lasers.begin(), beams->lasers.end(), [this](const auto& r) { return r == life(k).laser && r; });
    }

    characters::VorgaxCont* k = nullptr;
    eng::Vec2 head{}, mouth{};
};

TEST_F(KaijuBeam, ReflectsOffAnIceTaggedBlock) {
    // A block turned 45 degrees: the beam coming up meets its lower-left face and turns left.
    eng::GameObject* ice = box(mouth + eng::Vec2{0.f, 5.f}, 45.f, std::string(body::BodySettings::IceTag), 0);
    fire();
    steps(1);
    ASSERT_GE(points().size(), 3u);
    EXPECT_NEAR(points()[0].x, mouth.x, 0.05f);
    EXPECT_NEAR(points()[1].x, mouth.x, 0.05f) << "the first segment ends on the block";
    EXPECT_LT(points()[1].y, mouth.y + 5.f);
    EXPECT_LT(points()[2].x, points()[1].x - 10.f) << "the reflected segment runs left";
    EXPECT_NEAR(points()[2].y, points()[1].y, 1.f) << "nearly level";
    EXPECT_TRUE(listed());
    (void)ice;
}

TEST_F(KaijuBeam, StopsOnADamageTaggedBuildingPieceWithoutReflecting) {
    box(mouth + eng::Vec2{0.f, 5.f}, 45.f, std::string(body::BodySettings::DamageTag), core::PhysicsLayers::Building);
    fire();
    steps(1);
    ASSERT_EQ(points().size(), 2u);
    EXPECT_LT(points()[1].y, mouth.y + 5.f);
    ASSERT_TRUE(life(k).explosion);
    EXPECT_TRUE(life(k).explosion->activeSelf()) << "the flare shows where it stops";
}

TEST_F(KaijuBeam, EndsWhereItCrossesAnotherBeamAndFreezesTheHeadHeadOn) {
    StillBeam crossing(mouth + eng::Vec2{-5.f, 4.f}, mouth + eng::Vec2{5.f, 4.f});
    beams->RegisterLaser(crossing.record);
    fire();
    steps(3);
    eng::render::LineRenderer* line = life(k).laserLine.get();
    ASSERT_NE(line, nullptr);
    const eng::Vec2 end = line->GetPosition(line->positionCount() - 1);
    EXPECT_NEAR(end.x, mouth.x, 0.05f);
    EXPECT_NEAR(end.y, mouth.y + 4.f, 0.01f) << "the beam ends at the crossing";
    EXPECT_GT(points().back().y, mouth.y + 50.f) << "its record keeps the whole traced segment";
    EXPECT_FALSE(k->getHead()->freezeRotation()) << "a crossing clash leaves the head free";
    beams->UnregisterLaser(crossing.record);

    StillBeam headOn(mouth + eng::Vec2{0.f, 6.f}, mouth + eng::Vec2{0.f, 0.5f});
    beams->RegisterLaser(headOn.record);
    steps(3);
    EXPECT_TRUE(k->getHead()->freezeRotation()) << "a head-on clash freezes the head";
    const eng::Vec2 flare = life(k).explosion->transform().position();
    EXPECT_NEAR(flare.y, mouth.y + 3.f, 1e-2f) << "the flare sits halfway between the two starts";
    beams->UnregisterLaser(headOn.record);
    steps(2);
    EXPECT_FALSE(k->getHead()->freezeRotation()) << "and frees it once the clash is over";
}

TEST_F(KaijuBeam, LeavesTheRegistryWhenItEndsOrItsOwnerIsSwitchedOff) {
    fire();
    steps(1);
    ASSERT_TRUE(listed());
    steps(150);
    EXPECT_FALSE(life(k).laserOn) << "the beam lasts 143 steps";
    EXPECT_TRUE(beams->lasers.empty());
    EXPECT_FALSE(life(k).laserLine->enabled());

    fire();
    steps(2);
    ASSERT_EQ(beams->lasers.size(), 1u);
    life(k).setEnabled(false);
    EXPECT_TRUE(beams->lasers.empty()) << "a switched-off beam leaves no record behind";
    life(k).canShootlaser = true;
    life(k).setLaserOn();
    EXPECT_TRUE(beams->lasers.empty()) << "and fires no more";
}

TEST_F(KaijuBeam, ClashesWithALaserCannonsBeamThroughTheRegistryFromThePreviousStepsBeams) {
    // A loose cannon left of the beam, its barrel turned to fire along +x across it.
    eng::GameObject* go = eng::Instantiate([] { return content::BeamWeapons::buildLaserCannon(); },
                                           mouth + eng::Vec2{-8.f, 6.f}, 90.f);
    auto* cannon = go->GetComponent<weapons::beams::laserCannon>();
    cannon->rb->setBodyType(eng::BodyType2D::Kinematic);
    steps(1);
    ASSERT_NEAR(cannon->beamDirection().x, 1.f, 1e-3f);
    fire();
    cannon->onPunchCharge();
    ASSERT_EQ(beams->lasers.size(), 2u);
    steps(3);
    const core::laserData& c = *cannon->laser;
    const core::laserData& kaiju = *life(k).laser;
    ASSERT_TRUE(c.hasClash);
    ASSERT_TRUE(kaiju.hasClash);
    EXPECT_EQ(c.clashSegIndex, 0);
    EXPECT_EQ(kaiju.clashSegIndex, 0);
    EXPECT_FALSE(c.isFrontalClash) << "they cross";
    const float crossingY = c.points.front().y;
    EXPECT_NEAR(c.clashFlare.x, mouth.x, 0.1f);
    EXPECT_NEAR(c.clashFlare.y, crossingY, 0.1f);
    EXPECT_EQ(cannon->laserLine->GetPosition(1), c.clashFlare) << "the cannon's beam ends at the flash";
    eng::render::LineRenderer* line = life(k).laserLine.get();
    EXPECT_NEAR(line->GetPosition(line->positionCount() - 1).y, crossingY, 0.1f) << "and so does the kaiju's";

    // The cannon rises a little each step: the clash a step finds lies where the cannon's beam
    // was in the step before, not where this step traced it.
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const float before = c.points.front().y;
        go->transform().setPosition(go->transform().position() + eng::Vec2{0.f, 0.2f});
        steps(1);
        EXPECT_NEAR(c.points.front().y, before + 0.2f, 1e-3f) << "traced from where it is now";
        ASSERT_TRUE(c.hasClash);
        EXPECT_NEAR(c.clashFlare.y, before, 0.05f) << "the pass ran on the previous step's beams";
    }
}

TEST_F(KaijuBeam, ColourSetsAreAtLeastTwelveAndAnIndexOutsideThemTakesTheFirst) {
    ASSERT_GE(content::kaijuColorSets().size(), 12u);
    life(k).setRobotColor(99);
    EXPECT_EQ(life(k).getRobotColor(), &life(k).colSets[0]);
    life(k).setRobotColor(-1);
    EXPECT_EQ(life(k).getRobotColor(), &life(k).colSets[0]);
    life(k).setRobotColor(8);
    EXPECT_EQ(*life(k).getRobotColor(), content::kaijuColorSets()[8]);
}

}  // namespace
}  // namespace kaijutest
