// A building piece in a fighter's hand, through the grab service: light and on the holder's
// weapon layer while held; heavy, destroyable and knocking back easily shortly after release.
#include <gtest/gtest.h>

#include <string>

#include "BuildingFixture.h"
#include "body/BodySettings.h"
#include "body/grabAbility.h"
#include "support/GrabTestFighter.h"

namespace buildingtest {
namespace {

using testing_support::buildGrabTestFighter;
using testing_support::GrabTestFighter;

class BuildingGrab : public BuildingTest {};

TEST_F(BuildingGrab, AHeldPieceIsLightOnTheWeaponLayerAndHeavyAgainATenthOfASecondAfterRelease) {
    GrabTestFighter* a = buildGrabTestFighter({.at = {0.f, 0.f}, .layer = 6}, "a");
    // A 2 x 1 building whose near side is 1.8 from the fighter, in reach of its hand.
    world::structureManager* m =
        readyBuilding({.columns = 2, .rows = 1, .pixelsWide = 40, .pixelsHigh = 20, .at = {2.8f, 0.5f}, .canBeGrabbed = true});
    world::structure* s = piece(m);
    a->grab->CancelInvoke(std::string(body::BodySettings::CallGrabProbe));
    a->dir = {1.f, 0.f};
    a->grab->traceLaser(a->grab->transform().position(), {1.f, 0.f}, a->grab->distGrab);
    ASSERT_TRUE(a->grab->grabbed);
    EXPECT_EQ(a->grab->grabBuilding.get(), s);
    EXPECT_EQ(s->gameObject().layer(), 10);
    EXPECT_FLOAT_EQ(s->rb->mass(), 6.f);
    EXPECT_EQ(block(m, 0)->gameObject().layer(), 8) << "the blocks keep their layer";

    a->dir = {0.f, 1.f};
    a->dirMemo = {0.f, 1.f};
    steps(3);
    a->dir = {};
    steps(1);
    ASSERT_FALSE(a->grab->grabbed);
    EXPECT_EQ(s->gameObject().layer(), 8);
    EXPECT_FALSE(s->canBeDestroyed);
    EXPECT_FLOAT_EQ(s->rb->mass(), 6.f);
    steps(6);
    EXPECT_TRUE(s->canBeDestroyed);
    EXPECT_FLOAT_EQ(s->rb->mass(), 5000.f);
    EXPECT_TRUE(s->easyKnockback);
    steps(70);
    EXPECT_TRUE(s->easyKnockback);
    steps(10);
    EXPECT_FALSE(s->easyKnockback);
}

TEST_F(BuildingGrab, APieceOfABuildingThatCannotBeGrabbedStaysFree) {
    GrabTestFighter* a = buildGrabTestFighter({.at = {0.f, 0.f}, .layer = 6}, "a");
    world::structureManager* m =
        readyBuilding({.columns = 2, .rows = 1, .pixelsWide = 40, .pixelsHigh = 20, .at = {2.8f, 0.5f}});
    a->grab->CancelInvoke(std::string(body::BodySettings::CallGrabProbe));
    for (int i = 0; i < 5; ++i) a->grab->traceLaser(a->grab->transform().position(), {1.f, 0.f}, a->grab->distGrab);
    EXPECT_FALSE(a->grab->grabbed);
    EXPECT_TRUE(piece(m)->owner.empty());
    EXPECT_FLOAT_EQ(piece(m)->rb->mass(), 5000.f);
}

}  // namespace
}  // namespace buildingtest
