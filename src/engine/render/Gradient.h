#pragma once
#include <vector>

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
// Plain value type.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    static Gradient Solid(const Color& c);
    // From a at 0 to b at 1, alpha included.
    static Gradient TwoColor(const Color& a, const Color& b);

    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    GradientMode mode() const { return mode_; }
    void setMode(GradientMode m) { mode_ = m; }

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace eng::render
