#pragma once
#include <functional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace eng::render {

// What a shape is filled with: one colour, a linear ramp between two points, or a radial ramp
// from a centre out to a radius. Positions are in the painter's pixel space.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    Kind kind = Kind::Solid;
    Color a = Color::white();
    Color b = Color::white();
    Vec2 p0{};
    Vec2 p1{};
    float radius = 1.f;

    static Paint solid(const Color& c) { return {Kind::Solid, c, c, {}, {}, 1.f}; }
    static Paint linear(Vec2 from, Vec2 to, const Color& start, const Color& end) {
        return {Kind::Linear, start, end, from, to, 1.f};
    }
    static Paint radial(Vec2 center, float radius, const Color& inner, const Color& outer) {
        return {Kind::Radial, inner, outer, center, {}, radius};
    }
    Paint(const Color& c) : a(c), b(c) {}  // NOLINT: a colour reads as a solid paint
    Paint() = default;
    Paint(Kind k, Color a_, Color b_, Vec2 p0_, Vec2 p1_, float r) : kind(k), a(a_), b(b_), p0(p0_), p1(p1_), radius(r) {}

    Color at(Vec2 p) const;
};

// Paints filled and outlined shapes into a pixel canvas, so sprites can be made in code. The
// canvas is `width` x `height` pixels with y up; pixel (x, y) covers [x, x+1] x [y, y+1] and is
// sampled at its centre. Edges are smoothed over one pixel unless antialiasing is turned off.
// Shapes are laid over what is there ("over" blending), or written as they are with Replace.
class ShapePainter {
public:
    enum class Blend { Over, Replace };

    ShapePainter(int width, int height, const Color& background = Color::clear());

    int width() const { return width_; }
    int height() const { return height_; }
    void setAntialias(bool on) { antialias_ = on; }
    void setBlend(Blend b) { blend_ = b; }

    void clear(const Color& c);
    void fillRect(const Rect& r, const Paint& paint);
    void fillCircle(Vec2 center, float radius, const Paint& paint);
    void strokeCircle(Vec2 center, float radius, float lineWidth, const Paint& paint);
    void fillEllipse(Vec2 center, Vec2 radii, const Paint& paint);
    void fillRoundedBox(const Rect& r, float cornerRadius, const Paint& paint);
    void strokeRoundedBox(const Rect& r, float cornerRadius, float lineWidth, const Paint& paint);
    // Even-odd fill, so any simple or self-crossing outline works.
    void fillPolygon(const std::vector<Vec2>& points, const Paint& paint);
    void strokePolygon(const std::vector<Vec2>& points, float lineWidth, const Paint& paint, bool closed = true);
    // A line with round ends.
    void line(Vec2 a, Vec2 b, float lineWidth, const Paint& paint);

    Color pixel(int x, int y) const;
    std::vector<Color32> pixels() const;
    TexturePtr toTexture(FilterMode filter = FilterMode::Bilinear) const;
    // A sprite over the whole canvas.
    SpritePtr toSprite(float pixelsPerUnit, Vec2 pivot = {0.5f, 0.5f}, FilterMode filter = FilterMode::Bilinear) const;
    // A sprite over a `width` x `height` canvas that `paint` paints the first time the picture's
    // pixels are needed (when it is first drawn), not now.
    static SpritePtr DeferredSprite(int width, int height, float pixelsPerUnit, std::function<void(ShapePainter&)> paint,
                                    Vec2 pivot = {0.5f, 0.5f}, FilterMode filter = FilterMode::Bilinear);

private:
    // Calls `distance` (signed, negative inside, in pixels) for every pixel of the box and
    // lays the paint with the coverage it gives.
    template <class Dist>
    void paintShape(Bounds box, const Paint& paint, Dist distance);
    // The same, calling `startRow` with each row's sample height before its samples.
    template <class Row, class Dist>
    void paintRows(Bounds box, const Paint& paint, Row startRow, Dist distance);
    void put(int x, int y, const Color& c, float coverage);

    int width_;
    int height_;
    std::vector<Color> canvas_;
    bool antialias_ = true;
    Blend blend_ = Blend::Over;
};

}  // namespace eng::render
