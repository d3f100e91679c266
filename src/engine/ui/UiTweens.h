#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/tween/Tween.h"

namespace eng::ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace eng::ui

// Ready-made tweens of the UI toolkit, in the tween module of the current engine. Each stops by
// itself when its object is destroyed; the target for Kill is the RectTransform, the graphic or
// the group.
namespace eng::tween {

TweenPtr AnchorPos(ui::RectTransform& rt, Vec2 to, float duration);
TweenPtr SizeDelta(ui::RectTransform& rt, Vec2 to, float duration);
TweenPtr ColorTo(ui::Graphic& g, const Color& to, float duration);
TweenPtr Fade(ui::Graphic& g, float alpha, float duration);
TweenPtr Fade(ui::CanvasGroup& group, float alpha, float duration);

}  // namespace eng::tween
