// A building's grid: how its picture is cut into blocks, how the intact blocks are merged into
// box colliders, and how groups that no longer touch fall away as pieces of their own.
#include <gtest/gtest.h>

#include <ostream>

#include "BuildingFixture.h"
#include "engine/render/Sprite.h"

namespace buildingtest {
namespace {

using world::CellState;

class BuildingGrid : public BuildingTest {};

TEST_F(BuildingGrid, APictureIsCutIntoUnitBlocksFiveAFrameRowByRowFromTheTop) {
    world::structureManager* m = building({.at = {10.f, 0.f}});
    int made = 0;
    for (int frame = 0; frame < 10 && !m->init; ++frame) {
        steps(1);
        const int now = static_cast<int>(m->gameObject().GetComponentsInChildren<world::appartement>(true).size());
        EXPECT_LE(now - made, 5) << "frame " << frame;
        made = now;
    }
    ASSERT_TRUE(m->init);
    ASSERT_EQ(m->bloc.size(), 15u);
    EXPECT_FALSE(m->baseSp->enabled());
    ASSERT_EQ(m->structures.size(), 1u);
    EXPECT_EQ(&piece(m)->transform().parent()->gameObject(), &m->gameObject());
    for (int i = 0; i < 15; ++i) {
        world::appartement* b = block(m, i);
        ASSERT_TRUE(b->sp);
        EXPECT_EQ(b->sp->sprite()->size(), eng::Vec2(1.f, 1.f));
        EXPECT_EQ(b->strucParent.get(), piece(m));
    }
    // Block 0's lower-left corner is at (-2.5, 0.5) from the picture's centre; block 14 is the
    // bottom right one.
    EXPECT_EQ(block(m, 0)->transform().localPosition(), eng::Vec2(-2.f, 1.f));
    EXPECT_EQ(block(m, 4)->transform().localPosition(), eng::Vec2(2.f, 1.f));
    EXPECT_EQ(block(m, 14)->transform().localPosition(), eng::Vec2(2.f, -1.f));
    EXPECT_EQ(block(m, 0)->transform().position(), eng::Vec2(8.f, 1.f));
    EXPECT_EQ(block(m, 0)->sp->sprite()->rect().y, 40.f);  // the top row of the texture

    // A flipped picture mirrors the blocks.
    world::structureManager* flipped = building({.flipX = true});
    for (int i = 0; i < 10 && !flipped->init; ++i) steps(1);
    ASSERT_EQ(flipped->bloc.size(), 15u);
    EXPECT_EQ(block(flipped, 0)->transform().localPosition(), eng::Vec2(2.f, 1.f));
    EXPECT_TRUE(block(flipped, 0)->sp->flipX());
}

TEST_F(BuildingGrid, ACellTooSmallToCutKeepsAnEmptyEntryAndNoColumnsCountAsOne) {
    // 5 pixels in 3 columns: the middle one covers a single pixel.
    world::structureManager* m = readyBuilding({.columns = 3, .rows = 1, .pixelsWide = 5, .pixelsHigh = 4, .ppu = 4.f});
    ASSERT_EQ(m->bloc.size(), 3u);
    EXPECT_EQ(block(m, 1)->state, CellState::empty);
    EXPECT_FALSE(block(m, 1)->sp);
    EXPECT_EQ(block(m, 0)->state, CellState::taken);
    EXPECT_EQ(block(m, 2)->state, CellState::taken);
    // The hole splits the row: one collider each side, both on the first piece (the split treats
    // the hole as a wall, but nothing has broken yet, so the two sides are two groups).
    EXPECT_EQ(m->cl.size(), 2u);

    world::structureManager* none = readyBuilding({.columns = 0, .rows = 0, .pixelsWide = 8, .pixelsHigh = 8, .ppu = 8.f});
    EXPECT_EQ(none->xLenght, 1);
    ASSERT_EQ(none->bloc.size(), 1u);
    EXPECT_EQ(none->cl.size(), 1u);
}

// ---- Merge and split -------------------------------------------------------------------------------

struct SplitCase {
    const char* name;
    // Each entry: blocks broken together, then one physics step.
    std::vector<std::vector<int>> breaks;
    // Blocks of each piece afterwards.
    std::vector<std::vector<int>> pieces;
    int colliders;
};

std::ostream& operator<<(std::ostream& out, const SplitCase& c) { return out << c.name; }

class BuildingSplit : public BuildingTest, public testing::WithParamInterface<SplitCase> {};

TEST_P(BuildingSplit, GroupsThatNoLongerTouchBecomePiecesAndEveryPieceIsMergedAfresh) {
    const SplitCase& c = GetParam();
    world::structureManager* m = readyBuilding();
    ASSERT_EQ(m->cl.size(), 1u);
    const eng::Vec2 firstAt = piece(m)->transform().position();
    for (const std::vector<int>& cut : c.breaks) {
        for (int i : cut) block(m, i)->destroyPart({}, nullptr);
        steps(1);
    }
    EXPECT_EQ(blocksByPiece(m), c.pieces);
    EXPECT_EQ(static_cast<int>(m->cl.size()), c.colliders);
    for (size_t k = 0; k < m->structures.size(); ++k) {
        EXPECT_EQ(piece(m, static_cast<int>(k))->rb->velocity(), eng::Vec2()) << "piece " << k << " starts at rest";
        EXPECT_EQ(piece(m, static_cast<int>(k))->transform().position(), firstAt);
    }
    // Destroyed colliders are gone by the next step: only the merged ones are left.
    steps(1);
    int onPieces = 0;
    for (size_t k = 0; k < m->structures.size(); ++k) onPieces += collidersOn(piece(m, static_cast<int>(k)));
    EXPECT_EQ(onPieces, c.colliders);
    for (const auto& b : m->bloc) EXPECT_EQ(b->state, b->connected ? CellState::taken : CellState::destroyed);
}

INSTANTIATE_TEST_SUITE_P(
    Grid5x3, BuildingSplit,
    testing::Values(
        SplitCase{"full", {}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}}, 1},
        SplitCase{"middleColumnCut", {{2, 7, 12}}, {{0, 1, 5, 6, 10, 11}, {3, 4, 8, 9, 13, 14}}, 2},
        SplitCase{"oneBlockOut", {{7}}, {{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14}}, 4},
        SplitCase{"twoSplitsThreePieces", {{1, 6, 11}, {3, 8, 13}}, {{0, 5, 10}, {2, 7, 12}, {4, 9, 14}}, 3},
        SplitCase{"anEmptiedPieceStays", {{1, 6, 11}, {3, 8, 13}, {2, 7, 12}}, {{0, 5, 10}, {4, 9, 14}, {}}, 2},
        SplitCase{"lowestIndexMovesOntoTheFirstPiece", {{1, 6, 11}, {0, 5, 10}}, {{2, 3, 4, 7, 8, 9, 12, 13, 14}, {}}, 1}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST_F(BuildingGrid, AMergedColliderCoversItsBlocksAtTheirMeanPosition) {
    world::structureManager* m = readyBuilding();
    eng::BoxCollider2D* whole = m->cl[0].get();
    EXPECT_EQ(whole->size(), eng::Vec2(5.f, 3.f));
    EXPECT_EQ(whole->offset(), eng::Vec2());
    for (const auto& b : m->bloc) EXPECT_EQ(b->bc.get(), whole);
    for (int i : {2, 7, 12}) block(m, i)->destroyPart({}, nullptr);
    steps(1);
    ASSERT_EQ(m->cl.size(), 2u);
    EXPECT_EQ(m->cl[0]->size(), eng::Vec2(2.f, 3.f));
    EXPECT_EQ(m->cl[0]->offset(), eng::Vec2(-1.5f, 0.f));
    EXPECT_EQ(m->cl[1]->offset(), eng::Vec2(1.5f, 0.f));
    EXPECT_EQ(&m->cl[1]->gameObject(), &piece(m, 1)->gameObject());
}

}  // namespace
}  // namespace buildingtest
