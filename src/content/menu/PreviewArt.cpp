/*
 * Paints the preview pieces pixel by pixel and hands them out as sprites. Each shape method gives
 * its painter and size to cached, which tries this object's sprite map first and then the shared
 * picture store, so a painter runs only when both miss. The painters use one small palette and put
 * y = 0 at the bottom, which is why the light end of the shading lies at the full height.
 */
#include "content/menu/PreviewArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "content/menu/MenuArt.h"
#include "engine/render/PaintedPictures.h"
#include "engine/render/ShapePainter.h"

namespace content {

namespace {

using eng::Color;
using eng::Vec2;
using eng::render::Paint;
using eng::render::Rect;
using eng::render::ShapePainter;
using eng::render::SpritePtr;

// Light on top, a touch darker below; the outline darker still. Tinting keeps the relation.
const Color kTop = Color::white();
const Color kBottom = Color::FromBytes(214, 218, 228);
const Color kEdge = Color::FromBytes(120, 126, 144);
const Color kDark = Color::FromBytes(24, 20, 36);
constexpr float kEdgeWidth = 3.f;

// One canvas unit becomes one pixel, rounded, with a floor of 4: 30.4 gives 30 and 1.2 gives 4.
int px(float units) { return std::max(4, static_cast<int>(std::lround(units))); }

Paint shade(int h) { return Paint::linear({0.f, float(h)}, {0.f, 0.f}, kTop, kBottom); }

using Picture = eng::render::PaintedPictures::Picture;

Picture finish(const ShapePainter& p) { return Picture{p.width(), p.height(), p.pixels()}; }

Picture paintBox(Vec2 size, float radius) {
    const int w = px(size.x), h = px(size.y);
    ShapePainter p(w, h);
    // Inset by half the edge width to leave room for the outline: a box 36 wide runs from 1.5 to
    // 34.5.
    const Rect r{kEdgeWidth * 0.5f, kEdgeWidth * 0.5f, w - kEdgeWidth, h - kEdgeWidth};
    // The radius stops at half the shorter side. For a 224 by 46 box with radius 23 the inset
    // height is 43, so 21.5 is used and the ends become half circles.
    const float rr = std::min(radius, std::min(r.width, r.height) * 0.5f);
    p.fillRoundedBox(r, rr, shade(h));
    p.strokeRoundedBox(r, rr, kEdgeWidth, kEdge);
    return finish(p);
}

// The outline is the ring left between two fills, so the dark one must come first: 170 by 56 gives
// radii 83.5 by 26.5, then 80.5 by 23.5 on top. The unnamed float is there only to match the
// signature cached takes.
Picture paintEllipse(Vec2 size, float) {
    const int w = px(size.x), h = px(size.y);
    ShapePainter p(w, h);
    const Vec2 c{w * 0.5f, h * 0.5f};
    const Vec2 radii{w * 0.5f - kEdgeWidth, h * 0.5f - kEdgeWidth};
    p.fillEllipse(c, radii + Vec2{kEdgeWidth * 0.5f, kEdgeWidth * 0.5f}, kEdge);
    p.fillEllipse(c, radii - Vec2{kEdgeWidth * 0.5f, kEdgeWidth * 0.5f}, shade(h));
    return finish(p);
}

Picture paintSpike(Vec2 size, float) {
    const int w = px(size.x), h = px(size.y);
    ShapePainter p(w, h);
    const std::vector<Vec2> tri{{1.5f, 1.5f}, {w * 0.5f, h - 1.5f}, {w - 1.5f, 1.5f}};
    p.fillPolygon(tri, shade(h));
    p.strokePolygon(tri, 2.f, kEdge);
    return finish(p);
}

// Only size.x counts, so the picture is square. At 100 pixels the pupil has radius 26 and sits 14
// right of the middle, with the highlight over its upper right.
Picture paintEye(Vec2 size, float) {
    const int d = px(size.x);
    ShapePainter p(d, d);
    const Vec2 c{d * 0.5f, d * 0.5f};
    p.fillCircle(c, d * 0.5f - 1.f, kTop);
    p.fillCircle(c + Vec2{d * 0.14f, 0.f}, d * 0.26f, kDark);
    p.fillCircle(c + Vec2{d * 0.22f, d * 0.1f}, d * 0.08f, kTop);
    return finish(p);
}

Picture paintWheel(Vec2 size, float) {
    const int d = px(size.x);
    ShapePainter p(d, d);
    const Vec2 c{d * 0.5f, d * 0.5f};
    p.fillCircle(c, d * 0.5f - 1.f, kEdge);
    p.fillCircle(c, d * 0.5f - 4.f, shade(d));
    p.strokeCircle(c, d * 0.3f, 2.f, kEdge);
    return finish(p);
}

Picture paintSnakeHead(Vec2 size, float) {
    const int w = px(size.x), h = px(size.y);
    ShapePainter p(w, h);
    // The tongue first, out of the mouth on the right.
    p.line({w * 0.78f, h * 0.32f}, {w - 2.f, h * 0.26f}, 3.f, Color::FromBytes(210, 50, 70));
    // The ellipse ends at 0.87 of the width, so it hides the tongue's root at 0.78 and leaves the
    // tip showing.
    p.fillEllipse({w * 0.45f, h * 0.5f}, {w * 0.42f, h * 0.42f}, kEdge);
    p.fillEllipse({w * 0.45f, h * 0.5f}, {w * 0.42f - kEdgeWidth, h * 0.42f - kEdgeWidth}, shade(h));
    p.line({w * 0.5f, h * 0.3f}, {w * 0.84f, h * 0.36f}, 2.f, kEdge);
    return finish(p);
}

Picture paintQuestion(Vec2 size, float) {
    const int d = px(size.x);
    ShapePainter p(d, d);
    // The mark is laid out for 256 pixels and scaled: at 190, s is about 0.74, making the hook's
    // stroke 16.3 thick and the dot 53.4 below the centre.
    const float s = d / 256.f;
    const Vec2 c{d * 0.5f, d * 0.5f};
    p.fillCircle(c, d * 0.5f - 2.f, kEdge);
    p.fillCircle(c, d * 0.5f - 2.f - 6.f * s, shade(d));
    p.strokePolygon(MenuArt::questionHook(c, s), 22.f * s, kDark, false);
    p.fillCircle({c.x, c.y - 72.f * s}, 13.f * s, kDark);
    return finish(p);
}

}  // namespace

// The key joins shape, rounded size and radius, as in "box 36x66 14.0". Sizes that print alike
// share the first one painted, so each painter needs a shape word of its own.
PreviewArt::SpritePtr PreviewArt::cached(const std::string& key, Picture (*paint)(Vec2, float), Vec2 size,
                                         float extra) {
    char full[96];
    std::snprintf(full, sizeof full, "%s %.0fx%.0f %.1f", key.c_str(), size.x, size.y, extra);
    auto it = sprites_.find(full);
    if (it != sprites_.end()) return it->second;
    // The pixels are painted once a process; the texture is this build's own.
    auto picture = eng::render::PaintedPictures::get(std::string("preview ") + full, [&] { return paint(size, extra); });
    SpritePtr s = eng::render::Sprite::Create(
        eng::render::Texture::FromPixels(picture->width, picture->height, picture->pixels), {0.5f, 0.5f}, 100.f);
    sprites_[full] = s;
    return s;
}

PreviewArt::SpritePtr PreviewArt::box(Vec2 size, float radius) { return cached("box", paintBox, size, radius); }
PreviewArt::SpritePtr PreviewArt::ellipse(Vec2 size) { return cached("ellipse", paintEllipse, size); }
PreviewArt::SpritePtr PreviewArt::spike(Vec2 size) { return cached("spike", paintSpike, size); }
PreviewArt::SpritePtr PreviewArt::eye(float d) { return cached("eye", paintEye, {d, d}); }
PreviewArt::SpritePtr PreviewArt::wheel(float d) { return cached("wheel", paintWheel, {d, d}); }
PreviewArt::SpritePtr PreviewArt::snakeHead(Vec2 size) { return cached("snakeHead", paintSnakeHead, size); }
PreviewArt::SpritePtr PreviewArt::question(float d) { return cached("question", paintQuestion, {d, d}); }

}  // namespace content
