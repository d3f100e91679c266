/*
 * Supplies the 2D vector arithmetic that the maths code here builds on. Operations return new
 * values, apart from the compound assignments, which change the vector in place. Division has no
 * zero check, so the helpers that divide by a length test it first. Angles are taken in degrees,
 * counter-clockwise positive.
 */
#pragma once
#include <cmath>

namespace eng {

// A 2D vector in world units (y up). Plain value type.
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vec2 zero() { return {0.f, 0.f}; }
    static constexpr Vec2 one() { return {1.f, 1.f}; }
    static constexpr Vec2 up() { return {0.f, 1.f}; }
    static constexpr Vec2 down() { return {0.f, -1.f}; }
    static constexpr Vec2 left() { return {-1.f, 0.f}; }
    static constexpr Vec2 right() { return {1.f, 0.f}; }

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // A zero divisor gives infinities or NaN, which isFinite can detect.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Compares exactly, without a tolerance, so results of different calculations may differ by
    // rounding.
    constexpr bool operator==(const Vec2& o) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; compare it with a squared limit, as the Vec2 SmoothDamp does.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit vector, or zero for a vector too short to normalise.
    Vec2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vec2{x / m, y / m} : Vec2{};
    }

    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    // Positive when b lies counter-clockwise of a: (1, 0) and (0, 1) give 1. Zero means parallel,
    // opposite or a zero vector.
    static constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).magnitude(); }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) {
        t = t < 0.f ? 0.f : (t > 1.f ? 1.f : t);
        return a + (b - a) * t;
    }
    static constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDelta) {
        Vec2 d = target - current;
        float m = d.magnitude();
        // Returning the target itself prevents overshoot and leaves no rounding residue. The zero
        // test matters for a negative maxDelta, where the first test fails and d / m would divide
        // by zero.
        if (m <= maxDelta || m == 0.f) return target;
        // From (0, 0) to (3, 4) with maxDelta 2, m is 5 and the result is (1.2, 1.6).
        return current + d / m * maxDelta;
    }
    static Vec2 ClampMagnitude(Vec2 v, float maxLength) {
        float m = v.magnitude();
        // Vectors within the limit come back untouched, without rounding from a needless division.
        return m > maxLength && m > 0.f ? v / m * maxLength : v;
    }
    // A vector rotated counter-clockwise by the given angle in degrees.
    static Vec2 Rotate(Vec2 v, float degrees) {
        float r = degrees * 0.017453292519943295f;
        float c = std::cos(r), s = std::sin(r);
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }
    // A quarter turn counter-clockwise with no trigonometry: (1, 0) becomes (0, 1). The length is
    // kept.
    static constexpr Vec2 Perpendicular(Vec2 v) { return {-v.y, v.x}; }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

}  // namespace eng
