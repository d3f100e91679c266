/*
 * Evaluates a colour ramp whose colour and alpha keys are two independent tracks. SetKeys sorts
 * both by time, which the search in sample depends on, and Evaluate samples each track and joins
 * the results. The alpha inside a colour key is never read there, so Solid and TwoColor pass it
 * again as alpha keys.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace eng::render {

namespace {

// By time, keys of equal time in the order given (an insertion sort: a handful of keys, most
// often in order already, and no room of its own).
template <class K>
void sortByTime(K& keys) {
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto k = keys[i];
        size_t j = i;
        // The strict comparison stops at a key of equal time, which keeps the given order. The
        // copy in k is needed because the shift overwrites its slot.
        for (; j > 0 && k.time < keys[j - 1].time; --j) keys[j] = keys[j - 1];
        keys[j] = k;
    }
}

// Times outside the keys take the nearest end key. With two keys at 0.5, t = 0.5 gives the first
// and anything just above starts from the second, which makes a hard step.
template <class K, class V, class Get>
V sample(const K& keys, float t, GradientMode mode, V fallback, Get get) {
    if (keys.empty()) return fallback;
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            if (mode == GradientMode::Fixed) return get(keys[i]);
            float span = keys[i].time - keys[i - 1].time;
            // With keys at 0.2 and 0.6, t = 0.3 gives f = 0.25, a quarter of the way to the later
            // key.
            float f = span > 0.f ? (t - keys[i - 1].time) / span : 1.f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * f;
        }
    }
    // A NaN time fails every comparison above and ends here.
    return get(keys.back());
}

struct Rgb {
    float r, g, b;
    Rgb operator+(const Rgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    Rgb operator-(const Rgb& o) const { return {r - o.r, g - o.g, b - o.b}; }
    Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
};

}  // namespace

Gradient::Gradient(std::initializer_list<GradientColorKey> colorKeys, std::initializer_list<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : mode_(mode) {
    SetKeys(std::span<const GradientColorKey>(colorKeys.begin(), colorKeys.size()),
            std::span<const GradientAlphaKey>(alphaKeys.begin(), alphaKeys.size()));
}

Gradient::Gradient(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode_(mode) {
    SetKeys(colorKeys, alphaKeys);
}

Gradient Gradient::Solid(const Color& c) { return Gradient({{c, 0.f}, {c, 1.f}}, {{c.a, 0.f}, {c.a, 1.f}}); }

Gradient Gradient::TwoColor(const Color& a, const Color& b) {
    return Gradient({{a, 0.f}, {b, 1.f}}, {{a.a, 0.f}, {b.a, 1.f}});
}

void Gradient::SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys) {
    colorKeys_.assign(colorKeys);
    alphaKeys_.assign(alphaKeys);
    sortByTime(colorKeys_);
    sortByTime(alphaKeys_);
}

Color Gradient::Evaluate(float time) const {
    Rgb rgb = sample(colorKeys_, time, mode_, Rgb{1.f, 1.f, 1.f},
                     [](const GradientColorKey& k) { return Rgb{k.color.r, k.color.g, k.color.b}; });
    float a = sample(alphaKeys_, time, mode_, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, a};
}

}  // namespace eng::render
