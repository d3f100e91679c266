/*
 * Scales a fighter's bodies in place, so calls compound: two grows give 1.69 times the size, and
 * one shrink then leaves 1.3. A null fighter changes nothing.
 */
#include "weapons/changers/FighterResize.h"

#include "core/ROBOTCONT_CLASS.h"
#include "core/ROBOTLIFE_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"

namespace weapons {

void FighterResize::scale(core::ROBOTCONT_CLASS* fighter, float factor) {
    core::ROBOTLIFE_CLASS* life = fighter ? fighter->getRobotLife() : nullptr;
    if (!life) return;
    for (eng::RigidBody2D* body : life->getAllRb()) {
        if (!body) continue;
        eng::Transform& t = body->transform();
        t.setLocalScale(t.localScale() * factor);
        body->setMass(body->mass() * factor);
    }
}

}  // namespace weapons
