/*
 * Fits a held beam weapon to its holder, taking the angle from the hand and the collision layers
 * from the owner's team.
 */
#include "weapons/beams/BeamAttach.h"

#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WEAPON_CLASS.h"
#include "weapons/WeaponSettings.h"

namespace weapons::beams {

void BeamAttach::faceHand(eng::Transform& weapon, eng::RigidBody2D* body, eng::RigidBody2D* hand) {
    if (!hand) return;
    const float turned = hand->gameObject().transform().rotation();
    weapon.setRotation(turned);
    if (body) body->setRotation(turned);
}

void BeamAttach::passOwnSide(uint32_t& layerLaser, eng::GameObject* tip, const core::ROBOTCONT_CLASS* owner) {
    if (!owner) return;
    const int layer = owner->gameObject().layer();
    const int team = core::PhysicsLayers::teamOf(layer);
    // Also guards the name tables below, which a negative team would index out of range.
    if (team < 0 || !core::PhysicsLayers::isFighterLayer(layer)) return;
    // Only those two bits are cleared: if they were bits 3 and 5, a mask of 101010 in binary would
    // become 000010.
    layerLaser &= ~eng::LayerMask::GetMask({WeaponSettings::TeamFighterName[team], WeaponSettings::TeamWeaponName[team]});
    if (tip) tip->setLayer(WEAPON_CLASS::weaponLayerFor(layer, tip->layer()));
}

}  // namespace weapons::beams
