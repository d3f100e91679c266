/*
 * Keeps a fighter's list of bodies and sprites and applies changes to all of them: layer, mass,
 * gravity, colour and drawing order. The lists are filled from the children on first use and hold
 * Refs, so each loop skips entries whose object is gone. Start schedules postSpawnSetup, which
 * sets the layers and then hands over to the creature's ownPostSpawn.
 */
#include "characters/common/creatureLife.h"

#include "characters/common/CreatureSettings.h"
#include "core/PlayerController.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace characters {

creatureLife::creatureLife(const char* script, const char* creature) : script_(script), creature_(creature) {}

std::vector<eng::RigidBody2D*> creatureLife::getAllRb() {
    // Searches the children only while the registry is empty, so a body added later stays unlisted
    // until spreadScaleAndLayer rebuilds it.
    if (rb.empty())
        for (eng::RigidBody2D* body : gameObject().GetComponentsInChildren<eng::RigidBody2D>(true)) rb.emplace_back(body);
    return liveBodies();
}

void creatureLife::setGravityScale(float scale) {
    if (rb.empty()) getAllRb();
    for (const auto& r : rb)
        if (eng::RigidBody2D* body = r.get()) body->setGravityScale(scale);
}

void creatureLife::getAllRbInto(std::vector<eng::RigidBody2D*>& out) {
    // Before the registry is filled each kind answers its own way; afterwards every kind gives
    // the live bodies of the registry.
    if (rb.empty()) {
        out = getAllRb();
        return;
    }
    out.clear();
    for (const auto& r : rb)
        if (eng::RigidBody2D* body = r.get()) out.push_back(body);
}

std::vector<eng::RigidBody2D*> creatureLife::liveBodies() const {
    std::vector<eng::RigidBody2D*> out;
    out.reserve(rb.size());
    for (const auto& r : rb)
        if (eng::RigidBody2D* body = r.get()) out.push_back(body);
    return out;
}

core::PlayerController* creatureLife::getControl() { return pc.get(); }

void creatureLife::setControl(core::PlayerController* c) { pc = c; }

void creatureLife::setRobotColor(int index) {
    if (colSets.empty()) {
        eng::Log::Warn(script_, ": no colour sets; ", creature_, " keeps its painted colours");
        // With -1 getRobotColor returns null, and callers must handle that;
        // creatureCont::pilotColor falls back to white.
        rb_Col = -1;
        return;
    }
    const int checked = core::ROBOT_COLOR::checkedIndex(index, colSets.size());
    if (checked != index) eng::Log::Warn(script_, ": colour set ", index, " is not one of ", colSets.size(), "; set 0");
    rb_Col = checked;
}

const core::ROBOT_COLOR* creatureLife::getRobotColor() {
    if (rb_Col < 0 || rb_Col >= static_cast<int>(colSets.size())) return nullptr;
    // Points into colSets, so the pointer must not be kept across a change to that vector.
    return &colSets[static_cast<size_t>(rb_Col)];
}

void creatureLife::paint(const SpriteList& list, const eng::Color& colour) {
    for (const auto& s : list)
        if (eng::render::SpriteRenderer* r = s.get()) r->setColor(colour);
}

void creatureLife::raiseSprites(int raise) {
    if (allSp.empty())
        for (eng::render::SpriteRenderer* r : gameObject().GetComponentsInChildren<eng::render::SpriteRenderer>(true)) allSp.emplace_back(r);
    // Adds to the present order, which keeps the sprites' order among themselves: 3 and 5 raised
    // by 100 become 103 and 105. A second call raises them again.
    for (auto& s : allSp)
        if (eng::render::SpriteRenderer* r = s.get()) r->setSortingOrder(r->sortingOrder() + raise);
}

void creatureLife::Start() {
    Invoke(CreatureSettings::call(CreatureSettings::CallPostSpawn), PostSpawnDelay, [this] { postSpawnSetup(); });
}

void creatureLife::postSpawnSetup() {
    const int layer = gameObject().layer();
    for (eng::RigidBody2D* body : getAllRb()) body->gameObject().setLayer(layer);
    ownPostSpawn();
}

int creatureLife::spreadScaleAndLayer() {
    // Emptied first so that bodies added since the last listing are included; getAllRb below then
    // reads this fresh list.
    rb.clear();
    for (eng::RigidBody2D* body : gameObject().GetComponentsInChildren<eng::RigidBody2D>(true)) rb.emplace_back(body);
    const float scale = transform().localScale().x;
    const int layer = gameObject().layer();
    for (eng::RigidBody2D* body : getAllRb()) {
        // Takes the x scale for the whole body and multiplies the present mass: at scale 1.5 a
        // mass of 2 becomes 3. Running this twice would apply the scale twice.
        body->setMass(body->mass() * scale);
        body->gameObject().setLayer(layer);
    }
    return layer;
}

}  // namespace characters
