/*
 * Breaks a string into lines and draws each as one textured quad. Layout and glyph size are worked
 * out in screen pixels, then divided by the on-screen scale to get back to the rectangle's local
 * units, where alignment is done. draw() calls layoutLines() afresh each time, and the textures
 * come from the cache by line, size and weight.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/TextCache.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiModule.h"

namespace eng::ui {

std::vector<std::string> Text::layoutLines(int pixelSize, float widthPixels) const {
    std::vector<std::string> lines;
    UiModule* ui = UiModule::of(engine());
    FontMetrics* fm = ui ? &ui->fontMetrics() : nullptr;
    bool bold = fontStyle == FontStyle::Bold;
    size_t start = 0;
    // The <= lets empty text give one empty line, and "a\n" give "a" and an empty line.
    while (start <= text.size()) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // Without font metrics nothing can be measured, so the paragraph stays whole.
        if (!wrap || widthPixels <= 0.f || !fm || fm->width(para, pixelSize, bold) <= widthPixels) {
            lines.push_back(para);
        } else {
            // Greedy: as many words as fit; a single word too wide stands on its own line.
            std::string line;
            size_t i = 0;
            while (i <= para.size()) {
                size_t sp = para.find(' ', i);
                std::string word = para.substr(i, sp == std::string::npos ? std::string::npos : sp - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                // If "one two" fits but "one two three" does not, "one two" is stored and "three"
                // starts the next line. The check for an empty line keeps a wide word from pushing
                // out a blank line before it.
                if (!line.empty() && fm->width(candidate, pixelSize, bold) > widthPixels) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                if (sp == std::string::npos) break;
                i = sp + 1;
            }
            // The last line is still pending when the words run out.
            lines.push_back(line);
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

void Text::draw(UiDrawContext& ctx) const {
    RectTransform* rt = rectTransform();
    render::TextCache* cache = ctx.text();
    if (!rt || !cache || text.empty()) return;
    Color c = drawColor(ctx.node().alpha);
    if (c.a <= 0.f) return;
    // Drawn at the pixel size it has on screen, one texture pixel per screen pixel.
    Vec2 scale = rt->lossyScale();
    // The scale is a divisor below, so a graphic flattened to nothing is skipped.
    if (std::fabs(scale.x) < 1e-6f || std::fabs(scale.y) < 1e-6f) return;
    // A font size of 32 at a scale of 1.5 asks for 48 pixels, before clamping.
    int px = FontMetrics::clampSize(static_cast<int>(std::lround(fontSize * std::fabs(scale.y))));
    bool bold = fontStyle == FontStyle::Bold;
    Rect r = rt->rect();
    std::vector<std::string> lines = layoutLines(px, r.width * std::fabs(scale.x));
    int linePx = cache->lineHeight(px, bold);
    if (linePx <= 0) return;
    float lineLocal = linePx * lineSpacing / std::fabs(scale.y);
    float total = lineLocal * static_cast<float>(lines.size());
    int a = static_cast<int>(alignment);
    // Relies on the order of the Alignment values: MiddleRight is 5, giving column 2 and row 1.
    int col = a % 3, row = a / 3;
    // Y points up, so lines are laid downwards from the top of the block.
    float top = row == 0 ? r.yMax() : (row == 1 ? r.center().y + total / 2.f : r.y + total);
    for (size_t i = 0; i < lines.size(); ++i) {
        float lineTop = top - lineLocal * static_cast<float>(i);
        // A blank line draws nothing but keeps its height, since lineTop comes from the index.
        if (lines[i].empty()) continue;
        render::TexturePtr tex = cache->get(lines[i], px, bold);
        if (!tex) continue;
        // Texture pixels become local units. With a line box of 40, a texture 30 high and lineTop
        // at 100, the quad runs from 65 to 95.
        float w = tex->width() / std::fabs(scale.x);
        float h = tex->height() / std::fabs(scale.y);
        float x = col == 0 ? r.x : (col == 1 ? r.center().x - w / 2.f : r.xMax() - w);
        // The line's texture is centred in its line box (spacing adds room around it).
        float y0 = lineTop - (lineLocal + h) / 2.f;
        Vec2 world[4] = {rt->TransformPoint({x, y0}), rt->TransformPoint({x, y0 + h}), rt->TransformPoint({x + w, y0 + h}),
                         rt->TransformPoint({x + w, y0})};
        Vec2 uv[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
        ctx.quad(world, uv, c, tex.get());
    }
}

}  // namespace eng::ui
