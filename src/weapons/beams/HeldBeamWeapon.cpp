#include "weapons/beams/HeldBeamWeapon.h"

#include "core/PhysicsLayers.h"
#include "core/ROBOTCONT_CLASS.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody2D.h"
#include "weapons/WeaponSettings.h"

namespace weapons::beams {

namespace {

// Turns the weapon (its object and body) as the holding hand is turned: the barrel points along
// the weapon's down, as the fist along the hand's.
void faceHand(eng::Transform& weapon, eng::RigidBody2D* body, eng::RigidBody2D* hand) {
    if (!hand) return;
    const float turned = hand->gameObject().transform().rotation();
    weapon.setRotation(turned);
    if (body) body->setRotation(turned);
}

// For an owner on a team's fighter layer: the first segment's mask loses that team's fighter and
// weapon layers (looked up by name), so the beam passes through its own side, and the tip goes
// to the team's weapon layer, so it burns the others. An owner on any other layer leaves both as
// they are.
void passOwnSide(uint32_t& layerLaser, eng::GameObject* tip, const core::ROBOTCONT_CLASS* owner) {
    if (!owner) return;
    const int layer = owner->gameObject().layer();
    const int team = core::PhysicsLayers::teamOf(layer);
    if (team < 0 || !core::PhysicsLayers::isFighterLayer(layer)) return;
    layerLaser &= ~eng::LayerMask::GetMask({WeaponSettings::TeamFighterName[team], WeaponSettings::TeamWeaponName[team]});
    if (tip) tip->setLayer(WEAPON_CLASS::weaponLayerFor(layer, tip->layer()));
}

}  // namespace

void HeldBeamWeapon::Start() {
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    eng::Assets::LoadInto(laserSFXAddress, this, laserSFX, gameObject().name(), "sound");
}

void HeldBeamWeapon::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    faceHand(transform(), rb.get(), handBody);
    attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchCharge(); });
    drawOverHand(sp.get());
    passOwnSide(layerLaser, explosion.get(), owner);
}

eng::Vec2 HeldBeamWeapon::beamDirection() const { return -transform().up(); }

eng::Vec2 HeldBeamWeapon::muzzle() const { return shotPoint ? shotPoint->transform().position() : transform().position(); }

}  // namespace weapons::beams
