#pragma once
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"

namespace core::LaserClash {

// The distances and the alignment rule of the clash test (laserManager's settings).
struct Settings {
    float clashDistance = 0.3f;
    float alignedClashDistance = 0.7f;
    float alignmentThreshold = 0.85f;
    bool allowSameDirectionAlignedClash = false;
};

// Where two beams meet: the stop point on the first beam's segment, where the effect is
// shown, and whether the two ran head-on.
struct SegmentHit {
    eng::Vec2 stop{};
    eng::Vec2 flare{};
    bool frontal = false;
};

// The earliest clash of one beam with another: the segment of the first beam and the stop
// point's position along it (0..1).
struct BeamHit {
    SegmentHit hit;
    int segment = 0;
    float t = 0.f;
};

struct ClosestPoints {
    eng::Vec2 onFirst{};
    eng::Vec2 onSecond{};
    float distanceSqr = 0.f;
};

// Segments shorter than this (squared) take no part; it is also the tolerance of the maths.
inline constexpr float kEpsilon = 0.00001f;

// The crossing point of P→Q and R→S, if they cross (ends included); parallel segments never do.
std::optional<eng::Vec2> intersect(eng::Vec2 p, eng::Vec2 q, eng::Vec2 r, eng::Vec2 s);
// The nearest points of P→Q and R→S (clamped to both segments).
ClosestPoints closestPoints(eng::Vec2 p, eng::Vec2 q, eng::Vec2 r, eng::Vec2 s);
// Whether segment P→Q of one beam meets segment R→S of another.
std::optional<SegmentHit> testSegments(eng::Vec2 p, eng::Vec2 q, eng::Vec2 r, eng::Vec2 s, const Settings& settings);
// The earliest clash along beam a with beam b: the smallest segment of a, then the smallest
// position along it.
std::optional<BeamHit> earliestClash(const std::vector<eng::Vec2>& a, const std::vector<eng::Vec2>& b,
                                     const Settings& settings);

}  // namespace core::LaserClash
