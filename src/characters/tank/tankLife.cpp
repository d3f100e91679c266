/*
 * Paints the tank and stocks its shells. initColor takes the chosen colour set and the drawing
 * order, giving all pictures but the first a base colour before painting the special ones over it.
 * ownPostSpawn fills the shell pool that tankCont fires from, then uses the tank's layer to set
 * the shells' layer and narrow the controller's ground probe.
 */
#include "characters/tank/tankLife.h"

#include "characters/common/teamLayers.h"
#include "characters/tank/tankCont.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOT_COLOR.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "weapons/destroyOnHit.h"

namespace characters {

tankLife::tankLife() : creatureLife("tankLife", "the tank") {}

void tankLife::paintAt(int index, const eng::Color& colour) {
    // A template listing fewer pictures than the index constants expect loses only that paint,
    // with a warning.
    if (index < 0 || index >= static_cast<int>(allSp.size()) || !allSp[static_cast<size_t>(index)]) {
        eng::Log::Warn("tankLife: no picture ", index, " to paint (", allSp.size(), " listed); skipped");
        return;
    }
    allSp[static_cast<size_t>(index)]->setColor(colour);
}

void tankLife::initColor(int slot, int step) {
    const core::ROBOT_COLOR* c = getRobotColor();
    if (c)
        if (eng::render::SpriteRenderer* v = visor.get()) v->setColor(c->Visor);
    // Slot 2 with step 100 raises by 200. This comes before the colour check, so a tank without a
    // colour set is still drawn in its band.
    const int raise = slot * step;
    raiseSprites(raise);
    if (eng::render::ParticleSystem* p = psIndic.get()) p->setSortingOrder(raise);
    if (!c) return;
    // Must run before the paintAt calls, which overwrite it; of the first 14 pictures only number
    // 2 keeps this colour.
    for (size_t i = 1; i < allSp.size(); ++i)
        if (eng::render::SpriteRenderer* r = allSp[i].get()) r->setColor(c->Tete);
    paintAt(NeckSprite, c->cou);
    paintAt(BodySprite, c->corps);
    paintAt(HandSprite, c->main);
    paintAt(PelvisSprite, c->bassin);
    for (int i : FootSprites) paintAt(i, c->pied);
    for (int i : LegSprites) paintAt(i, c->jambe);
}

void tankLife::ownPostSpawn() {
    bullet.fill(bulletPrefab, bulletCount, BulletColour, weapons::BulletElement::explosion, -1);
    const core::ROBOTCONT_CLASS* controller = rc.get();
    const int layer = controller ? controller->gameObject().layer() : gameObject().layer();
    const int team = core::PhysicsLayers::teamOf(layer);
    // Without a valid team the shells keep the layer they were made with and the probe mask stays
    // whole.
    if (team < 0 || !core::PhysicsLayers::isFighterLayer(layer)) return;
    // The probe never stops on the tank's own team.
    if (tankCont* t = tc.get()) t->layerGround &= ~eng::LayerMask::Bit(teamLayers::fighterLayer(team));
    const int weapons = core::PhysicsLayers::weaponLayerOf(layer);
    for (const auto& b : bullet.bullets())
        if (weapons::destroyOnHit* shell = b.get()) shell->gameObject().setLayer(weapons);
}

}  // namespace characters
