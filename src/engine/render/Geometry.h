#pragma once
#include <algorithm>

#include "engine/math/Vec2.h"

namespace eng::render {

// A rectangle by its lower-left corner and size (pixels of a texture, or world units).
struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// An axis-aligned box in world or local units.
struct Bounds {
    Vec2 min{};
    Vec2 max{};
    constexpr Vec2 center() const { return (min + max) * 0.5f; }
    constexpr Vec2 size() const { return max - min; }
    constexpr Vec2 extents() const { return (max - min) * 0.5f; }
    constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y; }
    void encapsulate(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
};

// Widths of the four fixed borders of a sliced sprite, in pixels.
struct Border {
    float left = 0.f, bottom = 0.f, right = 0.f, top = 0.f;
    constexpr bool isZero() const { return left == 0.f && bottom == 0.f && right == 0.f && top == 0.f; }
    constexpr bool operator==(const Border&) const = default;
};

}  // namespace eng::render
