/*
 * Checks polygon decomposition by properties of the pieces rather than exact cuts, so a different
 * but valid split still passes. One test feeds concave, many-pointed and clockwise outlines, the
 * other degenerate and noisy ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/PolygonDecomposer.h"

using namespace eng;

namespace {
// Areas keep their sign, so a gap, an overlap or a clockwise piece shifts the sum away from the
// outline's area.
float totalArea(const std::vector<std::vector<Vec2>>& pieces) {
    float a = 0.f;
    for (const auto& p : pieces) a += PolygonDecomposer::SignedArea(p);
    return a;
}
}  // namespace

TEST(PolygonDecomposer, PiecesAreConvexSmallAndCoverTheOutline) {
    // A comb (concave, 20 points), a star (concave), a 40-gon (convex but too many points),
    // and the comb wound clockwise.
    std::vector<Vec2> comb = {{0, 0}, {9, 0}, {9, 3}};
    // Walks the top edge from right to left, cutting slots down to y = 1; i = 3 cuts one between x
    // = 7 and x = 6.5.
    for (int i = 4; i >= 0; --i) {
        comb.push_back({i * 2.f + 1.f, 3.f});
        comb.push_back({i * 2.f + 1.f, 1.f});
        comb.push_back({i * 2.f + 0.5f, 1.f});
        if (i > 0) comb.push_back({i * 2.f + 0.5f, 3.f});
    }
    comb.push_back({0.f, 3.f});
    std::vector<Vec2> star, ring;
    for (int k = 0; k < 10; ++k) {
        float a = k * Mathf::PI / 5.f;
        float r = k % 2 ? 0.4f : 1.f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    for (int k = 0; k < 40; ++k) ring.push_back({std::cos(k * Mathf::PI / 20.f), std::sin(k * Mathf::PI / 20.f)});
    std::vector<Vec2> reversed(comb.rbegin(), comb.rend());

    for (const auto* outline : {&comb, &star, &ring, &reversed}) {
        auto pieces = PolygonDecomposer::Decompose(*outline, 8);
        ASSERT_FALSE(pieces.empty());
        for (const auto& p : pieces) {
            EXPECT_GE(p.size(), 3u);
            EXPECT_LE(p.size(), 8u);
            EXPECT_TRUE(PolygonDecomposer::IsConvex(p));
            EXPECT_GT(PolygonDecomposer::SignedArea(p), 0.f);
        }
        // The clockwise comb has a negative area while its pieces must be positive, hence the
        // absolute value.
        EXPECT_NEAR(totalArea(pieces), std::fabs(PolygonDecomposer::SignedArea(*outline)), 1e-3f);
    }
    // A 40-gon splits into 38 triangles and an 8-point piece holds at most 6, so about seven
    // pieces are needed.
    EXPECT_GE(PolygonDecomposer::Decompose(ring, 8).size(), 6u);
}

TEST(PolygonDecomposer, DegenerateOutlinesGiveNothingAndNoiseIsDropped) {
    EXPECT_TRUE(PolygonDecomposer::Decompose({{0, 0}, {1, 0}, {2, 0}}).empty());
    EXPECT_TRUE(PolygonDecomposer::Decompose({{0, 0}, {0, 0}, {0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(PolygonDecomposer::Decompose({}).empty());
    float nan = std::nanf("");
    // The repeated (1, 0), the midpoint (1, 0.5) on a straight side and the NaN point must go,
    // leaving four corners of seven points.
    auto square = PolygonDecomposer::Decompose({{0, 0}, {1, 0}, {1, 0}, {1, 0.5f}, {1, 1}, {nan, 3}, {0, 1}});
    ASSERT_EQ(square.size(), 1u);
    EXPECT_EQ(square[0].size(), 4u);
}
