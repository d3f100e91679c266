#pragma once
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace eng::render {

// A strip through a list of points, in world space or in its object's space. Its width is
// `widthCurve` over the length (0 at the first point, 1 at the last) times `widthMultiplier`,
// in world units; its colour is `colorGradient` over the length. The material's texture, if
// any, is stretched along the whole line.
class LineRenderer : public Renderer {
public:
    const std::vector<Vec2>& positions() const { return positions_; }
    int positionCount() const { return static_cast<int>(positions_.size()); }
    void setPositionCount(int n) { positions_.resize(n < 0 ? 0 : static_cast<size_t>(n)); }
    // Room for n points made now, so a line first drawn in a busy moment allocates nothing then.
    void reservePositions(int n) { positions_.reserve(n < 0 ? 0 : static_cast<size_t>(n)); }
    void SetPosition(int index, Vec2 p);
    Vec2 GetPosition(int index) const;
    void SetPositions(std::vector<Vec2> points) { positions_ = std::move(points); }

    bool useWorldSpace() const { return useWorldSpace_; }
    void setUseWorldSpace(bool on) { useWorldSpace_ = on; }
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }

    const AnimationCurve& widthCurve() const { return widthCurve_; }
    void setWidthCurve(AnimationCurve c) { widthCurve_ = std::move(c); }
    float widthMultiplier() const { return widthMultiplier_; }
    void setWidthMultiplier(float w) { widthMultiplier_ = w; }
    // A straight width ramp from the first point to the last (multiplier 1).
    void setWidth(float start, float end);
    float startWidth() const { return widthCurve_.Evaluate(0.f) * widthMultiplier_; }
    float endWidth() const { return widthCurve_.Evaluate(1.f) * widthMultiplier_; }

    const Gradient& colorGradient() const { return gradient_; }
    void setColorGradient(Gradient g) { gradient_ = std::move(g); }
    void setColors(const Color& start, const Color& end) { gradient_ = Gradient::TwoColor(start, end); }

    void draw(DrawContext& ctx) override;

private:
    std::vector<Vec2> positions_;
    std::vector<Vec2> scratch_;
    bool useWorldSpace_ = true;
    bool loop_ = false;
    AnimationCurve widthCurve_ = AnimationCurve::Constant(0.f, 1.f, 1.f);
    float widthMultiplier_ = 0.1f;
    Gradient gradient_;
};

}  // namespace eng::render
