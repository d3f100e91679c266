/*
 * Builds, edits and samples keyframe curves. Both constructors sort the keys by time and AddKey
 * inserts in order, because Evaluate and AddKey find their place by binary search. Evaluate blends
 * the two keys around a time from their values and facing tangents, so the factories and the
 * tangent setters shape a curve only through the slopes they store.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace eng::render {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : keys_(keys) { sortKeys(); }
AnimationCurve::AnimationCurve(std::span<const Keyframe> keys) : keys_(keys) { sortKeys(); }

void AnimationCurve::sortKeys() {
    // By time, keys of equal time in the order given: an insertion sort, which needs no room of
    // its own (a curve has a handful of keys, most often already in order).
    for (size_t i = 1; i < keys_.size(); ++i) {
        const Keyframe k = keys_[i];
        size_t j = i;
        // The strict comparison stops at a key of equal time, which keeps equal keys in their
        // given order.
        for (; j > 0 && k.time < keys_[j - 1].time; --j) keys_[j] = keys_[j - 1];
        keys_[j] = k;
    }
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{timeStart, value}, {timeEnd, value}};
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    // With both facing tangents equal to the slope the cubic becomes a straight line: (0, 0) to
    // (2, 4) has slope 2 and reads 2 at time 1.
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve{{timeStart, valueStart, 0.f, slope}, {timeEnd, valueEnd, slope, 0.f}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve{Keyframe{timeStart, valueStart}};
    // Flat tangents at both ends give the ease: from (0, 0) to (1, 10), time 0.25 reads 1.5625 and
    // time 0.5 reads 5.
    return AnimationCurve{{timeStart, valueStart}, {timeEnd, valueEnd}};
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // The end checks above leave a time strictly between the first and last key, so the key found
    // has one before it.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0.f) return k1.value;
    // A step holds the earlier value until the next key's time. It must return before the blend,
    // where an infinite tangent times a zero weight would give NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
    float s = (time - k0.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    float h10 = s3 - 2.f * s2 + s;
    float h01 = -2.f * s3 + 3.f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) return -1;
    // The index is the place in time order: adding time 1.5 to keys at 0, 1 and 2 returns 2, and
    // the key at 2 moves to index 3.
    return static_cast<int>(keys_.insert(static_cast<size_t>(it - keys_.begin()), key));
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keys_.erase(static_cast<size_t>(index));
}

void AnimationCurve::SetLinearTangents() {
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (i > 0) {
            float dt = keys_[i].time - keys_[i - 1].time;
            keys_[i].inTangent = dt > 0.f ? (keys_[i].value - keys_[i - 1].value) / dt : 0.f;
        }
        if (i + 1 < keys_.size()) {
            float dt = keys_[i + 1].time - keys_[i].time;
            keys_[i].outTangent = dt > 0.f ? (keys_[i + 1].value - keys_[i].value) / dt : 0.f;
        }
    }
}

void AnimationCurve::SmoothTangents() {
    // The end keys keep the tangents they had, and a curve of fewer than three keys is unchanged.
    // For (0, 0), (1, 3), (4, 8) the middle slope is 8 / 4 = 2.
    for (size_t i = 1; i + 1 < keys_.size(); ++i) {
        float dt = keys_[i + 1].time - keys_[i - 1].time;
        float slope = dt > 0.f ? (keys_[i + 1].value - keys_[i - 1].value) / dt : 0.f;
        keys_[i].inTangent = keys_[i].outTangent = slope;
    }
}

}  // namespace eng::render
