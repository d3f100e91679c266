/*
 * Turns an image into quads or triangles for the draw context. draw rejects what cannot be seen
 * and then picks the tiled, filled or simple path. These paths place their points with drawPoint
 * and take texture coordinates from the range spriteUv gives, so a sprite that is one region of a
 * larger texture shows only that region. With no sprite the range stays 0..1 and the texture
 * passed on is null.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/DrawMatrix.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiSettings.h"

namespace eng::ui {

namespace {
// Images are drawn with their transforms' turns about the vertical axis (a mirrored or spinning
// picture); hit tests keep the plain rectangle.
Vec2 drawPoint(const RectTransform& rt, Vec2 local) { return render::DrawMatrix(rt).apply(local); }

// Texture coordinates of a local point of r, the sprite spanning lo..hi over it.
Vec2 uvAt(const Rect& r, Vec2 p, Vec2 lo, Vec2 hi) {
    // The fraction of the way across r: with r.x = -50 and width 100, p.x = 0 gives 0.5, midway
    // between lo and hi. A zero size would divide by zero, so it counts as the start.
    float fx = r.width != 0.f ? (p.x - r.x) / r.width : 0.f;
    float fy = r.height != 0.f ? (p.y - r.y) / r.height : 0.f;
    return {lo.x + (hi.x - lo.x) * fx, lo.y + (hi.y - lo.y) * fy};
}

// Draws part, while the sprite spans whole: a smaller part uncovers a piece of the sprite instead
// of squeezing all of it in.
void drawLocalRect(UiDrawContext& ctx, const RectTransform& rt, const Rect& part, const Rect& whole, Vec2 lo, Vec2 hi,
                   Color c, const render::Texture* tex) {
    Vec2 pts[4] = {{part.x, part.y}, {part.x, part.yMax()}, {part.xMax(), part.yMax()}, {part.xMax(), part.y}};
    Vec2 world[4], uv[4];
    for (int i = 0; i < 4; ++i) {
        world[i] = drawPoint(rt, pts[i]);
        uv[i] = uvAt(whole, pts[i], lo, hi);
    }
    ctx.quad(world, uv, c, tex);
}
}  // namespace

const render::Texture* Image::texture() const {
    // Null both for no sprite and for one no longer valid; draw tells the two apart.
    return sprite && sprite->isValid() ? sprite->texture().get() : nullptr;
}

void Image::spriteUv(Vec2& lo, Vec2& hi) const {
    lo = {0.f, 0.f};
    hi = {1.f, 1.f};
    const render::Texture* tex = texture();
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return;
    render::Rect sr = sprite->rect();
    float tw = static_cast<float>(tex->width()), th = static_cast<float>(tex->height());
    // A sprite 64 pixels wide at x = 128 in a texture 256 wide runs from 0.5 to 0.75.
    lo = {sr.x / tw, sr.y / th};
    hi = {(sr.x + sr.width) / tw, (sr.y + sr.height) / th};
}

void Image::draw(UiDrawContext& ctx) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect r = rt->rect();
    Color c = drawColor(ctx.node().alpha);
    // Also keeps the aspect division below away from a zero height.
    if (c.a <= 0.f || r.width <= 0.f || r.height <= 0.f) return;
    if (sprite && !sprite->isValid()) return;  // a destroyed picture draws nothing
    // drawTiled reads the sprite without a check, so a tiled image with no texture goes on to the
    // plain rectangle instead.
    if (type == Type::Tiled && texture()) {
        drawTiled(ctx, r, c);
        return;
    }
    if (type == Type::Filled) {
        drawFilled(ctx, r, c);
        return;
    }
    Rect part = r;
    if (preserveAspect && texture()) {
        render::Rect sr = sprite->rect();
        float aspect = sr.height > 0.f ? sr.width / sr.height : 1.f;
        // The rectangle is wider than the sprite's shape: fit the height and centre the width. A
        // square sprite in 200 x 100 has 2 > 1 and is drawn 100 wide, 50 in from each side.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            part = {r.center().x - w / 2.f, r.y, w, r.height};
        } else {
            float h = r.width / aspect;
            part = {r.x, r.center().y - h / 2.f, r.width, h};
        }
    }
    Vec2 lo, hi;
    spriteUv(lo, hi);
    drawLocalRect(ctx, *rt, part, part, lo, hi, c, texture());
}

void Image::drawTiled(UiDrawContext& ctx, const Rect& r, Color c) const {
    RectTransform* rt = rectTransform();
    render::Rect sr = sprite->rect();
    // Local units per sprite pixel: at 50 pixels per unit and multiplier 1, k is 2 and a 32 pixel
    // sprite makes tiles of 64. The lower bound keeps a zero multiplier from dividing by zero.
    float k = (100.f / sprite->pixelsPerUnit()) / std::max(pixelsPerUnitMultiplier, 1e-4f);
    Vec2 tile{sr.width * k, sr.height * k};
    Vec2 lo, hi;
    spriteUv(lo, hi);
    // An empty tile would divide by zero here and never advance the loops below.
    if (tile.x <= 0.f || tile.y <= 0.f) return;
    float nx = std::ceil(r.width / tile.x), ny = std::ceil(r.height / tile.y);
    // Counted in floats, so a huge count cannot overflow an integer before it is compared.
    if (nx * ny > static_cast<float>(UiSettings::kMaxTiles)) {
        Log::Warn("UI image '", gameObject().name(), "': too many tiles; drawn stretched");
        drawLocalRect(ctx, *rt, r, r, lo, hi, c, texture());
        return;
    }
    // The small margin stops rounding in the repeated additions from adding a sliver of a tile at
    // the far edge.
    for (float y = r.y; y < r.yMax() - 1e-4f; y += tile.y) {
        for (float x = r.x; x < r.xMax() - 1e-4f; x += tile.x) {
            // The last row and column are cut at the edge: 250 wide with tiles of 100 gives cells
            // of 100, 100 and 50, the last showing half the sprite's width.
            Rect cell{x, y, std::min(tile.x, r.xMax() - x), std::min(tile.y, r.yMax() - y)};
            // A cut tile shows the matching part of the sprite.
            Vec2 cellHi{lo.x + (hi.x - lo.x) * (cell.width / tile.x), lo.y + (hi.y - lo.y) * (cell.height / tile.y)};
            drawLocalRect(ctx, *rt, cell, cell, lo, cellHi, c, texture());
        }
    }
}

void Image::drawFilled(UiDrawContext& ctx, const Rect& r, Color c) const {
    float f = Mathf::Clamp01(fillAmount);
    if (f <= 0.f) return;
    RectTransform* rt = rectTransform();
    Vec2 lo, hi;
    spriteUv(lo, hi);
    if (fillMethod == FillMethod::Radial360) {
        drawRadial(ctx, r, c);
        return;
    }
    Rect part = r;
    if (fillMethod == FillMethod::Horizontal) {
        part.width = r.width * f;
        // Origin 1 keeps the far edge fixed; other values leave the part at the near edge.
        if (fillOrigin == 1) part.x = r.xMax() - part.width;
    } else {
        part.height = r.height * f;
        if (fillOrigin == 1) part.y = r.yMax() - part.height;
    }
    // Passing r as the whole keeps the picture still while the fill grows: at 0.25 from the left,
    // the sprite's left quarter shows at its normal size.
    drawLocalRect(ctx, *rt, part, r, lo, hi, c, texture());
}

// Builds a fan of triangles around the centre whose outer points lie on the rectangle's outline.
void Image::drawRadial(UiDrawContext& ctx, const Rect& r, Color c) const {
    RectTransform* rt = rectTransform();
    Vec2 lo, hi;
    spriteUv(lo, hi);
    float f = Mathf::Clamp01(fillAmount);
    // The wipe starts at the origin side (bottom, right, top, left) and turns by f of a circle.
    const float startDeg[4] = {-90.f, 0.f, 90.f, 180.f};
    float start = startDeg[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counter-clockwise, so a clockwise wipe is negative: a fill of 0.25 sweeps -90
    // degrees.
    float sweep = 360.f * f * (fillClockwise ? -1.f : 1.f);
    Vec2 centre = r.center();
    Vec2 half = r.size() * 0.5f;
    // Where a ray from the centre leaves the rectangle: the nearer of its crossings with the
    // vertical and the horizontal sides. A ray almost parallel to a pair of sides gets infinity
    // for that pair, so at 0 degrees with half = (50, 20) the result is 50 to the right.
    auto edgePoint = [&](float deg) {
        Vec2 d{std::cos(deg * Mathf::Deg2Rad), std::sin(deg * Mathf::Deg2Rad)};
        float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : Mathf::Infinity;
        float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : Mathf::Infinity;
        return centre + d * std::min(tx, ty);
    };
    // Angles along the sweep: its ends and every corner of the rectangle in between.
    std::vector<float> angles{0.f};
    for (Vec2 corner : {Vec2{half.x, half.y}, Vec2{-half.x, half.y}, Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}}) {
        float a = std::atan2(corner.y, corner.x) * Mathf::Rad2Deg;
        // How far the sweep turns before it meets this corner. Adding 720 keeps the fmod argument
        // positive: clockwise from -90, a corner at 45 degrees gives 585, which is 225.
        float rel = sweep < 0.f ? std::fmod(start - a + 720.f, 360.f) : std::fmod(a - start + 720.f, 360.f);
        if (rel > 0.f && rel < std::fabs(sweep)) angles.push_back(rel);
    }
    angles.push_back(std::fabs(sweep));
    // The corners were tested in a fixed order; neighbouring triangles need them in sweep order.
    std::sort(angles.begin(), angles.end());
    float dir = sweep < 0.f ? -1.f : 1.f;
    // Each pair of neighbouring angles makes one triangle. As corners are among the angles, no
    // outer edge cuts across one; a full circle has six angles and so five triangles.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vec2 a = edgePoint(start + dir * angles[i]);
        Vec2 b = edgePoint(start + dir * angles[i + 1]);
        Vec2 pts[3] = {centre, a, b};
        Vec2 world[3], uv[3];
        for (int k = 0; k < 3; ++k) {
            world[k] = drawPoint(*rt, pts[k]);
            uv[k] = uvAt(r, pts[k], lo, hi);
        }
        ctx.polygon(world, uv, 3, c, texture());
    }
}

}  // namespace eng::ui
