#pragma once
#include <optional>

#include "engine/math/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace eng::render {

// Simple draws the sprite at its own size; Sliced stretches it to `size` keeping its borders;
// Tiled repeats its middle to fill `size` (borders kept as in Sliced).
enum class SpriteDrawMode { Simple, Sliced, Tiled };

// Draws a sprite with its object's full transform, tinted by `color` (alpha included), mirrored
// by flipX / flipY about the pivot.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : sprite_(std::move(sprite)) {}

    const SpritePtr& sprite() const { return sprite_; }
    void setSprite(SpritePtr s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void setColor(const Color& c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    void setDrawMode(SpriteDrawMode m) { drawMode_ = m; }
    // The drawn size in Sliced and Tiled modes (world units before the transform); the
    // sprite's own size until set.
    Vec2 size() const;
    void setSize(Vec2 s) { size_ = s; }

    // The world box around what is drawn (empty at the object's position without a sprite).
    Bounds bounds() const;

    void draw(DrawContext& ctx) override;
    std::optional<Bounds> worldBounds() const override { return bounds(); }

private:
    // The drawn rectangle in local units, pivot at the origin.
    Rect localRect() const;

    SpritePtr sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    std::optional<Vec2> size_;
};

}  // namespace eng::render
