#pragma once
#include <initializer_list>
#include <span>

#include "engine/core/InlineVector.h"

namespace eng::render {

// One key of a curve; tangents are slopes (value per unit of time). A key made from a time
// and a value alone has flat tangents.
struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;
    float outTangent = 0.f;
    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.f, float out = 0.f) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// A curve of cubic Hermite segments between keys, held at the end values outside its keys.
// An infinite tangent makes the segment a step. Plain value type; a curve of up to kInlineKeys
// keys is held inside it, so making or copying one allocates nothing.
class AnimationCurve {
public:
    static constexpr size_t kInlineKeys = 6;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::span<const Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // Inserts a key in time order and returns its index; a key at an existing time is refused (-1).
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    void RemoveKey(int index);
    // Sets every tangent to the slope of the straight lines between neighbouring keys.
    void SetLinearTangents();
    // Sets every inner key's tangents to the slope through its two neighbours (ends stay flat).
    void SmoothTangents();

    std::span<const Keyframe> keys() const { return keys_.span(); }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    void sortKeys();
    InlineVector<Keyframe, kInlineKeys> keys_;
};

}  // namespace eng::render
