#pragma once
#include "engine/math/Color.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"

namespace eng::render {

// A particle property: a constant, a random value between two constants, a curve over the
// particle's life, or a random value between two curves. Curves are scaled by `multiplier`.
struct MinMaxCurve {
    enum class Mode { Constant, TwoConstants, Curve, TwoCurves };
    Mode mode = Mode::Constant;
    float constantMin = 0.f;
    float constantMax = 0.f;
    AnimationCurve curveMin;
    AnimationCurve curveMax;
    float multiplier = 1.f;

    MinMaxCurve() = default;
    MinMaxCurve(float c) : constantMin(c), constantMax(c) {}  // NOLINT: a number reads as a constant
    MinMaxCurve(float lo, float hi) : mode(Mode::TwoConstants), constantMin(lo), constantMax(hi) {}
    static MinMaxCurve Curve(float multiplier, AnimationCurve c) {
        MinMaxCurve m;
        m.mode = Mode::Curve;
        m.curveMax = std::move(c);
        m.multiplier = multiplier;
        return m;
    }
    static MinMaxCurve Curves(float multiplier, AnimationCurve lo, AnimationCurve hi) {
        MinMaxCurve m = Curve(multiplier, std::move(hi));
        m.mode = Mode::TwoCurves;
        m.curveMin = std::move(lo);
        return m;
    }

    // At life fraction t with a random fraction r (0..1) that picks between the two ends.
    float Evaluate(float t, float r) const {
        switch (mode) {
            case Mode::Constant: return constantMax;
            case Mode::TwoConstants: return constantMin + (constantMax - constantMin) * r;
            case Mode::Curve: return curveMax.Evaluate(t) * multiplier;
            case Mode::TwoCurves: {
                float a = curveMin.Evaluate(t), b = curveMax.Evaluate(t);
                return (a + (b - a) * r) * multiplier;
            }
        }
        return constantMax;
    }
    // The value when read as one number (the largest constant).
    float constant() const { return constantMax; }
};

// A particle colour: one colour, a random mix of two, a gradient over life, or a random mix
// of two gradients.
struct MinMaxGradient {
    enum class Mode { Color, TwoColors, Gradient, TwoGradients };
    Mode mode = Mode::Color;
    eng::Color colorMin = eng::Color::white();
    eng::Color colorMax = eng::Color::white();
    render::Gradient gradientMin;
    render::Gradient gradientMax;

    MinMaxGradient() = default;
    MinMaxGradient(const eng::Color& c) : colorMin(c), colorMax(c) {}  // NOLINT: a colour reads as one colour
    MinMaxGradient(const eng::Color& a, const eng::Color& b) : mode(Mode::TwoColors), colorMin(a), colorMax(b) {}
    MinMaxGradient(render::Gradient g) : mode(Mode::Gradient), gradientMax(std::move(g)) {}  // NOLINT

    eng::Color Evaluate(float t, float r) const {
        switch (mode) {
            case Mode::Color: return colorMax;
            case Mode::TwoColors: return eng::Color::Lerp(colorMin, colorMax, r);
            case Mode::Gradient: return gradientMax.Evaluate(t);
            case Mode::TwoGradients: return eng::Color::Lerp(gradientMin.Evaluate(t), gradientMax.Evaluate(t), r);
        }
        return colorMax;
    }
};

}  // namespace eng::render
