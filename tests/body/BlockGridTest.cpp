// The grid arithmetic of block parts: cell sizes, pixel rectangles (halves round to even),
// supports and the greedy merge, as tables.
#include <gtest/gtest.h>

#include <vector>

#include "body/BlockGrid.h"
#include "body/parts.h"

namespace {

using body::BlockState;
using namespace body::BlockGrid;

TEST(BlockGrid, CellSizesFromRelativeListsOrEqualSplits) {
    struct Case {
        std::vector<float> relative;
        float length;
        int count;
        std::vector<float> expected;
    };
    const Case cases[] = {
        {{}, 1.f, 4, {0.25f, 0.25f, 0.25f, 0.25f}},
        {{}, 1.f, 0, {1.f}},                           // a grid side of 0 is one cell
        {{1.f, 3.f}, 2.f, 2, {0.5f, 1.5f}},            // scaled to the side
        {{-1.f, 1.f}, 1.f, 2, {0.f, 1.f}},             // negative entries count as 0
        {{0.f, 0.f}, 0.9f, 3, {0.3f, 0.3f, 0.3f}},     // nothing to scale: equal cells
    };
    for (const Case& c : cases) {
        const std::vector<float> got = splitSizes(c.relative, c.length, c.count);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-6f) << i;
    }
}

TEST(BlockGrid, CellsRunRowByRowFromTheTop) {
    const auto cells = layoutCells({0.25f, 0.75f}, {0.5f, 0.25f}, {-0.5f, -0.375f});
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_FLOAT_EQ(cells[0].min.x, -0.5f);
    EXPECT_FLOAT_EQ(cells[0].min.y, -0.375f + 0.75f - 0.5f);
    EXPECT_FLOAT_EQ(cells[1].min.x, -0.25f);
    EXPECT_FLOAT_EQ(cells[1].size.x, 0.75f);
    EXPECT_FLOAT_EQ(cells[3].min.y, -0.375f);
    EXPECT_FLOAT_EQ(cells[3].size.y, 0.25f);
}

TEST(BlockGrid, PixelRectanglesRoundHalvesToEvenAndStopAtTheTexture) {
    // A 10 x 10 pixel sprite at 10 pixels a unit, cut in four columns of 2.5 pixels.
    const eng::render::Rect sprite{0.f, 0.f, 10.f, 10.f};
    const eng::Vec2 origin{-0.5f, -0.5f};
    const int widths[] = {2, 3, 3, 2};  // corners 0, 2.5 -> 2, 5, 7.5 -> 8, 10
    for (int c = 0; c < 4; ++c) {
        const Cell cell{{-0.5f + 0.25f * static_cast<float>(c), -0.5f}, {0.25f, 1.f}};
        const auto px = cellPixels(sprite, 10.f, origin, cell, 10, 10);
        ASSERT_TRUE(px) << c;
        EXPECT_EQ(px->width, widths[c]) << c;
        EXPECT_EQ(px->height, 10);
    }
    // The texture ends a pixel early: the last column keeps 1 pixel and makes no block.
    EXPECT_FALSE(cellPixels(sprite, 10.f, origin, Cell{{0.25f, -0.5f}, {0.25f, 1.f}}, 9, 10));
    // Too thin to cut, in units or in pixels.
    EXPECT_FALSE(cellPixels(sprite, 10.f, origin, Cell{{0.f, -0.5f}, {0.00005f, 1.f}}, 10, 10));
    EXPECT_FALSE(cellPixels(sprite, 10.f, origin, Cell{{0.f, -0.5f}, {0.1f, 1.f}}, 10, 10));
    // A sprite further into its texture keeps its offset.
    const auto moved = cellPixels({20.f, 30.f, 10.f, 10.f}, 10.f, origin, Cell{{-0.5f, -0.5f}, {0.5f, 0.5f}}, 64, 64);
    ASSERT_TRUE(moved);
    EXPECT_EQ(*moved, (PixelRect{20, 30, 5, 5}));
    const eng::Vec2 at = blockPosition({0.f, 0.f, 16.f, 12.f}, 16.f, PixelRect{0, 8, 4, 4});
    EXPECT_FLOAT_EQ(at.x, -0.375f);
    EXPECT_FLOAT_EQ(at.y, 0.25f);
}

TEST(BlockGrid, SupportsAreTheFacingRowsBlockAndItsRowNeighbours) {
    struct Case {
        int i;
        bool connectBot;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {5, false, {1, 0, 2}}, {4, false, {0, 1}}, {7, false, {3, 2}}, {1, false, {}},
        {5, true, {9, 8, 10}}, {0, true, {4, 5}},  {9, true, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(supportsOf(c.i, 4, 12, c.connectBot), c.expected) << c.i;
}

TEST(BlockGrid, GreedyMergeGrowsDownThenAcross) {
    std::vector<BlockState> full(12, BlockState::free);
    EXPECT_EQ(mergeFree(full, 4), (std::vector<Span>{{0, 4, 3}}));
    for (BlockState s : full) EXPECT_EQ(s, BlockState::taken);

    std::vector<BlockState> holed(12, BlockState::free);
    holed[5] = BlockState::destroyed;
    EXPECT_EQ(mergeFree(holed, 4), (std::vector<Span>{{0, 1, 3}, {1, 3, 1}, {6, 2, 2}, {9, 1, 1}}));
    EXPECT_EQ(holed[5], BlockState::destroyed);

    // Covered and empty cells are left as they are and never merged.
    std::vector<BlockState> mixed(8, BlockState::free);
    mixed[0] = BlockState::taken;
    mixed[1] = BlockState::empty;
    EXPECT_EQ(mergeFree(mixed, 4), (std::vector<Span>{{2, 2, 2}, {4, 2, 1}}));
    EXPECT_EQ(mixed[1], BlockState::empty);
}

TEST(BlockGrid, StartHitPointsByArmourControllerAndDifficulty) {
    struct Case {
        float defence;
        bool human;
        int numBot;
        float humanDef;
        int difficulty;
        int expected;
    };
    const Case cases[] = {
        {1.f, true, 0, 1.f, 0, 50},     {1.f, true, 0, 1.5f, 0, 75},  {1.f, true, 1, 1.5f, 0, 50},
        {1.f, false, 1, 1.f, 0, 2},     {1.f, false, 1, 1.f, 1, 25},  {1.f, false, 1, 1.f, 2, 45},
        {2.f, false, 1, 1.f, 0, 100},   {0.5f, true, 0, 2.f, 0, 25},
        // Out of range: held at the top instead of wrapping 16 bits.
        {1000.f, true, 0, 1.f, 0, 9999}, {1.f, true, 0, 500.f, 0, 9999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(body::parts::startHitPoints(c.defence, c.human, c.numBot, c.humanDef, c.difficulty), c.expected)
            << c.defence << " " << c.human << " " << c.difficulty;
}

}  // namespace
