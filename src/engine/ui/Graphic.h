#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace eng::ui {

class Canvas;
class RectTransform;
class UiDrawContext;

// Something drawn on a canvas in its RectTransform: the base of images and text. The drawing
// order is the hierarchy order (a later sibling is drawn over an earlier one), and a graphic
// with raycastTarget set catches pointers for its object and the objects above it.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // The nearest canvas above (or on) this object.
    Canvas* canvas() const;
    // Whether a screen point hits this graphic (inside its rectangle by default).
    virtual bool Raycast(Vec2 screen) const;

    // The colour a selectable's transition multiplies in, fading over `duration` unscaled
    // seconds (0: at once).
    void CrossFadeColor(Color target, float duration);
    Color transitionTint() const { return tint_; }
    // The colour drawn: colour times transition tint times the canvas-group alpha given.
    Color drawColor(float groupAlpha) const;

    // Adds this graphic's triangles to a draw pass.
    virtual void draw(UiDrawContext& ctx) const;

    void Update() override;

private:
    Color tint_ = Color::white();
    Color tintFrom_ = Color::white();
    Color tintTo_ = Color::white();
    float fadeTime_ = 0.f;
    float fadeDuration_ = 0.f;
};

}  // namespace eng::ui
