/*
 * Builds the ready-made tweens and puts them in the current engine's runner. The transform and
 * renderer tweens go through make and To, which pair a getter and a setter with a liveness token
 * and a target address. Their lambdas hold raw pointers, so they depend on the runner checking
 * that token before it advances them. Float, MakeSequence and DelayedCall create their tween
 * objects directly, and the last functions forward to the runner.
 */
#include "engine/tween/Tweens.h"

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace eng::tween {

namespace {

// A tween that only waits.
class Wait final : public Tween {
public:
    // The wait is the tween's duration, so the base class's clock does all the work and completion
    // marks its end.
    explicit Wait(float d) : Tween(d) {}

protected:
    void apply(float) override {}
};

template <class T, class G, class S>
TweenPtr make(G get, S set, T end, float duration, const LifeToken& life, const void* target) {
    return To<T>(std::function<T()>(std::move(get)), std::function<void(const T&)>(std::move(set)), end, duration, life, target);
}

// Transform tweens live as long as the game object, while the renderer tweens below use the
// renderer's own token.
const LifeToken& lifeOf(const Transform& t) { return t.gameObject().lifetimeToken(); }

}  // namespace

std::shared_ptr<ValueTween<float>> Float(float start, float end, float duration, std::function<void(float)> set,
                                         LifeToken liveness, const void* target) {
    // The getter can be null because From fixes the start value, and startup then reads nothing.
    // The wrapper adapts the by-value setter and tolerates an empty one.
    auto t = std::make_shared<ValueTween<float>>(nullptr, [set = std::move(set)](const float& v) { if (set) set(v); },
                                                 end, duration);
    t->From(start);
    t->SetLink(std::move(liveness)).SetTarget(target);
    runner().add(t);
    return t;
}

TweenPtr Move(Transform& t, Vec2 to, float duration) {
    Transform* p = &t;
    // The start is read when the delay ends, not here: if x is 0 now but 5 by then, a move to 10
    // runs from 5. The target is the transform's address, so Kill must be given the transform, not
    // its game object.
    return make<Vec2>([p] { return p->position(); }, [p](const Vec2& v) { p->setPosition(v); }, to, duration,
                      lifeOf(t), p);
}

TweenPtr LocalMove(Transform& t, Vec2 to, float duration) {
    Transform* p = &t;
    return make<Vec2>([p] { return p->localPosition(); }, [p](const Vec2& v) { p->setLocalPosition(v); }, to,
                      duration, lifeOf(t), p);
}

TweenPtr Scale(Transform& t, Vec2 to, float duration) {
    Transform* p = &t;
    return make<Vec2>([p] { return p->localScale(); }, [p](const Vec2& v) { p->setLocalScale(v); }, to, duration,
                      lifeOf(t), p);
}

// Both axes end at the same value but start from their own: (2, 1) scaled to 1 is at (1.5, 1) when
// the eased fraction is 0.5.
TweenPtr Scale(Transform& t, float uniform, float duration) { return Scale(t, Vec2{uniform, uniform}, duration); }

TweenPtr Rotate(Transform& t, float degrees, float duration) {
    Transform* p = &t;
    // Angles blend as plain numbers, with no shortest path: if rotation() reads 350, a target of
    // 10 turns back through 340 degrees.
    return make<float>([p] { return p->rotation(); }, [p](const float& v) { p->setRotation(v); }, degrees, duration,
                       lifeOf(t), p);
}

TweenPtr LocalRotate(Transform& t, float degrees, float duration) {
    Transform* p = &t;
    return make<float>([p] { return p->localRotation(); }, [p](const float& v) { p->setLocalRotation(v); }, degrees,
                       duration, lifeOf(t), p);
}

TweenPtr ColorTo(render::SpriteRenderer& r, const eng::Color& to, float duration) {
    auto* p = &r;
    // Alpha is blended along with the other channels, so a Fade running on the same renderer
    // competes with this tween, and the one advanced later in the frame wins.
    return make<eng::Color>([p] { return p->color(); }, [p](const eng::Color& c) { p->setColor(c); }, to, duration,
                            r.lifetimeToken(), p);
}

TweenPtr Fade(render::SpriteRenderer& r, float alpha, float duration) {
    auto* p = &r;
    // The colour is read again at each step, so changes made to it elsewhere during the fade are
    // kept.
    return make<float>([p] { return p->color().a; }, [p](const float& a) { p->setColor(p->color().withAlpha(a)); },
                       alpha, duration, r.lifetimeToken(), p);
}

TweenPtr ColorTo(render::TextMesh& r, const eng::Color& to, float duration) {
    auto* p = &r;
    return make<eng::Color>([p] { return p->color(); }, [p](const eng::Color& c) { p->setColor(c); }, to, duration,
                            r.lifetimeToken(), p);
}

TweenPtr Fade(render::TextMesh& r, float alpha, float duration) {
    auto* p = &r;
    return make<float>([p] { return p->color().a; }, [p](const float& a) { p->setColor(p->color().withAlpha(a)); },
                       alpha, duration, r.lifetimeToken(), p);
}

TweenPtr ColorTo(render::MeshRenderer& r, const eng::Color& to, float duration) {
    auto* p = &r;
    return make<eng::Color>([p] { return p->color(); }, [p](const eng::Color& c) { p->setColor(c); }, to, duration,
                            r.lifetimeToken(), p);
}

SequencePtr MakeSequence() {
    auto s = std::make_shared<Sequence>();
    // An empty sequence has duration 0 and, with default settings, would complete on its first
    // advance, so fill it before the runner's next update.
    runner().add(s);
    return s;
}

TweenPtr DelayedCall(float delay, std::function<void()> fn, bool unscaledTime) {
    auto t = std::make_shared<Wait>(delay);
    // fn takes the single OnComplete slot: calling OnComplete on the returned tween replaces it.
    // Killing with complete runs fn early, while a plain kill drops it. No link or target is set,
    // so a caller whose fn captures an object should add SetLink.
    t->SetUpdate(unscaledTime).OnComplete(std::move(fn));
    return runner().add(t);
}

// Like the two calls below, this goes through runner(), which installs the module if it is not
// there yet.
int Kill(const void* target, bool complete) { return runner().kill(target, complete); }
int KillAll(bool complete) { return runner().killAll(complete); }
bool IsTweening(const void* target) { return runner().isTweening(target); }

}  // namespace eng::tween
