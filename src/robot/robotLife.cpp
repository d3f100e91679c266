/*
 * Paints the robot's sprites in its slot's colours, moves them to the slot's drawing orders and,
 * after spawning, adds the other teams to what its push effectors act on.
 */
#include "robot/robotLife.h"

#include "characters/common/teamLayers.h"
#include "engine/physics/AreaEffector2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/SpriteRenderer.h"
#include "robot/RobotController.h"

namespace robot {

namespace {

// An index past the list and an emptied reference both give the fallback.
int orderOf(const characters::creatureLife::SpriteList& list, size_t i, int fallback) {
    if (i < list.size())
        if (const eng::render::SpriteRenderer* r = list[i].get()) return r->sortingOrder();
    return fallback;
}

}  // namespace

robotLife::robotLife() : creatureLife("robotLife", "the robot") {}

void robotLife::initColor(int slot, int step) {
    const core::ROBOT_COLOR* c = getRobotColor();
    if (c)
        if (eng::render::SpriteRenderer* v = visor.get()) v->setColor(c->Visor);
    // This comes before the boots' orders are read below, so that the gauges get the raised
    // values.
    raiseSprites(slot * step);
    if (RobotController* cont = rc.get()) {
        const int a = orderOf(pied, 0, 0);
        // A missing second foot borrows the first one's order; with no feet both are 0.
        cont->increaseBootsSpLayer(a, orderOf(pied, 1, a));
    }
    // Without a colour set the raising above still counts; only the painting is skipped.
    if (!c) return;
    // The neck keeps its own colour.
    paint(Tete, c->Tete);
    paint(corps, c->corps);
    paint(ventre, c->ventre);
    paint(bassin, c->bassin);
    paint(jambe, c->jambe);
    paint(pied, c->pied);
    paint(avantBras, c->bras);
    paint(main, c->main);
}

void robotLife::ownPostSpawn() {
    const int layer = spreadScaleAndLayer();
    const int team = characters::teamLayers::teamOfFighterLayer(layer);
    if (team < 0) return;
    const uint32_t others = characters::teamLayers::otherTeamsMask(team);
    if (eng::PointEffector2D* e = pe.get()) e->setColliderMask(e->colliderMask() | others);
    for (auto& f : footPropulse)
        if (eng::AreaEffector2D* e = f.get()) e->setColliderMask(e->colliderMask() | others);
}

}  // namespace robot
