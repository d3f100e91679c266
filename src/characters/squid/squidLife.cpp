/*
 * Lifts the squid's sprites into their drawing band and tints them when a colour set exists.
 */
#include "characters/squid/squidLife.h"

#include "engine/render/SpriteRenderer.h"

namespace characters {

squidLife::squidLife() : creatureLife("squidLife", "the squid") {}

void squidLife::initColor(int slot, int step) {
    // Added to each sprite's own order: slot 2 at step 100 lifts them by 200 and keeps their
    // layering.
    const int raise = slot * step;
    for (auto& s : allSp)
        if (eng::render::SpriteRenderer* r = s.get()) r->setSortingOrder(r->sortingOrder() + raise);
    const core::ROBOT_COLOR* c = getRobotColor();
    if (!c) return;
    for (size_t i = 1; i < allSp.size(); ++i)
        if (eng::render::SpriteRenderer* r = allSp[i].get()) r->setColor(c->Tete);
}

}  // namespace characters
