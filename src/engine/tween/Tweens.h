#pragma once
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Lifetime.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTween.h"

namespace eng {
class Transform;
class Component;
namespace render {
class SpriteRenderer;
class TextMesh;
class MeshRenderer;
}  // namespace render
}  // namespace eng

// Ready-made tweens for the current engine's tween module. Each starts at once (after its
// delay), returns the tween for chaining, and stops by itself when its target is destroyed.
namespace eng::tween {

// Any value through a getter and a setter, kept alive by `liveness`, killed through `target`.
// The UI and audio add their one-line tweens on this (anchored position, volume).
template <class T>
std::shared_ptr<ValueTween<T>> To(std::function<T()> get, std::function<void(const T&)> set, T end, float duration,
                                  LifeToken liveness = {}, const void* target = nullptr) {
    auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
    t->SetLink(std::move(liveness)).SetTarget(target);
    runner().add(t);
    return t;
}

// A float through a setter, from `start` to `end`.
std::shared_ptr<ValueTween<float>> Float(float start, float end, float duration, std::function<void(float)> set,
                                         LifeToken liveness = {}, const void* target = nullptr);

// Transform tweens (targets: the transform).
TweenPtr Move(Transform& t, Vec2 to, float duration);
TweenPtr LocalMove(Transform& t, Vec2 to, float duration);
TweenPtr Scale(Transform& t, Vec2 to, float duration);
TweenPtr Scale(Transform& t, float uniform, float duration);
// Rotations are not wrapped: from 0 to 720 turns twice.
TweenPtr Rotate(Transform& t, float degrees, float duration);
TweenPtr LocalRotate(Transform& t, float degrees, float duration);

// Colour and alpha of what is drawn (targets: the renderer).
TweenPtr ColorTo(render::SpriteRenderer& r, const eng::Color& to, float duration);
TweenPtr Fade(render::SpriteRenderer& r, float alpha, float duration);
TweenPtr ColorTo(render::TextMesh& r, const eng::Color& to, float duration);
TweenPtr Fade(render::TextMesh& r, float alpha, float duration);
TweenPtr ColorTo(render::MeshRenderer& r, const eng::Color& to, float duration);

// An empty sequence in the runner.
SequencePtr MakeSequence();
// Calls fn after `delay` seconds.
TweenPtr DelayedCall(float delay, std::function<void()> fn, bool unscaledTime = false);

int Kill(const void* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const void* target);

}  // namespace eng::tween
