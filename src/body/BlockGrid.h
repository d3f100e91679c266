#pragma once
// The arithmetic of a block part's grid, apart from any object: how a sprite is cut into cells,
// which blocks hold which up, and how live blocks merge into rectangles.
#include <optional>
#include <vector>

#include "body/BlockState.h"
#include "engine/math/Vec2.h"
#include "engine/render/Geometry.h"

namespace body::BlockGrid {

// Cells narrower or lower than this (local units) are not cut.
inline constexpr float MinCellSize = 0.0001f;
// Cells that cover fewer pixels than this on either side make no block.
inline constexpr int MinCellPixels = 2;

// The sizes of `count` cells along a side of `length`: the relative sizes scaled to the length
// (negative entries count as 0), or equal cells of length / max(count, 1) when the list is empty
// or sums to no more than the smallest float.
std::vector<float> splitSizes(const std::vector<float>& relative, float length, int count);

// One cell in the sprite's local units (origin at the sprite's centre), row by row from the top.
struct Cell {
    eng::Vec2 min{};   // lower-left corner
    eng::Vec2 size{};
};
std::vector<Cell> layoutCells(const std::vector<float>& widths, const std::vector<float>& heights, eng::Vec2 origin);

// A cell's rectangle in texture pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};
// The pixels of a cell of the sprite whose texture rectangle is `sprite` at `ppu` pixels a unit:
// corners rounded to the nearest pixel (halves to even), the size capped at the texture's edge.
// Empty when the cell is too small to cut or covers fewer than MinCellPixels on a side.
std::optional<PixelRect> cellPixels(const eng::render::Rect& sprite, float ppu, eng::Vec2 origin, const Cell& cell,
                                    int textureWidth, int textureHeight);
// Where the block cut at `px` sits in its part: its centre relative to the sprite's centre.
eng::Vec2 blockPosition(const eng::render::Rect& sprite, float ppu, const PixelRect& px);

// The blocks that hold block i up inside its grid of `columns` and `count` blocks: the block one
// row below (connectBot) or above, then its left and right neighbours in that row.
std::vector<int> supportsOf(int i, int columns, int count, bool connectBot);

// One merged rectangle: its top-left block and its size in blocks.
struct Span {
    int first = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Span&) const = default;
};
// Greedy merge of the free blocks, scanning in index order: each free block grows down while
// the blocks below are free, then right while whole columns of that height are free. Every
// merged block becomes taken.
std::vector<Span> mergeFree(std::vector<BlockState>& states, int columns);
// The same into `out` (cleared first), so a caller can keep its buffer between merges.
void mergeFree(std::vector<BlockState>& states, int columns, std::vector<Span>& out);

// Intact blocks: free or taken. Destroyed and empty blocks are walls.
inline bool isIntact(BlockState s) { return s == BlockState::free || s == BlockState::taken; }
// Groups of intact blocks that touch through a side, numbered from 0 in the order of their lowest
// index: `group[i]` is block i's group, or -1 for a wall. A flood fill from each unvisited intact
// block, first in first out, looking left and right within the row, then below and above.
// `queue` is working space. Returns the number of groups.
int splitGroups(const std::vector<BlockState>& states, int columns, std::vector<int>& group, std::vector<int>& queue);

// The index i in 0 .. count - 1 with accept(i) whose position at(i) lies nearest to `point`
// (squared distance; the lower index wins a tie), or -1 when no index is accepted.
template <class At, class Accept>
int nearestIndex(int count, eng::Vec2 point, At at, Accept accept) {
    int best = -1;
    float bestD = 0.f;
    for (int i = 0; i < count; ++i) {
        if (!accept(i)) continue;
        const float d = (at(i) - point).sqrMagnitude();
        if (best < 0 || d < bestD) {
            best = i;
            bestD = d;
        }
    }
    return best;
}

}  // namespace body::BlockGrid
