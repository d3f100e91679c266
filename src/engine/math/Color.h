/*
 * Keeps colours in two forms: floats for arithmetic and bytes for stored pixels. Tinting and
 * blending work on Color, whose operators do not clamp, so a sum may pass 1 along the way.
 * Color32::From brings the channels back into range and rounds them to bytes; toColor goes the
 * other way.
 */
#pragma once
#include <cstdint>

namespace eng {

// A colour with float channels 0..1.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    // From 0..255 channels, as the game's colour tables are written.
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        // Dividing by 255.f keeps the division in floats, so 51 gives 0.2. Inputs outside 0..255
        // are not clamped.
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // Multiplies alpha too: two colours at alpha 0.5 give 0.25.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr bool operator==(const Color& o) const = default;

    static Color Lerp(const Color& a, const Color& b, float t) {
        // Clamping t keeps the result between a and b.
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// A colour with byte channels, as pixels are stored (RGBA8).
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color32& o) const = default;

    static Color32 From(const Color& c) {
        auto cv = [](float v) {
            v = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
            // Adding 0.5 makes the truncating cast round to nearest: 0.5 becomes 128, and 1
            // becomes 255.5, which still fits as 255.
            return static_cast<uint8_t>(v * 255.f + 0.5f);
        };
        return {cv(c.r), cv(c.g), cv(c.b), cv(c.a)};
    }
    constexpr Color toColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

}  // namespace eng
