#pragma once
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"

namespace eng::tween {

// Unclamped blends, so overshooting eases (back, elastic) overshoot the value too.
inline float Interpolate(float a, float b, float k) { return a + (b - a) * k; }
inline Vec2 Interpolate(Vec2 a, Vec2 b, float k) { return a + (b - a) * k; }
inline Color Interpolate(const Color& a, const Color& b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}

// A tween of any value reached through a getter and a setter: the start is read when the
// delay is over (or fixed with From), the end is given.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter get, Setter set, T end, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {}

    // Starts from this value instead of the one read at start.
    ValueTween& From(T start) {
        start_ = start;
        fromSet_ = true;
        return *this;
    }
    const T& endValue() const { return end_; }

protected:
    void startup() override {
        if (!fromSet_ && get_) start_ = get_();
    }
    void apply(float local) override {
        if (set_) set_(Interpolate(start_, end_, easedFraction(local)));
    }

private:
    Getter get_;
    Setter set_;
    T start_{};
    T end_;
    bool fromSet_ = false;
};

}  // namespace eng::tween
