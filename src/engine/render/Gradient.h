#pragma once
#include <initializer_list>
#include <span>

#include "engine/core/InlineVector.h"
#include "engine/math/Color.h"

namespace eng::render {

struct GradientColorKey {
    Color color{};
    float time = 0.f;
};

struct GradientAlphaKey {
    float alpha = 1.f;
    float time = 0.f;
};

// Blend interpolates between keys; Fixed takes the first key at or after the time.
enum class GradientMode { Blend, Fixed };

// A colour ramp over 0..1 with separate colour and alpha keys. Without keys it is opaque white.
// Plain value type; up to kInlineKeys keys of each kind are held inside it, so making or copying
// one allocates nothing.
class Gradient {
public:
    static constexpr size_t kInlineKeys = 8;

    Gradient() = default;
    Gradient(std::initializer_list<GradientColorKey> colorKeys, std::initializer_list<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);
    Gradient(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    static Gradient Solid(const Color& c);
    // From a at 0 to b at 1, alpha included.
    static Gradient TwoColor(const Color& a, const Color& b);

    void SetKeys(std::span<const GradientColorKey> colorKeys, std::span<const GradientAlphaKey> alphaKeys);
    Color Evaluate(float time) const;

    std::span<const GradientColorKey> colorKeys() const { return colorKeys_.span(); }
    std::span<const GradientAlphaKey> alphaKeys() const { return alphaKeys_.span(); }
    GradientMode mode() const { return mode_; }
    void setMode(GradientMode m) { mode_ = m; }

private:
    InlineVector<GradientColorKey, kInlineKeys> colorKeys_;
    InlineVector<GradientAlphaKey, kInlineKeys> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace eng::render
