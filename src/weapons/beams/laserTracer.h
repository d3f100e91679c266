#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsQueries.h"

namespace eng {
class GameObject;
namespace render {
class LineRenderer;
}
}  // namespace eng

namespace core {
struct laserData;
}

namespace weapons {

// The segment tracer every reflecting beam shares: one line cast per segment, pushes on what it
// hits, reflection off mirror surfaces into further segments, the cut at a clash the beam
// registry found, the drawn line and the tip at the beam's end. What differs between beams is in
// its rules; what a beam owner does around a segment (recoil, freezing its emitter) it does
// itself with what the trace reports.
class laserTracer {
public:
    // A clash on a segment halves the push of a plain hit there.
    static constexpr float ClashShare = 0.5f;
    // A mirror surface is shoved a little and its spin damped.
    static constexpr float MirrorPush = 0.02f;
    static constexpr float MirrorSpin = 0.99f;
    // A body carrying the beam-damage tag mirrors only beyond this distance.
    static constexpr float FlareMirrorDistance = 1.f;
    // A reflected segment starts this far along its direction from the reflection point.
    static constexpr float ReflectStart = 0.5f;
    static constexpr float SegmentLength = 100.f;

    // How a beam's segments behave.
    struct Rules {
        // The tip takes the beam-damage tag on every n-th blocked segment, the striking tag on
        // the others.
        int flareTagEvery = 5;
        // The beam-damage tag's distance is measured from the segment's origin to the hit point;
        // otherwise to the hit body's centre.
        bool flareDistanceToHit = true;
        // The tip also shows on a clashing segment that did not block.
        bool tipOnClash = true;
        // A line of N positions draws at most N - 1 segments; otherwise as many as positions.
        bool segmentsBelowPositions = true;
    };

    // The beam as one trace sees it (set by its owner before each trace).
    struct Beam {
        core::laserData* record = nullptr;
        eng::render::LineRenderer* line = nullptr;
        eng::GameObject* tip = nullptr;
        uint32_t layerLaser = 0;
        uint32_t layerLaserMirror = 0;
        // Push on mirror surfaces (before their share) and on plain hits.
        float pushforce = 0.f;
        float pushforceMax = 0.f;
        // Drawn at line position 0 instead of the first segment's origin, when set.
        bool hasFirstPosition = false;
        eng::Vec2 firstPosition{};
        // The owner's count of blocked segments (the tip's tag cycle).
        int* time = nullptr;
    };

    // What the last segment traced met.
    struct Segment {
        bool blocked = false;
        bool clash = false;
        bool frontal = false;
    };

    Rules rules;
    Segment last;

    // Traces segment `segIndex` of the beam from `origin` along `dir` over `length`, draws it,
    // and traces the reflected segment after it while the line has room. True when this segment
    // ended on a blocking hit (the tip shows on it).
    bool traceLaser(const Beam& beam, eng::Vec2 origin, eng::Vec2 dir, float length, int segIndex);

private:
    std::vector<eng::RaycastHit2D> hits_;  // the casts' buffer, kept between traces
};

}  // namespace weapons
