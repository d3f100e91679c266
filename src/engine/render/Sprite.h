#pragma once
#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/Geometry.h"
#include "engine/render/Texture.h"

namespace eng::render {

// A rectangle of a texture shown in the world: `rect` in texture pixels (from the lower-left),
// a pivot as a fraction of the rectangle, and how many pixels make one world unit.
class Sprite {
    struct Key {};

public:
    // The rectangle is clipped to the texture; a non-positive pixels-per-unit becomes 100.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f, Border border = {});
    // A sprite over the whole texture.
    static std::shared_ptr<Sprite> Create(TexturePtr texture, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.f);

    Sprite(Key, TexturePtr texture, Rect rect, Vec2 pivot, float ppu, Border border);

    const TexturePtr& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vec2 pivot() const { return pivot_; }
    // The pivot in pixels from the rectangle's lower-left corner.
    Vec2 pivotPixels() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    float pixelsPerUnit() const { return ppu_; }
    Border border() const { return border_; }
    // Size in world units.
    Vec2 size() const { return {rect_.width / ppu_, rect_.height / ppu_}; }
    // The box the sprite covers in its object's local space (pivot at the origin).
    Bounds bounds() const;
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    void Destroy() { destroyed_ = true; }
    bool isDestroyed() const { return destroyed_; }
    // Can be drawn: neither it nor its texture has been destroyed.
    bool isValid() const { return !destroyed_ && texture_ && !texture_->isDestroyed(); }

private:
    TexturePtr texture_;
    Rect rect_;
    Vec2 pivot_;
    float ppu_;
    Border border_;
    std::string name_;
    bool destroyed_ = false;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng::render
