#include "characters/ape/brakkaLife.h"

#include <string>

#include "characters/common/CreatureSettings.h"
#include "core/PhysicsLayers.h"
#include "core/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

namespace {

// A layer by its name, or the number the match gives it when the name is not known.
int layerNamed(std::string_view name, int fallback) {
    const int l = eng::LayerMask::NameToLayer(name);
    return l >= 0 ? l : fallback;
}

// The fighter and weapon layers of a team.
uint32_t teamPair(int team) {
    const int f = layerNamed(core::PhysicsLayers::TeamFighterName[team], core::PhysicsLayers::TeamFighter[team]);
    const int w = layerNamed(core::PhysicsLayers::TeamWeaponName[team], core::PhysicsLayers::TeamWeapon[team]);
    return eng::LayerMask::Bit(f) | eng::LayerMask::Bit(w);
}

}  // namespace

std::vector<eng::RigidBody2D*> brakkaLife::getAllRb() {
    if (rb.empty())
        for (eng::RigidBody2D* body : gameObject().GetComponentsInChildren<eng::RigidBody2D>(true)) rb.emplace_back(body);
    std::vector<eng::RigidBody2D*> out;
    out.reserve(rb.size());
    for (const auto& r : rb)
        if (eng::RigidBody2D* body = r.get()) out.push_back(body);
    return out;
}

void brakkaLife::setControl(core::PlayerController* c) { pc = c; }

void brakkaLife::setRobotColor(int index) {
    if (colSets.empty()) {
        eng::Log::Warn("brakkaLife: no colour sets; the ape keeps its painted colours");
        rb_Col = -1;
        return;
    }
    const int checked = core::ROBOT_COLOR::checkedIndex(index, colSets.size());
    if (checked != index) eng::Log::Warn("brakkaLife: colour set ", index, " is not one of ", colSets.size(), "; set 0");
    rb_Col = checked;
}

const core::ROBOT_COLOR* brakkaLife::getRobotColor() {
    if (rb_Col < 0 || rb_Col >= static_cast<int>(colSets.size())) return nullptr;
    return &colSets[static_cast<size_t>(rb_Col)];
}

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
    if (allSp.empty())
        for (eng::render::SpriteRenderer* r : gameObject().GetComponentsInChildren<eng::render::SpriteRenderer>(true)) allSp.emplace_back(r);
    for (auto& s : allSp)
        if (eng::render::SpriteRenderer* r = s.get()) r->setSortingOrder(r->sortingOrder() + slot * step);
    if (!c) return;
    auto paint = [](SpriteList& list, const eng::Color& colour) {
        for (auto& s : list)
            if (eng::render::SpriteRenderer* r = s.get()) r->setColor(colour);
    };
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
    rb.clear();
    for (eng::RigidBody2D* body : gameObject().GetComponentsInChildren<eng::RigidBody2D>(true)) rb.emplace_back(body);
    const float scale = transform().localScale().x;
    const int layer = gameObject().layer();
    for (eng::RigidBody2D* body : getAllRb()) {
        body->setMass(body->mass() * scale);
        body->gameObject().setLayer(layer);
    }
    int team = -1;
    for (int t = 0; t < 4; ++t)
        if (layer == layerNamed(core::PhysicsLayers::TeamFighterName[t], core::PhysicsLayers::TeamFighter[t])) team = t;
    if (team < 0) return;
    uint32_t others = 0;
    for (int t = 0; t < 4; ++t)
        if (t != team) others |= teamPair(t);
    if (eng::PointEffector2D* e = pe.get()) e->setColliderMask(e->colliderMask() | others);
}

}  // namespace characters
