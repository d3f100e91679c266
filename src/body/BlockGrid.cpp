/*
 * Cuts a sprite into a grid of blocks and answers questions about that grid, using plain values
 * and no engine objects. Sizes from splitSizes go to layoutCells, whose cells cellPixels turns
 * into texture rectangles, and blockPosition turns such a rectangle back into a place in the part.
 * Blocks are numbered row by row from the top, so index + columns is the block below and index /
 * columns is the row. supportsOf, mergeFree and splitGroups depend on that numbering.
 */
#include "body/BlockGrid.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/math/Mathf.h"

namespace body::BlockGrid {

std::vector<float> splitSizes(const std::vector<float>& relative, float length, int count) {
    float sum = 0.f;
    for (float r : relative) sum += std::max(r, 0.f);
    std::vector<float> out;
    // Written as a negated comparison so that a NaN sum also lands in the equal split instead of
    // spreading through the division.
    if (relative.empty() || !(sum > FLT_MIN)) {
        const int n = std::max(count, 1);
        out.assign(static_cast<size_t>(n), length / static_cast<float>(n));
        return out;
    }
    out.reserve(relative.size());
    // A negative entry keeps its place as a zero-sized cell, so later indices do not shift.
    // Relative sizes 1 and 3 over a length of 8 give 2 and 6.
    for (float r : relative) out.push_back(std::max(r, 0.f) / sum * length);
    return out;
}

std::vector<Cell> layoutCells(const std::vector<float>& widths, const std::vector<float>& heights, eng::Vec2 origin) {
    float h = 0.f;
    for (float v : heights) h += v;
    std::vector<Cell> cells;
    cells.reserve(widths.size() * heights.size());
    float top = origin.y + h;
    for (float ch : heights) {
        const float y = top - ch;
        float x = origin.x;
        for (float cw : widths) {
            cells.push_back(Cell{{x, y}, {cw, ch}});
            x += cw;
        }
        top = y;
    }
    return cells;
}

std::optional<PixelRect> cellPixels(const eng::render::Rect& sprite, float ppu, eng::Vec2 origin, const Cell& cell,
                                    int textureWidth, int textureHeight) {
    if (cell.size.x < MinCellSize || cell.size.y < MinCellSize) return std::nullopt;
    const float left = sprite.x + (cell.min.x - origin.x) * ppu;
    const float bottom = sprite.y + (cell.min.y - origin.y) * ppu;
    PixelRect px;
    // Both edges are rounded and the size is their difference, so neighbours meet without gap or
    // overlap. Two cells 2.5 pixels wide starting at 0 have edges 0, 2 and 5, hence widths 2 and
    // 3.
    px.x = eng::Mathf::RoundToInt(left);
    px.y = eng::Mathf::RoundToInt(bottom);
    px.width = eng::Mathf::RoundToInt(left + cell.size.x * ppu) - px.x;
    px.height = eng::Mathf::RoundToInt(bottom + cell.size.y * ppu) - px.y;
    px.width = std::min(px.width, textureWidth - px.x);
    px.height = std::min(px.height, textureHeight - px.y);
    if (px.width < MinCellPixels || px.height < MinCellPixels) return std::nullopt;
    return px;
}

eng::Vec2 blockPosition(const eng::render::Rect& sprite, float ppu, const PixelRect& px) {
    const float cx = static_cast<float>(px.x) + static_cast<float>(px.width) * 0.5f;
    const float cy = static_cast<float>(px.y) + static_cast<float>(px.height) * 0.5f;
    return {(cx - (sprite.x + sprite.width * 0.5f)) / ppu, (cy - (sprite.y + sprite.height * 0.5f)) / ppu};
}

std::vector<int> supportsOf(int i, int columns, int count, bool connectBot) {
    std::vector<int> out;
    if (columns <= 0) return out;
    const int j = i + (connectBot ? columns : -columns);
    if (j < 0 || j >= count) return out;
    out.push_back(j);
    const int row = j / columns;
    // With 3 columns, 9 blocks and connectBot, block 3 rests on 6 and 7; 5 is dropped because it
    // lies in the row above. The k >= 0 test is needed as -1 / columns truncates to 0 and would
    // pass for row 0.
    for (int k : {j - 1, j + 1})
        if (k >= 0 && k < count && k / columns == row) out.push_back(k);
    return out;
}

std::vector<Span> mergeFree(std::vector<BlockState>& states, int columns) {
    std::vector<Span> spans;
    mergeFree(states, columns, spans);
    return spans;
}

void mergeFree(std::vector<BlockState>& states, int columns, std::vector<Span>& spans) {
    spans.clear();
    if (columns <= 0) return;
    const int count = static_cast<int>(states.size());
    auto isFree = [&](int i) { return i >= 0 && i < count && states[static_cast<size_t>(i)] == BlockState::free; };
    for (int a = 0; a < count; ++a) {
        if (!isFree(a)) continue;
        states[static_cast<size_t>(a)] = BlockState::taken;
        int h = 1;
        while (isFree(a + h * columns)) {
            states[static_cast<size_t>(a + h * columns)] = BlockState::taken;
            ++h;
        }
        int w = 1;
        const int row = a / columns;
        for (;;) {
            const int c = a + w;
            if (c >= count || c / columns != row) break;
            bool all = true;
            // The whole column is tested before any of it is marked, so a partly free column stays
            // available to a later span. In a 3 by 2 grid with only block 5 not free, the spans
            // are {0, 2, 2} and {2, 1, 1}.
            for (int r = 0; r < h && all; ++r) all = isFree(c + r * columns);
            if (!all) break;
            for (int r = 0; r < h; ++r) states[static_cast<size_t>(c + r * columns)] = BlockState::taken;
            ++w;
        }
        spans.push_back(Span{a, w, h});
    }
}

int splitGroups(const std::vector<BlockState>& states, int columns, std::vector<int>& group, std::vector<int>& queue) {
    const int count = static_cast<int>(states.size());
    group.assign(states.size(), -1);
    if (columns <= 0) return 0;
    auto open = [&](int j) { return j >= 0 && j < count && group[static_cast<size_t>(j)] < 0 && isIntact(states[static_cast<size_t>(j)]); };
    int g = 0;
    for (int i = 0; i < count; ++i) {
        if (!open(i)) continue;
        group[static_cast<size_t>(i)] = g;
        queue.clear();
        queue.push_back(i);
        for (size_t head = 0; head < queue.size(); ++head) {
            const int j = queue[head];
            const int row = j / columns;
            const int next[4] = {j - 1, j + 1, j + columns, j - columns};
            for (int k = 0; k < 4; ++k) {
                const int n = next[k];
                if (k < 2 && (n < 0 || n / columns != row)) continue;
                if (!open(n)) continue;
                // Marking on entry to the queue, not on exit, keeps a block from being queued
                // twice.
                group[static_cast<size_t>(n)] = g;
                queue.push_back(n);
            }
        }
        ++g;
    }
    return g;
}

}  // namespace body::BlockGrid
