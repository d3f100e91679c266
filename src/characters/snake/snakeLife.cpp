/*
 * Colours and orders the sprites and tongue lines, and shortly after start puts the bodies and the
 * tongue tip on their physics layers. The colouring reads the robot's colour set and passes the
 * tip's colour on to the line, so sprites are handled before lines. The layer work runs from a
 * delayed call.
 */
#include "characters/snake/snakeLife.h"

#include "characters/common/CreatureSettings.h"
#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

snakeLife::snakeLife() : creatureLife("snakeLife", "the snake") {}

// ---- Registry -------------------------------------------------------------------------------------

std::vector<eng::RigidBody2D*> snakeLife::getAllRb() { return liveBodies(); }

// ---- Colours --------------------------------------------------------------------------------------

void snakeLife::initColor(int slot, int step) {
    // Without a colour set the sprites keep their colours, but the drawing order is still raised.
    const core::ROBOT_COLOR* c = getRobotColor();
    if (c)
        if (eng::render::SpriteRenderer* v = visor.get()) v->setColor(c->Visor);
    // Added to each sprite's present order, which keeps the layering within the snake: slot 2 with
    // step 100 lifts orders 3 and 5 to 203 and 205. A second call would raise them again.
    const int raise = slot * step;
    for (auto& s : allSp)
        if (eng::render::SpriteRenderer* r = s.get()) r->setSortingOrder(r->sortingOrder() + raise);
    if (c) {
        for (size_t i = 1; i < allSp.size(); ++i)
            if (eng::render::SpriteRenderer* r = allSp[i].get()) r->setColor(c->Tete);
        // Must come before the line below, which copies the tip sprite's colour.
        for (eng::render::SpriteRenderer* r : {tongueSp.get(), tongueIndic.get()})
            if (r) r->setColor(c->avantBras);
    }
    if (eng::render::LineRenderer* line = tongueLine.get()) {
        line->setSortingOrder(line->sortingOrder() + raise);
        if (eng::render::SpriteRenderer* tip = tongueSp.get()) line->setColors(tip->color(), tip->color());
        if (eng::render::LineRenderer* outline = tongueLineOutline.get()) outline->setSortingOrder(line->sortingOrder() - 1);
    }
}

// ---- Start-up ---------------------------------------------------------------------------------------

void snakeLife::Start() {
    Invoke(CreatureSettings::call(CreatureSettings::CallPostSpawn), PostSpawnDelay, [this] { postSpawn(); });
}

void snakeLife::postSpawn() {
    // Read when the delayed call runs, so a layer assigned after Start is still picked up.
    const int layer = gameObject().layer();
    for (eng::RigidBody2D* body : getAllRb()) body->gameObject().setLayer(layer);
    // The tip strikes for its side: on its team's weapon layer (elsewhere it stays as it is).
    const int fighterLayer = rc ? rc->gameObject().layer() : layer;
    // A negative result means this layer has no weapon layer.
    const int weaponLayer = core::PhysicsLayers::weaponLayerOf(fighterLayer);
    if (weaponLayer >= 0)
        if (eng::RigidBody2D* tip = metalTail.get()) tip->gameObject().setLayer(weaponLayer);
}

}  // namespace characters
