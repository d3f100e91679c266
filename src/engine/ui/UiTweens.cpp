/*
 * Animates UI values through getter and setter lambdas handed to the generic To. The lambdas hold
 * a raw pointer to the target, so each tween also gets the lifetime token of the object it writes
 * to, and the same pointer serves as its kill target.
 */
#include "engine/ui/UiTweens.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng::tween {

TweenPtr AnchorPos(ui::RectTransform& rt, Vec2 to, float duration) {
    ui::RectTransform* p = &rt;
    // The rectangle's token is taken from its game object; graphics and groups supply their own.
    return To<Vec2>([p] { return p->anchoredPosition(); }, [p](const Vec2& v) { p->setAnchoredPosition(v); }, to,
                    duration, rt.gameObject().lifetimeToken(), p);
}

TweenPtr SizeDelta(ui::RectTransform& rt, Vec2 to, float duration) {
    ui::RectTransform* p = &rt;
    return To<Vec2>([p] { return p->sizeDelta(); }, [p](const Vec2& v) { p->setSizeDelta(v); }, to, duration,
                    rt.gameObject().lifetimeToken(), p);
}

TweenPtr ColorTo(ui::Graphic& g, const Color& to, float duration) {
    ui::Graphic* p = &g;
    return To<Color>([p] { return p->color; }, [p](const Color& c) { p->color = c; }, to, duration, g.lifetimeToken(), p);
}

TweenPtr Fade(ui::Graphic& g, float alpha, float duration) {
    ui::Graphic* p = &g;
    // Writes the alpha channel alone, so a colour set while the fade runs keeps its red, green and
    // blue.
    return To<float>([p] { return p->color.a; }, [p](const float& a) { p->color.a = a; }, alpha, duration,
                     g.lifetimeToken(), p);
}

TweenPtr Fade(ui::CanvasGroup& group, float alpha, float duration) {
    ui::CanvasGroup* p = &group;
    return To<float>([p] { return p->alpha; }, [p](const float& a) { p->alpha = a; }, alpha, duration,
                     group.lifetimeToken(), p);
}

}  // namespace eng::tween
