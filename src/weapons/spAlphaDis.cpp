/*
 * Each fixed step shows the curve at the current `t` and only then advances it, so the start value
 * gets a step of its own; start and disable both rewind to it.
 */
#include "weapons/spAlphaDis.h"

#include "engine/render/SpriteRenderer.h"

namespace weapons {

void spAlphaDis::setAlpha(float a) {
    if (eng::render::SpriteRenderer* s = sp.get()) {
        eng::Color c = s->color();
        c.a = a;
        s->setColor(c);
    }
}

void spAlphaDis::reset() {
    t = 0.f;
    setAlpha(shapeEx.Evaluate(0.f));
}

void spAlphaDis::FixedUpdate() {
    const float a = shapeEx.Evaluate(t);
    t += speed;
    setAlpha(a);
}

}  // namespace weapons
