/*
 * Gives drawable elements their hit test, their final colour and a timed tint. CrossFadeColor sets
 * up a fade, Update advances it, and drawColor multiplies the current tint into the base colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/object/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng::ui {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return GetComponentInParent<Canvas>(); }

bool Graphic::Raycast(Vec2 screen) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screen);
}

void Graphic::CrossFadeColor(Color target, float duration) {
    if (duration <= 0.f) {
        tint_ = tintFrom_ = tintTo_ = target;
        fadeDuration_ = 0.f;
        return;
    }
    // Starts from the tint shown now, so a fade that interrupts another does not jump.
    tintFrom_ = tint_;
    tintTo_ = target;
    fadeTime_ = 0.f;
    fadeDuration_ = duration;
}

Color Graphic::drawColor(float groupAlpha) const {
    Color c = color * tint_;
    c.a *= groupAlpha;
    return c;
}

void Graphic::draw(UiDrawContext&) const {}

void Graphic::Update() {
    if (fadeDuration_ <= 0.f) return;
    // Uses unscaled time, so 0.05 seconds into a 0.2 second fade t is 0.25, whatever the time
    // scale.
    fadeTime_ += Time::unscaledDeltaTime();
    float t = fadeTime_ / fadeDuration_;
    if (t >= 1.f) {
        tint_ = tintTo_;
        fadeDuration_ = 0.f;
    } else {
        tint_ = Color::Lerp(tintFrom_, tintTo_, t);
    }
}

}  // namespace eng::ui
