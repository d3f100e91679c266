#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace eng::render {

namespace {
Vec2 anchorFraction(TextAnchor a) {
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
    float k = characterSize_ / static_cast<float>(line);
    Vec2 size{tex->width() * k, tex->height() * k};
    Vec2 f = anchorFraction(anchor_);
    Vec2 lo{-f.x * size.x, -f.y * size.y};
    Affine2 m = ctx.worldToDevice * drawMatrix();
    Vec2 p[4] = {m.apply(lo), m.apply(lo + Vec2{size.x, 0.f}), m.apply(lo + size), m.apply(lo + Vec2{0.f, size.y})};
    float minX = p[0].x, maxX = minX, minY = p[0].y, maxY = minY;
    for (const Vec2& c : p) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    if (!ctx.deviceBoxVisible(minX, minY, maxX, maxY)) return;
    Color32 col = tint(color_);
    RenderVertex v[4] = {{p[0].x, p[0].y, col, 0.f, 0.f},
                         {p[1].x, p[1].y, col, 1.f, 0.f},
                         {p[2].x, p[2].y, col, 1.f, 1.f},
                         {p[3].x, p[3].y, col, 0.f, 1.f}};
    ctx.list.addQuad(sortKey(ctx), tex.get(), blendMode(), v);
}

}  // namespace eng::render
