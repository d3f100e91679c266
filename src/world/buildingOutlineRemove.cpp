/*
 * Switches off one sprite renderer on request, and does nothing when none is set.
 */
#include "world/buildingOutlineRemove.h"

#include "engine/render/SpriteRenderer.h"

namespace world {

void buildingOutlineRemove::removeSp() {
    if (eng::render::SpriteRenderer* r = sp.get()) r->setEnabled(false);
}

}  // namespace world
