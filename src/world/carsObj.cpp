/*
 * Gives the car a random picture from its list; without a renderer or any pictures nothing
 * changes.
 */
#include "world/carsObj.h"

#include "engine/object/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace world {

void carsObj::pickLook() {
    eng::render::SpriteRenderer* r = sp.get();
    if (!r || apparence.empty()) return;
    r->setSprite(apparence[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(apparence.size())))]);
}

}  // namespace world
