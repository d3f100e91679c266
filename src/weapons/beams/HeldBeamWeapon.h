#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "weapons/WEAPON_CLASS.h"
#include "weapons/beams/BeamEmitter.h"

namespace eng {
class Collider2D;
class GameObject;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace weapons::beams {

// A beam gun held in the hand (cannon, ice beam, sniper): its collider off while held, it turns
// as the hand is turned, hangs on the hand's hinge drawn over the hand, lets its beam pass
// through its own side, and fires out of its muzzle along its down on the owner's punch.
class HeldBeamWeapon : public WEAPON_CLASS, public BeamEmitter {
public:
    static constexpr float HandSideOffset = -0.5f;
    static constexpr float WeaponSideOffset = 0.49f;

    eng::Ref<eng::Collider2D> cl;
    eng::Ref<eng::render::SpriteRenderer> sp;
    eng::Ref<eng::GameObject> shotPoint;

    void Start() override;
    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    // The owner's punch.
    virtual void onPunchCharge() = 0;
    // The beam's way: the gun's right turned a quarter turn clockwise.
    virtual eng::Vec2 beamDirection() const;

protected:
    // Where the beam leaves: the muzzle, or the gun's centre without one.
    eng::Vec2 muzzle() const;
};

}  // namespace weapons::beams
