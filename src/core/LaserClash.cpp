/*
 * Finds where one beam, given as a list of points, is stopped by another. earliestClash pairs the
 * segments of both beams and passes each pair to testSegments, which chooses a rule by the angle
 * between them: an exact crossing or a near miss for beams at an angle, a separate distance for
 * nearly parallel ones. No state is kept between calls. Results are seen from the first beam, so
 * swapping the beams can change the stop point.
 */
#include "core/LaserClash.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace core::LaserClash {

using eng::Vec2;

namespace {

Vec2 unitOrZero(Vec2 d) {
    const float len = d.magnitude();
    // The zero vector makes the cosine in testSegments 0, so a segment without length is not
    // aligned at any positive threshold.
    return len > kEpsilon ? d / len : Vec2{};
}

// The point of P→Q nearest to x (P itself for a degenerate segment).
Vec2 nearestOnSegment(Vec2 p, Vec2 q, Vec2 x) {
    const Vec2 d = q - p;
    const float len2 = d.sqrMagnitude();
    if (len2 <= kEpsilon) return p;
    const float t = eng::Mathf::Clamp01(Vec2::Dot(x - p, d) / len2);
    return p + d * t;
}

}  // namespace

std::optional<Vec2> intersect(Vec2 p, Vec2 q, Vec2 r, Vec2 s) {
    const Vec2 d1 = q - p;
    const Vec2 d2 = s - r;
    const float den = Vec2::Cross(d1, d2);
    if (std::fabs(den) < kEpsilon) return std::nullopt;
    const Vec2 rp = r - p;
    // a and b are the fractions along P→Q and R→S. For (0,0)→(4,0) and (1,-1)→(1,1), den is 8, a
    // is 2/8 and b is 4/8, so the crossing is (1,0).
    const float a = Vec2::Cross(rp, d2) / den;
    const float b = Vec2::Cross(rp, d1) / den;
    if (a < 0.f || a > 1.f || b < 0.f || b > 1.f) return std::nullopt;
    return p + d1 * a;
}

ClosestPoints closestPoints(Vec2 p, Vec2 q, Vec2 r, Vec2 s) {
    using eng::Mathf::Clamp;
    const Vec2 d1 = q - p;
    const Vec2 d2 = s - r;
    const Vec2 rr = p - r;
    const float a = Vec2::Dot(d1, d1);
    const float e = Vec2::Dot(d2, d2);
    const float f = Vec2::Dot(d2, rr);
    float sParam = 0.f;
    float vParam = 0.f;
    if (a <= kEpsilon && e <= kEpsilon) {
        // Both degenerate: the points are P and R.
    } else if (a <= kEpsilon) {
        vParam = Clamp(f / e, 0.f, 1.f);
    } else {
        const float g = Vec2::Dot(d1, rr);
        if (e <= kEpsilon) {
            sParam = Clamp(-g / a, 0.f, 1.f);
        } else {
            const float b = Vec2::Dot(d1, d2);
            const float den = a * e - b * b;
            // Nearly parallel segments have no single nearest pair and would divide by almost
            // zero, so P is taken as the starting choice.
            sParam = std::fabs(den) > kEpsilon ? Clamp((b * f - g * e) / den, 0.f, 1.f) : 0.f;
            // Projects the point chosen on P→Q onto R→S. If it falls past an end, that end is
            // fixed and projected back onto P→Q.
            vParam = (b * sParam + f) / e;
            if (vParam < 0.f) {
                vParam = 0.f;
                sParam = Clamp(-g / a, 0.f, 1.f);
            } else if (vParam > 1.f) {
                vParam = 1.f;
                sParam = Clamp((b - g) / a, 0.f, 1.f);
            }
        }
    }
    ClosestPoints out;
    out.onFirst = p + d1 * sParam;
    out.onSecond = r + d2 * vParam;
    out.distanceSqr = (out.onFirst - out.onSecond).sqrMagnitude();
    return out;
}

std::optional<SegmentHit> testSegments(Vec2 p, Vec2 q, Vec2 r, Vec2 s, const Settings& settings) {
    const float cosine = Vec2::Dot(unitOrZero(q - p), unitOrZero(s - r));
    bool aligned = false;
    bool frontal = false;
    // At the default threshold of 0.85, directions within about 32 degrees of exactly opposite
    // count as head-on.
    if (cosine <= -settings.alignmentThreshold) {
        aligned = true;
        frontal = true;
    } else if (cosine >= settings.alignmentThreshold && settings.allowSameDirectionAlignedClash) {
        aligned = true;
    }

    if (!aligned) {
        if (auto x = intersect(p, q, r, s)) return SegmentHit{*x, *x, false};
        const ClosestPoints c = closestPoints(p, q, r, s);
        if (c.distanceSqr > settings.clashDistance * settings.clashDistance) return std::nullopt;
        return SegmentHit{c.onFirst, (c.onFirst + c.onSecond) * 0.5f, false};
    }

    const ClosestPoints c = closestPoints(p, q, r, s);
    if (c.distanceSqr > settings.alignedClashDistance * settings.alignedClashDistance) return std::nullopt;
    // Aligned beams meet halfway between their segment starts: (0,0)→(10,0) against (10,0)→(0,0)
    // gives (5,0). The stop is then moved onto the first beam, which may run beside that point.
    const Vec2 flare = (p + r) * 0.5f;
    return SegmentHit{nearestOnSegment(p, q, flare), flare, frontal};
}

std::optional<BeamHit> earliestClash(const std::vector<Vec2>& a, const std::vector<Vec2>& b, const Settings& settings) {
    std::optional<BeamHit> best;
    // Writing k + 1 < size keeps an empty list from wrapping the unsigned size.
    for (size_t k = 0; k + 1 < a.size(); ++k) {
        const Vec2 p = a[k], q = a[k + 1];
        const Vec2 seg = q - p;
        const float len2 = seg.sqrMagnitude();
        if (len2 <= kEpsilon) continue;
        for (size_t m = 0; m + 1 < b.size(); ++m) {
            const Vec2 r = b[m], s = b[m + 1];
            if ((s - r).sqrMagnitude() <= kEpsilon) continue;
            auto hit = testSegments(p, q, r, s, settings);
            if (!hit) continue;
            const float t = eng::Mathf::Clamp01(Vec2::Dot(hit->stop - p, seg) / len2);
            // The strict comparison keeps the earlier segment of b when two hits tie.
            if (!best || t < best->t) best = BeamHit{*hit, static_cast<int>(k), t};
        }
        // Later segments lie further along the beam: the first segment with a hit wins.
        if (best) break;
    }
    return best;
}

}  // namespace core::LaserClash
