#include "weapons/growthExplosion.h"

#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace weapons {

namespace {
// The fade leads the growth by this much, so the picture is clear just as it ends.
constexpr float FadeLead = 0.001f;
}  // namespace

void growthExplosion::reset() {
    t = 0.f;
    const float s = shapeEx.Evaluate(0.f) * maxSize;
    transform().setLocalScale({s, s});
}

void growthExplosion::FixedUpdate() {
    const float a = shapeEx.Evaluate(t);
    t += speed;
    transform().setLocalScale({a * maxSize, a * maxSize});
    if (hasSp)
        if (eng::render::SpriteRenderer* s = sp.get()) {
            eng::Color c = s->color();
            c.a = 1.f - (t + FadeLead);
            s->setColor(c);
        }
    if (t > 1.f) gameObject().SetActive(false);
}

}  // namespace weapons
