/*
 * Paints a polygon pixel by pixel into a new texture and wraps that in a sprite with a central
 * pivot. The points are first moved so that their box starts at (margin, margin); each pixel's
 * centre is then tested against the polygon and, when inside, measured to the nearest edge.
 */
#include "characters/parts/ShapeFactory.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/parts/EdgeSegment.h"
#include "characters/parts/PartSettings.h"

namespace characters::parts {

eng::render::SpritePtr ShapeFactory::CreateSpriteFromPolygon(const std::vector<eng::Vec2>& points, int margin,
                                                             eng::Color edgeColor, float pixelsPerUnit) {
    if (points.size() < 3) return nullptr;
    margin = std::max(margin, 0);
    eng::Vec2 lo = points.front(), hi = points.front();
    for (eng::Vec2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // A box 100.4 pixels wide with a margin of 6 gives 101 + 12 = 113. The cap shortens the image
    // without scaling the polygon, so what reaches past it on the right or at the top is not
    // painted.
    const int width = std::min(static_cast<int>(std::ceil(hi.x - lo.x)) + 2 * margin, PartSettings::MaxTextureSide);
    const int height = std::min(static_cast<int>(std::ceil(hi.y - lo.y)) + 2 * margin, PartSettings::MaxTextureSide);
    if (width < 1 || height < 1) return nullptr;

    std::vector<eng::Vec2> poly;
    std::vector<EdgeSegment> edges;
    const eng::Vec2 shift = lo - eng::Vec2{static_cast<float>(margin), static_cast<float>(margin)};
    for (eng::Vec2 p : points) poly.push_back(p - shift);
    for (size_t i = 0; i < poly.size(); ++i) edges.push_back(EdgeSegment::between(poly[i], poly[(i + 1) % poly.size()]));

    auto texture = eng::render::Texture::Create(width, height);
    std::vector<eng::Color32> pixels(static_cast<size_t>(width) * height, eng::Color32{0, 0, 0, 0});
    const eng::Color32 edge = eng::Color32::From(edgeColor), white{255, 255, 255, 255};
    const float m2 = static_cast<float>(margin) * margin;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const eng::Vec2 p{x + 0.5f, y + 0.5f};
            bool in = false;
            // Even-odd test: each edge crossed to the right of the pixel flips the answer, so
            // concave outlines such as a star work. The first condition also rules out level
            // edges, which keeps the divisor from being zero.
            for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
                if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
                    p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
                    in = !in;
            if (!in) continue;
            float d2 = std::numeric_limits<float>::infinity();
            for (const EdgeSegment& e : edges) d2 = std::min(d2, e.distanceSqr(p));
            // Both sides are squared, which saves a root per edge. With a margin of 0 no distance
            // is below the limit, so there is no band.
            pixels[static_cast<size_t>(y) * width + x] = d2 < m2 ? edge : white;
        }
    texture->SetPixels(pixels);
    return eng::render::Sprite::Create(texture, {0.5f, 0.5f}, pixelsPerUnit);
}

}  // namespace characters::parts
