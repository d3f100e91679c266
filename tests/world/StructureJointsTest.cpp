// Neighbouring buildings tied by a breakable hinge: made shortly after the start between the
// first pieces, slack for good when pulled too hard or when the neighbour splits or is almost
// gone; the connector retires when its own building is held whole or found split. The fixed
// connector only watches.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "BuildingFixture.h"
#include "engine/physics/HingeJoint2D.h"
#include "support/StubFighter.h"
#include "world/structFixJoint.h"
#include "world/structureHj.h"

namespace buildingtest {
namespace {

// Tests that call tiedPair() share the three pointers below; the others build their own buildings
// and leave them null.
class StructureJoints : public BuildingTest {
protected:
    // The component sits on the building's own object, and its fields are filled in only after
    // AddComponent returns. No step may run in between, since the connector reads them when its
    // delayed start comes. A null neighbour is allowed.
    world::structureHj* connector(world::structureManager* own, world::structureManager* neighbour, eng::Vec2 anchor = {}) {
        auto* hj = own->gameObject().AddComponent<world::structureHj>();
        hj->strManag = own;
        hj->stConnected = neighbour;
        hj->anchor = anchor;
        return hj;
    }
    // Each call makes a new object with its own StubFighter, so two calls give two different
    // owners.
    static testing_support::StubFighter* holder() {
        return eng::GameObject::Create("holder")->AddComponent<testing_support::StubFighter>();
    }
    // Two 3 x 1 buildings side by side, a twentieth apart, tied at the first one's right side.
    void tiedPair(int neighbourColumns = 3) {
        own = readyBuilding({.columns = 3, .rows = 1, .pixelsWide = 60, .pixelsHigh = 20});
        const float half = 0.5f * static_cast<float>(neighbourColumns);
        // Both buildings have 20 pixels to a block, one unit wide. The first ends at x 1.5. With
        // three columns the neighbour's centre is at 3.05, with two at 2.55, so its left side is
        // at 1.55 either way and the anchor at 1.525 lies in the middle of the gap.
        neighbour = readyBuilding(
            {.columns = neighbourColumns, .rows = 1, .pixelsWide = 20 * neighbourColumns, .pixelsHigh = 20, .at = {1.55f + half, 0.f}});
        tie = connector(own, neighbour, {1.525f, 0.f});
        steps(7);
        ASSERT_TRUE(tie->init);
        ASSERT_TRUE(tie->hj);
    }
    world::structureManager* own = nullptr;
    world::structureManager* neighbour = nullptr;
    world::structureHj* tie = nullptr;
};

TEST_F(StructureJoints, WithoutANeighbourNoHingeIsMadeYetTheConnectorWatchesItsOwnBuilding) {
    world::structureManager* held = readyBuilding({.columns = 3, .rows = 1, .pixelsWide = 60, .pixelsHigh = 20});
    world::structureManager* split = readyBuilding({.columns = 3, .rows = 1, .pixelsWide = 60, .pixelsHigh = 20, .at = {0.f, 5.f}});
    world::structureHj* a = connector(held, nullptr);
    world::structureHj* b = connector(split, nullptr);
    steps(7);
    // init tells only that the delayed start has run; connected and hj tell that it tied nothing.
    for (world::structureHj* c : {a, b}) {
        EXPECT_TRUE(c->init);
        EXPECT_FALSE(c->connected);
        EXPECT_FALSE(c->hj);
    }
    EXPECT_EQ(piece(held)->GetComponent<eng::HingeJoint2D>(), nullptr);

    // Held whole: retired at the next physics step.
    piece(held)->addOwner(holder());
    // Split: the physics step only ends the timed calls; the regular check would retire it.
    block(split, 1)->destroyPart({}, nullptr);
    // Block 1 is the middle one of three, so losing it leaves two single blocks, counted as two
    // structures.
    steps(2);
    ASSERT_EQ(split->structures.size(), 2u);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(a->IsInvoking());
    EXPECT_TRUE(b->enabled());
    EXPECT_FALSE(b->IsInvoking());
    // Called by hand, because the timed calls have ended by now: the connector is still enabled
    // but nothing would run this check for it.
    b->checkReleased();
    EXPECT_FALSE(b->enabled());
}

struct PullCase {
    const char* name;
    float force;  // on the neighbour for one step; the hinge carries half of it
    bool breaks;
};
// GoogleTest prints a parameter through this operator; without it a failing case would show up as
// raw bytes instead of its name.
std::ostream& operator<<(std::ostream& out, const PullCase& c) { return out << c.name; }

class HingePull : public StructureJoints, public testing::WithParamInterface<PullCase> {};

TEST_P(HingePull, APullAbove150000BreaksTheHingeWhichIsSwitchedOffNotRemoved) {
    tiedPair();
    // The raw pointer stays usable after the break because the component is only switched off, so
    // the same object can be compared and asked again further down.
    eng::HingeJoint2D* joint = tie->hj.get();
    EXPECT_EQ(joint->connectedBody(), piece(neighbour)->rb.get());
    EXPECT_FLOAT_EQ(joint->breakForce(), 150000.f);
    EXPECT_FLOAT_EQ(joint->breakTorque(), 150000.f);
    piece(neighbour)->rb->AddForce({GetParam().force, 0.f});
    steps(1);
    EXPECT_EQ(joint->broken(), GetParam().breaks);
    EXPECT_EQ(joint->enabled(), !GetParam().breaks);
    EXPECT_EQ(piece(own)->GetComponent<eng::HingeJoint2D>(), joint) << "a broken hinge stays";
    steps(5);
    EXPECT_EQ(joint->enabled(), !GetParam().breaks) << "nothing switches it on again";
}

// The buildings are alike, so the hinge passes on half the pull to drag the other one along:
// 260000 loads it with 130000, under the limit of 150000, and 340000 with 170000, over it.
INSTANTIATE_TEST_SUITE_P(Cases, HingePull,
                         testing::Values(PullCase{"holds", 260000.f, false}, PullCase{"breaks", 340000.f, true}),
                         [](const testing::TestParamInfo<PullCase>& info) { return std::string(info.param.name); });

struct SlackCase {
    const char* name;
    int neighbourColumns;
    int lost;  // the neighbour's block that breaks
};
std::ostream& operator<<(std::ostream& out, const SlackCase& c) { return out << c.name; }

class HingeSlack : public StructureJoints, public testing::WithParamInterface<SlackCase> {};

// Two different reasons for going slack are tried, each with its own building width, and both must
// act within a single step.
TEST_P(HingeSlack, TheHingeGoesSlackAtTheNextStepWhenTheNeighbourSplitsOrIsDownToOneBlock) {
    tiedPair(GetParam().neighbourColumns);
    eng::HingeJoint2D* joint = tie->hj.get();
    ASSERT_TRUE(joint->enabled());
    block(neighbour, GetParam().lost)->destroyPart({}, nullptr);
    steps(1);
    EXPECT_FALSE(joint->enabled());
    // Slack and broken are separate states: here the joint is switched off without having been
    // overloaded.
    EXPECT_FALSE(joint->broken());
    EXPECT_TRUE(tie->enabled()) << "its own building is whole";
}

// Three columns without block 1 fall into two structures. Two columns without block 0 do not split
// but keep one block, so the second case tests the block count on its own.
INSTANTIATE_TEST_SUITE_P(Cases, HingeSlack,
                         testing::Values(SlackCase{"neighbourSplit", 3, 1}, SlackCase{"neighbourDownToOneBlock", 2, 0}),
                         [](const testing::TestParamInfo<SlackCase>& info) { return std::string(info.param.name); });

TEST_F(StructureJoints, GrabbingTheWholeOwnBuildingRetiresTheConnectorAndLeavesTheHinge) {
    tiedPair();
    piece(own)->addOwner(holder());
    steps(1);
    EXPECT_FALSE(tie->enabled());
    EXPECT_FALSE(tie->IsInvoking());
    // Retiring stops the connector's watching but does not undo the tie: the joint goes on holding
    // the two buildings together.
    EXPECT_TRUE(tie->hj->enabled());
}

TEST_F(StructureJoints, BuildingsStillBeingCutAreTiedOnceBothAreWholeWithTheirAngleLimits) {
    // Fifty blocks each: ten frames of cutting, longer than the connect delay.
    world::structureManager* a = building({.columns = 5, .rows = 10, .pixelsWide = 100, .pixelsHigh = 200});
    // Five units wide and centred at 5.05, it starts at x 2.55 while the first building ends at
    // 2.5; the anchor at 2.525 is again the middle of the gap.
    world::structureManager* b = building({.columns = 5, .rows = 10, .pixelsWide = 100, .pixelsHigh = 200, .at = {5.05f, 0.f}});
    world::structureHj* c = connector(a, b, {2.525f, 0.f});
    c->useLimits = true;
    c->angleLimits = 5.f;
    steps(6);
    ASSERT_FALSE(a->init);
    EXPECT_FALSE(c->init);
    EXPECT_FALSE(c->hj);
    // The connector has to keep trying while the cutting goes on, so the exact step is left open:
    // the loop ends as soon as init is set, or after 20 more steps, and the assertions below then
    // report a failure.
    for (int i = 0; i < 20 && !c->init; ++i) steps(1);
    ASSERT_TRUE(a->init && b->init);
    ASSERT_TRUE(c->init);
    ASSERT_TRUE(c->hj);
    EXPECT_EQ(a->structures.size(), 1u);
    // Several attempts may pass before both buildings are ready, and they must not leave more than
    // one hinge on the piece.
    EXPECT_EQ(piece(a)->gameObject().GetComponents<eng::HingeJoint2D>().size(), 1u) << "made once";
    EXPECT_EQ(c->hj->connectedBody(), piece(b)->rb.get());
    EXPECT_EQ(c->hj->anchor(), eng::Vec2(2.525f, 0.f));
    EXPECT_TRUE(c->hj->useLimits());
    // One positive angle gives a range on both sides of zero: angleLimits 5 becomes -5 to 5.
    EXPECT_FLOAT_EQ(c->hj->limits().min, -5.f);
    EXPECT_FLOAT_EQ(c->hj->limits().max, 5.f);
}

TEST_F(StructureJoints, TheFixedConnectorSchedulesNothingAndOnceConnectedRetiresWhenItsBuildingIsHeld) {
    world::structureManager* m = readyBuilding({.columns = 3, .rows = 1, .pixelsWide = 60, .pixelsHigh = 20});
    world::structureManager* n = readyBuilding({.columns = 3, .rows = 1, .pixelsWide = 60, .pixelsHigh = 20, .at = {3.05f, 0.f}});
    // Unlike the hinge connector, this one is put on the piece itself, not on the building's
    // object.
    auto* fix = piece(m)->gameObject().AddComponent<world::structFixJoint>();
    fix->strManag = m;
    fix->strConnected = n;
    // Sixty steps are far more than the seven after which the hinge connector is ready, so a
    // delayed start would have shown by now.
    steps(60);
    EXPECT_FALSE(fix->init);
    EXPECT_FALSE(fix->IsInvoking());
    piece(m)->addOwner(holder());
    steps(1);
    EXPECT_TRUE(fix->enabled()) << "idle until connected";
    // Nothing schedules this call, so the test makes it. It looks up the bodies of both pieces;
    // only from then on does holding the building count, and the next step retires the connector.
    fix->initBody();
    EXPECT_EQ(fix->rb.get(), piece(m)->rb.get());
    EXPECT_EQ(fix->rbConnect.get(), piece(n)->rb.get());
    steps(1);
    EXPECT_FALSE(fix->enabled());
    EXPECT_FALSE(fix->fj);
}

}  // namespace
}  // namespace buildingtest
