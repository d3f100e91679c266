/*
 * Colours the ape's sprites from the chosen set and finishes its bodies a moment after Start.
 * postSpawn relies on spreadScaleAndLayer for the layer that tells it the team.
 */
#include "characters/ape/brakkaLife.h"

#include "characters/common/CreatureSettings.h"
#include "characters/common/teamLayers.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

brakkaLife::brakkaLife() : creatureLife("brakkaLife", "the ape") {}

void brakkaLife::initColor(int slot, int step) {
    const core::ROBOT_COLOR* c = getRobotColor();
    auto paintOne = [](const eng::Ref<eng::render::SpriteRenderer>& s, const eng::Color& colour) {
        if (eng::render::SpriteRenderer* r = s.get()) r->setColor(colour);
    };
    if (c) {
        paintOne(visor, c->Visor);
        paintOne(eye, c->avantBras);
        paintOne(mouth, c->avantBras);
    }
    // Runs even without a colour set, so the fighter still gets its own drawing band.
    raiseSprites(slot * step);
    if (!c) return;
    paint(Tete, c->Tete);
    paint(cou, c->cou);
    paint(corps, c->corps);
    paint(ventre, c->ventre);
    paint(jambe, c->jambe);
    paint(pied, c->pied);
    paint(bras, c->bras);
    paint(main, c->main);
}

void brakkaLife::Start() {
    Invoke(CreatureSettings::call(CreatureSettings::CallPostSpawn), PostSpawnDelay, [this] { postSpawn(); });
}

void brakkaLife::postSpawn() {
    const int team = teamLayers::teamOfFighterLayer(spreadScaleAndLayer());
    // A negative team means the layer belongs to no team, and the push field keeps its mask.
    if (team < 0) return;
    // The other teams are added to the mask; layers already in it stay.
    if (eng::PointEffector2D* e = pe.get()) e->setColliderMask(e->colliderMask() | teamLayers::otherTeamsMask(team));
}

}  // namespace characters
