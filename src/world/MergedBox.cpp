/*
 * Measures the blocks of a grid span to size and place one collider over them, and hands that
 * collider to the blocks. Both jobs walk the span through the same cell lookup, which yields null
 * for a cell the list does not hold. Sizes are gathered in world units and divided by the
 * carrier's scale at the end, while positions are local from the start.
 */
#include "world/MergedBox.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "world/appartement.h"

namespace world {

namespace {

// A sprite's size in world units (0 when it has none).
eng::Vec2 spriteWorldSize(const eng::render::SpriteRenderer* r) {
    if (!r || !r->sprite()) return {};
    const eng::Vec2 s = r->sprite()->size();
    const eng::Vec2 scale = r->transform().lossyScale();
    // A mirrored sprite has a negative scale; its size must still count as positive.
    return {s.x * std::fabs(scale.x), s.y * std::fabs(scale.y)};
}

bool visible(const appartement* b) {
    const eng::render::SpriteRenderer* r = b ? b->sp.get() : nullptr;
    return r && r->sprite() && r->enabled() && b->gameObject().activeInHierarchy();
}

// The block at row r and column c of the span, or null outside the grid.
appartement* blockAt(const std::vector<eng::Ref<appartement>>& bloc, int columns, const body::BlockGrid::Span& s, int r,
                     int c) {
    // At least one column, so the division and remainder below are defined.
    const int nx = std::max(columns, 1);
    const int row0 = s.first / nx, col0 = s.first % nx;
    // Row by row: with 4 columns and a span starting at 6, row0 is 1 and col0 is 2, so r = 1, c =
    // 1 gives index 11.
    const int i = (row0 + r) * nx + col0 + c;
    const int count = static_cast<int>(bloc.size());
    // The column test stops a wide span from wrapping: in that example c = 2 would reach the first
    // block of the next row.
    return c + col0 < nx && i >= 0 && i < count ? bloc[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

MergedBox MergedBox::over(const std::vector<eng::Ref<appartement>>& bloc, int columns, const body::BlockGrid::Span& s,
                          eng::Vec2 scale) {
    // A zero scale counts as 1, which keeps the divisions below finite.
    const float sx = std::fabs(scale.x) > 0.f ? std::fabs(scale.x) : 1.f;
    const float sy = std::fabs(scale.y) > 0.f ? std::fabs(scale.y) : 1.f;
    float width = 0.f, height = 0.f;
    for (int c = 0; c < s.width; ++c) {
        // A column with no visible block adds no width, so the box closes up over it.
        float widest = 0.f;
        for (int r = 0; r < s.height; ++r)
            if (appartement* b = blockAt(bloc, columns, s, r, c); visible(b))
                widest = std::max(widest, spriteWorldSize(b->sp.get()).x);
        width += widest;
    }
    for (int r = 0; r < s.height; ++r) {
        float tallest = 0.f;
        for (int c = 0; c < s.width; ++c)
            if (appartement* b = blockAt(bloc, columns, s, r, c); visible(b))
                tallest = std::max(tallest, spriteWorldSize(b->sp.get()).y);
        height += tallest;
    }

    // The plain sum is kept beside the weighted one for a span in which nothing is visible.
    eng::Vec2 weighted{}, plain{};
    float total = 0.f;
    for (int r = 0; r < s.height; ++r)
        for (int c = 0; c < s.width; ++c) {
            appartement* b = blockAt(bloc, columns, s, r, c);
            if (!b) continue;
            plain += b->transform().localPosition();
            if (!visible(b)) continue;
            const eng::Vec2 size = spriteWorldSize(b->sp.get());
            // sx and sy are the same for each block, so they cancel out of the weighted mean.
            // Blocks at x 0 and 1 with areas 1 and 3 put the centre at 0.75.
            const float weight = std::max((size.x / sx) * (size.y / sy), 0.f);
            weighted += b->transform().localPosition() * weight;
            total += weight;
        }
    MergedBox box;
    box.size = {width / sx, height / sy};
    // The divisor of at least 1 covers an empty span, which gives a zero offset.
    box.offset = total > 0.f ? weighted / total : plain / static_cast<float>(std::max(s.width * s.height, 1));
    return box;
}

void MergedBox::cover(const std::vector<eng::Ref<appartement>>& bloc, int columns, const body::BlockGrid::Span& s,
                      eng::BoxCollider2D* collider) {
    // Hidden blocks take the collider too; only missing ones are skipped.
    for (int r = 0; r < s.height; ++r)
        for (int c = 0; c < s.width; ++c)
            if (appartement* b = blockAt(bloc, columns, s, r, c)) b->bc = collider;
}

}  // namespace world
