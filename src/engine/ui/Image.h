#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Rect.h"

namespace eng::ui {

// A coloured rectangle, or a sprite drawn in the rectangle: stretched (simple), repeated at its
// own size (tiled), or partly drawn (filled: horizontally, vertically or as a radial wipe).
class Image : public Graphic {
public:
    enum class Type { Simple, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    // Null: a plain rectangle of the colour.
    render::SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 from the left, 1 from the right; vertical: 0 from the bottom, 1 from the
    // top; radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Tiles are the sprite's size in pixels times 100 / its pixels per unit, divided by this.
    float pixelsPerUnitMultiplier = 1.f;

    void draw(UiDrawContext& ctx) const override;

private:
    void drawTiled(UiDrawContext& ctx, const Rect& r, Color c) const;
    void drawFilled(UiDrawContext& ctx, const Rect& r, Color c) const;
    void drawRadial(UiDrawContext& ctx, const Rect& r, Color c) const;
    // Texture coordinates of the sprite's corners (bottom-left, top-right).
    void spriteUv(Vec2& lo, Vec2& hi) const;
    const render::Texture* texture() const;
};

}  // namespace eng::ui
