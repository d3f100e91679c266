/*
 * Implements the smoothing and angle functions that are too long to sit inline in the header. Both
 * SmoothDamp forms follow a spring whose speed lives in the caller's velocity, so the same
 * variable must be passed back on the next call. Both angle functions share angleFromDot and
 * differ in the sign.
 */
#include "engine/math/Mathf.h"


namespace eng::Mathf {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // The floor keeps the division below finite when smoothTime is zero.
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling it: smoothTime 0.5 and deltaTime 0.1 give x = 0.4 and e
    // = 0.6703.
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Rebuilt from the clamped change, so the spring pulls toward a point at most maxChange away;
    // original keeps the real target for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float result = target + (change + temp) * e;
    // True when the step reached or crossed the target from either side; the result then lands on
    // it exactly instead of swinging past.
    if ((original - current > 0.f) == (result > original)) {
        result = original;
        velocity = (result - original) / deltaTime;
    }
    return result;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = Max(0.0001f, smoothTime);
    float omega = 2.f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec2 change = current - target;
    Vec2 original = target;
    float maxChange = maxSpeed * smoothTime;
    float sq = change.sqrMagnitude();
    // Shortens the whole vector rather than each axis, so the direction survives: (3, 4) with a
    // limit of 2 becomes (1.2, 1.6).
    if (sq > maxChange * maxChange) change = change / std::sqrt(sq) * maxChange;
    target = current - change;
    Vec2 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * e;
    Vec2 result = target + (change + temp) * e;
    Vec2 a = original - current;
    Vec2 b = result - original;
    // A positive dot product means the result lies beyond the target as seen from current.
    if (a.x * b.x + a.y * b.y > 0.f) {
        result = original;
        velocity = (result - original) / deltaTime;
    }
    return result;
}

static float angleFromDot(Vec2 a, Vec2 b, bool& degenerate) {
    double la = std::sqrt(double(a.x) * a.x + double(a.y) * a.y);
    double lb = std::sqrt(double(b.x) * b.x + double(b.y) * b.y);
    double den = la * lb;
    degenerate = den < 1e-15;
    if (degenerate) return 0.f;
    double d = (double(a.x) * b.x + double(a.y) * b.y) / den;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    d = d < -1.0 ? -1.0 : (d > 1.0 ? 1.0 : d);
    return static_cast<float>(std::acos(d) * 57.29577951308232);
}

float Angle(Vec2 a, Vec2 b) {
    bool degenerate = false;
    return angleFromDot(a, b, degenerate);
}

float SignedAngle(Vec2 a, Vec2 b) {
    bool degenerate = false;
    float ang = angleFromDot(a, b, degenerate);
    if (degenerate) return 0.f;
    float cross = a.x * b.y - a.y * b.x;
    // The cross product gives the side: (1, 0) to (0, -1) has cross -1, so 90 becomes -90.
    return cross < 0.f ? -ang : ang;
}

}  // namespace eng::Mathf
