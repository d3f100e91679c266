/*
 * Draws a label as one quad showing the cached picture of its text. Pixels are scaled so that one
 * line is characterSize high, and the anchor picks the point of the quad that sits at the origin.
 * localSize and draw do the same sums separately and must stay in step.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace eng::render {

namespace {
Vec2 anchorFraction(TextAnchor a) {
    // Relies on the enum's order, three to a row from the top: UpperRight is 2 and gives (1, 1),
    // LowerLeft is 6 and gives (0, 0).
    int i = static_cast<int>(a);
    float fx = (i % 3) * 0.5f;
    float fy = 1.f - (i / 3) * 0.5f;
    return {fx, fy};
}
}  // namespace

Vec2 TextMesh::localSize() {
    RenderSystem* rs = engine().module<RenderSystem>();
    if (!rs || text_.empty()) return {};
    TexturePtr tex = rs->textCache().get(text_, fontSize_, bold_);
    int line = rs->textCache().lineHeight(fontSize_, bold_);
    if (!tex || line <= 0) return {};
    float k = characterSize_ / static_cast<float>(line);
    return {tex->width() * k, tex->height() * k};
}

void TextMesh::draw(DrawContext& ctx) {
    if (text_.empty() || color_.a <= 0.f) return;
    RenderSystem* rs = engine().module<RenderSystem>();
    if (!rs) return;
    TexturePtr tex = rs->textCache().get(text_, fontSize_, bold_);
    int line = rs->textCache().lineHeight(fontSize_, bold_);
    if (!tex || line <= 0) return;
    // With a line of 80 pixels and characterSize 1, k is 0.0125 and a texture 200 pixels wide
    // covers 2.5 units.
    float k = characterSize_ / static_cast<float>(line);
    Vec2 size{tex->width() * k, tex->height() * k};
    Vec2 f = anchorFraction(anchor_);
    Vec2 lo{-f.x * size.x, -f.y * size.y};
    Affine2 m = ctx.worldToDevice * drawMatrix();
    Vec2 p[4] = {m.apply(lo), m.apply(lo + Vec2{size.x, 0.f}), m.apply(lo + size), m.apply(lo + Vec2{0.f, size.y})};
    if (!ctx.deviceQuadVisible(p)) return;
    ctx.list.addQuad(sortKey(ctx), tex.get(), blendMode(), p, tint(color_), 0.f, 0.f, 1.f, 1.f);
}

}  // namespace eng::render
