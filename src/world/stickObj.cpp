/*
 * Supplies two steps of the knockabout prop: a random opaque colour for the sprite, and the
 * animator parameter that a hard push sets and nothing here clears. Each is skipped when its
 * reference is empty.
 */
#include "world/stickObj.h"

#include "engine/object/Random.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace world {

void stickObj::pickLook() {
    eng::render::SpriteRenderer* r = sp.get();
    if (!r) return;
    const float red = eng::Random::Range(0.f, 1.f);
    const float green = eng::Random::Range(0.f, 1.f);
    const float blue = eng::Random::Range(0.f, 1.f);
    r->setColor(eng::Color(red, green, blue, 1.f));
}

void stickObj::onHardPush() {
    if (eng::render::Animator* a = animator.get()) a->SetBool(animationTriggerName, true);
}

}  // namespace world
