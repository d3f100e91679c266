/*
 * Makes sprites from a texture rectangle: both forms of Create end in the longer one, which brings
 * the rectangle, scale and border into range before constructing. Without a texture it warns and
 * still returns a sprite, which isValid() reports as not drawable.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::render {

Sprite::Sprite(Key, TexturePtr texture, Rect rect, Vec2 pivot, float ppu, Border border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), ppu_(ppu), border_(border) {}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       Border border) {
    if (!texture) {
        Log::Warn("Sprite: created without a texture");
    } else {
        float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        Rect clipped;
        clipped.x = std::clamp(rect.x, 0.f, tw);
        clipped.y = std::clamp(rect.y, 0.f, th);
        // The far edge is clamped, then the new near edge taken off: x -10 and width 30 become x 0
        // and width 20.
        clipped.width = std::clamp(rect.x + rect.width, 0.f, tw) - clipped.x;
        clipped.height = std::clamp(rect.y + rect.height, 0.f, th) - clipped.y;
        if (!(clipped == rect)) {
            Log::Warn("Sprite: rectangle (", rect.x, ", ", rect.y, ", ", rect.width, ", ", rect.height,
                      ") clipped to its ", texture->width(), "x", texture->height(), " texture");
        }
        rect = clipped;
    }
    // Written as a negation so that NaN is replaced too.
    if (!(pixelsPerUnit > 0.f)) {
        Log::Warn("Sprite: pixels per unit ", pixelsPerUnit, " replaced by 100");
        pixelsPerUnit = 100.f;
    }
    // Left and bottom are served first, right and top get what remains: in a width of 10, left 7
    // and right 5 become 7 and 3.
    border.left = std::clamp(border.left, 0.f, rect.width);
    border.right = std::clamp(border.right, 0.f, rect.width - border.left);
    border.bottom = std::clamp(border.bottom, 0.f, rect.height);
    border.top = std::clamp(border.top, 0.f, rect.height - border.bottom);
    return std::make_shared<Sprite>(Key{}, std::move(texture), rect, pivot, pixelsPerUnit, border);
}

std::shared_ptr<Sprite> Sprite::Create(TexturePtr texture, Vec2 pivot, float pixelsPerUnit) {
    Rect r{0.f, 0.f, texture ? static_cast<float>(texture->width()) : 0.f,
           texture ? static_cast<float>(texture->height()) : 0.f};
    return Create(std::move(texture), r, pivot, pixelsPerUnit);
}

Bounds Sprite::bounds() const {
    Vec2 s = size();
    Vec2 lo{-pivot_.x * s.x, -pivot_.y * s.y};
    return {lo, lo + s};
}

}  // namespace eng::render
