#include "weapons/beams/HeldBeamWeapon.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "weapons/beams/BeamAttach.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace weapons::beams {

void HeldBeamWeapon::Start() {
    if (eng::Collider2D* c = cl.get()) c->setEnabled(false);
    ThrownWeapon::loadClipFor(*this, laserSFXAddress, laserSFX);
}

void HeldBeamWeapon::activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) {
    BeamAttach::faceHand(transform(), rb.get(), handBody);
    attachToHand(handBody, owner, isFirstHand, HandSideOffset, WeaponSideOffset, [this] { onPunchCharge(); });
    drawOverHand(sp.get());
    BeamAttach::passOwnSide(layerLaser, explosion.get(), owner);
}

eng::Vec2 HeldBeamWeapon::beamDirection() const { return -transform().up(); }

eng::Vec2 HeldBeamWeapon::muzzle() const { return shotPoint ? shotPoint->transform().position() : transform().position(); }

}  // namespace weapons::beams
