#include "characters/snake/snakeLife.h"

#include "characters/common/CreatureSettings.h"
#include "core/PhysicsLayers.h"
#include "core/PlayerController.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

// ---- Registry -------------------------------------------------------------------------------------

std::vector<eng::RigidBody2D*> snakeLife::getAllRb() {
    std::vector<eng::RigidBody2D*> out;
    out.reserve(rb.size());
    for (const auto& r : rb)
        if (eng::RigidBody2D* body = r.get()) out.push_back(body);
    return out;
}

core::PlayerController* snakeLife::getControl() { return pc.get(); }

void snakeLife::setControl(core::PlayerController* c) { pc = c; }

void snakeLife::setRobotColor(int index) {
    if (colSets.empty()) {
        eng::Log::Warn("snakeLife: no colour sets; the snake keeps its painted colours");
        rb_Col = -1;
        return;
    }
    const int checked = core::ROBOT_COLOR::checkedIndex(index, colSets.size());
    if (checked != index) eng::Log::Warn("snakeLife: colour set ", index, " is not one of ", colSets.size(), "; set 0");
    rb_Col = checked;
}

const core::ROBOT_COLOR* snakeLife::getRobotColor() {
    if (rb_Col < 0 || rb_Col >= static_cast<int>(colSets.size())) return nullptr;
    return &colSets[static_cast<size_t>(rb_Col)];
}

// ---- Colours --------------------------------------------------------------------------------------

void snakeLife::initColor(int slot, int step) {
    const core::ROBOT_COLOR* c = getRobotColor();
    if (c)
        if (eng::render::SpriteRenderer* v = visor.get()) v->setColor(c->Visor);
    const int raise = slot * step;
    for (auto& s : allSp)
        if (eng::render::SpriteRenderer* r = s.get()) r->setSortingOrder(r->sortingOrder() + raise);
    if (c) {
        for (size_t i = 1; i < allSp.size(); ++i)
            if (eng::render::SpriteRenderer* r = allSp[i].get()) r->setColor(c->Tete);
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
    const int layer = gameObject().layer();
    for (eng::RigidBody2D* body : getAllRb()) body->gameObject().setLayer(layer);
    // The tip strikes for its side: on its team's weapon layer (elsewhere it stays as it is).
    const int fighterLayer = rc ? rc->gameObject().layer() : layer;
    const int weaponLayer = core::PhysicsLayers::weaponLayerOf(fighterLayer);
    if (weaponLayer >= 0)
        if (eng::RigidBody2D* tip = metalTail.get()) tip->gameObject().setLayer(weaponLayer);
}

}  // namespace characters
