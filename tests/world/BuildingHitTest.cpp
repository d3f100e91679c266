// The hit rule of a building: which contacts break the nearest block of the piece touched,
// which push what they hit, and which are ignored altogether.
#include <gtest/gtest.h>

#include <ostream>

#include "BuildingFixture.h"
#include "body/BodySettings.h"
#include "body/hitEffector.h"
#include "engine/core/RunReport.h"
#include "support/StubFighter.h"

namespace buildingtest {
namespace {

using body::BodySettings::DamageTag;
using body::BodySettings::FighterPartTag;
using body::BodySettings::GroundTag;

enum class Flag { none, notReady, invincible, notDestroyable, matchOver, held, noPoint };

struct HitCase {
    const char* name;
    std::string_view tag;
    int layer;
    eng::Vec2 vel;       // the piece's stored velocity
    eng::Vec2 relative;  // the contact's relative velocity
    float solRes;
    Flag flag;
    bool breaks;
    bool pushes;
};

std::ostream& operator<<(std::ostream& out, const HitCase& c) { return out << c.name; }

class BuildingHit : public BuildingTest, public testing::WithParamInterface<HitCase> {};

TEST_P(BuildingHit, AContactBreaksAndPushesByWhatItTouchesAndHowFastThePieceMoves) {
    const HitCase& c = GetParam();
    world::structureManager* m = c.flag == Flag::notReady ? building({.solRes = c.solRes}) : readyBuilding({.solRes = c.solRes});
    for (int i = 0; i < 200 && !m->init; ++i) steps(1);
    body::hitEffector* effector = body::hitEffector::create("push", &m->transform());
    m->hitEffect = effector;
    steps(1);
    ASSERT_TRUE(effector->active);
    world::structure* s = piece(m);
    if (c.flag == Flag::invincible) m->invisible();
    if (c.flag == Flag::notDestroyable) s->canBeDestroyed = false;
    if (c.flag == Flag::matchOver) endMatch();
    if (c.flag == Flag::held) s->addOwner(eng::GameObject::Create("holder")->AddComponent<testing_support::StubFighter>());
    eng::GameObject* with = other(std::string(c.tag), c.layer);
    // Nearest to the bottom-right corner: block 14.
    touch(m, s, with, {2.4f, -1.4f}, c.vel, c.relative, c.flag != Flag::noPoint);

    EXPECT_EQ(destroyedCount(m), c.breaks ? 1 : 0);
    EXPECT_EQ(block(m, 14)->state == world::CellState::destroyed, c.breaks);
    EXPECT_EQ(block(m, 14)->hp, c.breaks ? 25 - 200 : 25);
    EXPECT_EQ(effector->gameObject().activeSelf(), c.pushes);
    if (c.pushes) {
        EXPECT_NEAR((effector->transform().position() - eng::Vec2(2.4f, -1.4f)).magnitude(), 0.f, 1e-4f);
    }
}

constexpr int kFighter = 6, kGround = 0;

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingHit,
    testing::Values(
        // A fighter walking into a building at rest: the piece's own speed is 0.
        HitCase{"fighterIntoRestingBuilding", FighterPartTag, kFighter, {}, {-3.f, 0.f}, 0.f, Flag::none, false, false},
        HitCase{"strikingIntoRestingBuilding", DamageTag, kFighter, {}, {-8.f, 0.f}, 0.f, Flag::none, false, false},
        // A falling piece: squared speed 100 with solRes 0.5 gives 50, above 10.
        HitCase{"groundAtSpeed10", GroundTag, kGround, {0.f, -10.f}, {0.f, 10.f}, 0.5f, Flag::none, true, false},
        HitCase{"groundWithoutSolRes", GroundTag, kGround, {0.f, -10.f}, {0.f, 10.f}, 0.f, Flag::none, false, false},
        // A thrown piece into a fighter: it breaks and pushes.
        HitCase{"movingPieceIntoFighter", FighterPartTag, kFighter, {20.f, 0.f}, {-2.f, 0.f}, 0.f, Flag::none, true, true},
        // Slow but held: no block (damage 9 < 10), still a push.
        HitCase{"heldSlowPieceIntoFighter", FighterPartTag, kFighter, {3.f, 0.f}, {-1.f, 0.f}, 0.f, Flag::held, false, true},
        HitCase{"notReady", FighterPartTag, kFighter, {20.f, 0.f}, {-2.f, 0.f}, 0.f, Flag::notReady, false, false},
        HitCase{"invincible", FighterPartTag, kFighter, {20.f, 0.f}, {-2.f, 0.f}, 0.f, Flag::invincible, false, false},
        HitCase{"notDestroyable", FighterPartTag, kFighter, {20.f, 0.f}, {-2.f, 0.f}, 0.f, Flag::notDestroyable, false, false},
        HitCase{"matchOverPushesOnly", FighterPartTag, kFighter, {20.f, 0.f}, {-2.f, 0.f}, 0.f, Flag::matchOver, false, true},
        HitCase{"noContactPoint", FighterPartTag, kFighter, {20.f, 0.f}, {-2.f, 0.f}, 0.f, Flag::noPoint, false, false}),
    [](const testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST_F(BuildingHit, TwoQualifyingContactsInOneStepBreakOneBlockAndTheNextBreaksLater) {
    world::structureManager* m = readyBuilding({.solRes = 1.f});
    auto report = std::make_shared<eng::RunReport>();
    engine->setService(report);
    eng::GameObject* ground = other(std::string(GroundTag), kGround, false);
    touch(m, piece(m), ground, {2.4f, -1.4f}, {0.f, -10.f}, {0.f, 10.f});
    touch(m, piece(m), ground, {-2.4f, -1.4f}, {0.f, -10.f}, {0.f, 10.f});
    EXPECT_EQ(destroyedCount(m), 1);
    steps(1);
    touch(m, piece(m), ground, {-2.4f, -1.4f}, {0.f, -10.f}, {0.f, 10.f});
    EXPECT_EQ(destroyedCount(m), 2);
    EXPECT_EQ(block(m, 10)->state, world::CellState::destroyed);
    EXPECT_EQ(report->fields().back(), (std::pair<std::string, std::string>{"blocks_broken", "2"}));
}

TEST_F(BuildingHit, ADeflectorBreaksARestingBuildingUnlessTheBuildingIsADeflectorItself) {
    engine->random().setSeed(11);
    eng::GameObject* beam = other(std::string(body::BodySettings::FlareTag), 0);
    // The damage is a random 0 .. 0.2, times 600 on an ordinary building: nearly every contact
    // breaks a block. On a building tagged as a deflector the 0 .. 0.2 alone never does.
    for (bool deflector : {false, true}) {
        world::structureManager* m = readyBuilding();
        if (deflector) m->gameObject().setTag(std::string(body::BodySettings::FlareTag));
        for (int i = 0; i < 10; ++i) {
            touch(m, piece(m), beam, {0.f, 0.f}, {}, {});
            steps(1);
        }
        if (deflector) EXPECT_EQ(destroyedCount(m), 0);
        else EXPECT_GE(destroyedCount(m), 8);
    }
}

}  // namespace
}  // namespace buildingtest
