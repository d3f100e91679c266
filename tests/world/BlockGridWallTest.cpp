// A block grid: its cells merged into few colliders and tinted by state, one cell broken per
// contact at most every hundredth of a second, the rest merged again at the next physics step;
// malformed grids are left alone.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "ChunkFixture.h"
#include "body/BodySettings.h"
#include "engine/core/RunReport.h"

namespace buildingtest {
namespace {

using world::CellState;

const eng::Color kRed(1.f, 0.f, 0.f, 1.f);
const eng::Color kBlack(0.f, 0.f, 0.f, 1.f);

class BlockGridWall : public ChunkTest {};

// Cell indices run along the top row first: 0 to 2, then 3 to 5 below. Tests of this fixture name
// the cells by that index.
TEST_F(BlockGridWall, AFreshThreeByTwoGridIsOneRedColliderOverItsCells) {
    world::breakBloc* g = grid(3, 2);
    steps(1);
    ASSERT_EQ(g->cl.size(), 1u);
    EXPECT_EQ(g->cl[0]->size(), eng::Vec2(3.f, 2.f));
    // Cell centres lie one unit apart, rightwards and downwards from the grid's own position. The
    // mean of x = 0, 1, 2 is 1 and the mean of y = 0, -1 is -0.5.
    EXPECT_EQ(g->cl[0]->offset(), eng::Vec2(1.f, -0.5f));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(cell(g, i)->state, CellState::taken);
        EXPECT_EQ(cell(g, i)->sp->color(), kRed);
    }
    EXPECT_EQ(g->_boxXSize, (std::vector<float>{1.f, 1.f, 1.f}));
    EXPECT_EQ(g->_boxYSize, (std::vector<float>{1.f, 1.f}));
}

TEST_F(BlockGridWall, BreakingTheMiddleOfTheTopRowLeavesThreeCollidersAtTheNextStep) {
    auto report = std::make_shared<eng::RunReport>();
    engine->setService(report);
    world::breakBloc* g = grid(3, 2);
    steps(1);
    eng::GameObject* fist = other(std::string(body::BodySettings::FighterPartTag), 6);
    // The cell nearest the contact breaks: (1.1, 0.2) is about 0.22 from cell 1 at (1, 0) and more
    // than 0.9 from cells 0 and 2.
    touchGrid(g, fist, {1.1f, 0.2f});
    EXPECT_EQ(g->lastHit, 1);
    EXPECT_EQ(cell(g, 1)->state, CellState::destroyed);
    EXPECT_EQ(cell(g, 1)->sp->color(), kBlack);
    EXPECT_FALSE(cell(g, 1)->sp->enabled()) << "the gap of a broken cell is not drawn as a black square";
    for (int i : {0, 2, 3, 4, 5}) EXPECT_TRUE(cell(g, i)->sp->enabled());
    // The single collider also covered the broken cell, so it goes during the contact itself. The
    // flag leaves the new merge to the next physics step.
    EXPECT_TRUE(g->cl.empty());
    EXPECT_TRUE(g->RE_UPDATE_COLLIDER);
    EXPECT_EQ(report->fields().back(), (std::pair<std::string, std::string>{"blocks_broken", "1"}));

    steps(1);
    // The merge walks down a column first, then widens. Cell 0 takes cell 3 but cannot widen past
    // the broken cell 1; cell 2 takes cell 5 in the same way, and cell 4 is left on its own.
    EXPECT_EQ(gridColliders(g), (std::vector<std::vector<int>>{{0, 3}, {2, 5}, {4}}));
    EXPECT_EQ(g->cl[0]->size(), eng::Vec2(1.f, 2.f));
    EXPECT_EQ(g->cl[0]->offset(), eng::Vec2(0.f, -0.5f));
    EXPECT_EQ(g->cl[2]->size(), eng::Vec2(1.f, 1.f));
    // Merged again without a new tint: they keep the red they had.
    for (int i : {0, 2, 3, 4, 5}) EXPECT_EQ(cell(g, i)->sp->color(), kRed);
}

struct PaceCase {
    const char* name;
    float apart;  // seconds between two contacts
    int broken;
};
// GoogleTest prints a parameter through this operator, so a failing case shows its name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& out, const PaceCase& c) { return out << c.name; }

class GridPace : public ChunkTest, public testing::WithParamInterface<PaceCase> {};

TEST_P(GridPace, ContactsWithinAHundredthOfASecondBreakOneCell) {
    world::breakBloc* g = grid(3, 2);
    steps(1);
    eng::GameObject* fist = other(std::string(body::BodySettings::FighterPartTag), 6);
    touchGrid(g, fist, {0.f, 0.f});
    engine->frame(GetParam().apart);
    // This point is the centre of cell 5, far from cell 0 hit before, so a second break would
    // raise the count and not fall on a cell already broken.
    touchGrid(g, fist, {2.f, -1.f});
    int broken = 0;
    for (const auto& c : g->bloc) broken += c->state == CellState::destroyed;
    EXPECT_EQ(broken, GetParam().broken);
}

// 0.005 s falls inside the pause of 0.01 s and 0.02 s outside it.
INSTANTIATE_TEST_SUITE_P(Cases, GridPace,
                         testing::Values(PaceCase{"halfAHundredth", 0.005f, 1}, PaceCase{"twoHundredths", 0.02f, 2}),
                         [](const testing::TestParamInfo<PaceCase>& info) { return std::string(info.param.name); });

TEST_F(BlockGridWall, EmptyCellsSplitTheMergeAndKeepTheirColour) {
    // Only the first two cells are given a state; the other four merge like free ones.
    world::breakBloc* g = grid(3, 2, {CellState::free, CellState::empty});
    steps(1);
    EXPECT_EQ(gridColliders(g), (std::vector<std::vector<int>>{{0, 3}, {2, 5}, {4}}));
    EXPECT_FALSE(cell(g, 1)->cc);
    EXPECT_EQ(cell(g, 1)->sp->color(), eng::Color(0.3f, 0.6f, 0.3f, 1.f));
}

TEST_F(BlockGridWall, WithNoIntactCellLeftAContactBreaksNothing) {
    world::breakBloc* g = grid(1, 1);
    steps(1);
    eng::GameObject* fist = other(std::string(body::BodySettings::FighterPartTag), 6);
    touchGrid(g, fist, {0.f, 0.f});
    // Lets the pending merge run with no cell left to cover, so no collider is made.
    steps(2);
    ASSERT_EQ(g->lastHit, 0);
    EXPECT_TRUE(g->cl.empty());
    touchGrid(g, fist, {0.f, 0.f});
    // A break would ask for a new merge, so the flag staying down shows that this contact did
    // nothing, although lastHit still holds index 0.
    EXPECT_FALSE(g->RE_UPDATE_COLLIDER) << "the cell broken last is not broken again";
}

TEST_F(BlockGridWall, AGridWhoseCellsOrSizesDoNotMatchItsColumnsAndRowsStaysAsItIs) {
    world::breakBloc* fewCells = grid(3, 2);
    fewCells->bloc.pop_back();
    world::breakBloc* shortSizes = grid(3, 2);
    // Two widths for three columns; the two heights do match the two rows, so one short list is
    // enough to leave the grid alone.
    shortSizes->_boxXSize = {1.f, 1.f};
    shortSizes->_boxYSize = {1.f, 1.f};
    world::breakBloc* noColumns = grid(3, 2);
    noColumns->xLenght = 0;
    steps(1);
    for (world::breakBloc* g : {fewCells, shortSizes, noColumns}) {
        EXPECT_TRUE(g->cl.empty());
        EXPECT_EQ(g->numTime, 0);
        EXPECT_EQ(cell(g, 0)->state, CellState::free);
    }
    eng::GameObject* fist = other(std::string(body::BodySettings::FighterPartTag), 6);
    // The contact path refuses the malformed grid too, not only the merge.
    touchGrid(fewCells, fist, {0.f, 0.f});
    EXPECT_EQ(cell(fewCells, 0)->state, CellState::free);

    // Sizes given whole are used as they are.
    world::breakBloc* sized = grid(2, 1);
    sized->_boxXSize = {0.5f, 2.f};
    sized->_boxYSize = {0.25f};
    steps(1);
    ASSERT_EQ(sized->cl.size(), 1u);
    // A collider's size is the sum of the widths and heights it covers: 0.5 + 2 = 2.5 wide, 0.25
    // high.
    EXPECT_EQ(sized->cl[0]->size(), eng::Vec2(2.5f, 0.25f));
}

TEST_F(BlockGridWall, ABoxRestingOnAFloorOfCellsBreaksOneCellWhereItLandsAndNoMore) {
    // Seven cells centred at x = -3 to 3. The box spans -1.5 to 1.5, so cells 2 to 4 lie under it
    // and cells 1 and 5 meet its edges, which gives the range allowed for lastHit.
    world::breakBloc* floor = grid(7, 1, {}, {-3.f, 0.f});
    eng::GameObject* box = eng::GameObject::Create("box");
    box->transform().setPosition({0.f, 3.f});
    box->AddComponent<eng::BoxCollider2D>()->setSize({3.f, 1.f});
    box->AddComponent<eng::RigidBody2D>()->setMass(50.f);
    // Long enough for the fall, the break, the merge that follows and the settling on the new
    // colliders.
    engine->runSeconds(3.f, 0.02f);
    int broken = 0;
    for (const auto& c : floor->bloc) broken += c->state == CellState::destroyed;
    EXPECT_EQ(broken, 1) << "the colliders merged after the landing are no new hit";
    EXPECT_GE(floor->lastHit, 1) << "a cell under the box";
    EXPECT_LE(floor->lastHit, 5);
    // The cells' tops are at 0.5 and the box is one unit high, so at rest its centre is near 1.
    // The gap is one unit wide and the box three, so it cannot drop through.
    EXPECT_GT(box->transform().position().y, 0.5f) << "the box rests on the cells either side";
}

}  // namespace
}  // namespace buildingtest
