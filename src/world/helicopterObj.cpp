/*
 * Fills in the helicopter's share of the common prop behaviour: a random sprite, smoke when a push
 * ends its flight, and the lean and lift of an advancing step.
 */
#include "world/helicopterObj.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace world {

void helicopterObj::pickLook() {
    eng::render::SpriteRenderer* r = sp.get();
    if (!r || apparence.empty()) return;
    r->setSprite(apparence[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(apparence.size())))]);
}

void helicopterObj::beforePush() {
    if (state != PropState::advancing) return;
    if (eng::GameObject* smoke = sfxFume.get()) smoke->SetActive(true);
}

void helicopterObj::advancingStep() {
    // The z of the rotation quaternion about the view axis.
    const float z = std::sin(transform().rotation() * eng::Mathf::Deg2Rad * 0.5f);
    // z is the sine of half the angle, so a LeanLimit of 0.1 stops the lean near 11.5 degrees,
    // about 29 steps from level.
    if (vel.x > 0.f) {
        if (z > -LeanLimit) transform().Rotate(-LeanStep);
    } else if (z < LeanLimit) {
        transform().Rotate(LeanStep);
    }
    if (vel.y < SinkSpeed) vel.y += eng::Random::Range(HoverMin, HoverMax);
}

}  // namespace world
