#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "engine/render/Gradient.h"
#include "weapons/WEAPON_CLASS.h"
#include "weapons/fireBullet.h"

namespace eng {
class AudioClip;
class Collider2D;
class GameObject;
class Transform;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace weapons {

// What every gun shares: its collider off while it lives, the attach with its two hinge offsets
// and its punch handler, the ammunition gauge beside the barrel, the aim side (which side of the
// gun faces the viewer) and the drop. A gun points out of the hand along its own up direction
// and shoots that way.
class GunBase : public WEAPON_CLASS {
public:
    // A gauge shot: the bar loses this much of its height and moves this far along the barrel,
    // so its far end stays put.
    static constexpr float GaugeShrink = 0.1714f;
    static constexpr float GaugeStep = 0.25f;
    // The aim side is checked this often.
    static constexpr float AimSidePeriod = 0.5f;

    // The weapon's own collider, off while the gun lives.
    eng::Ref<eng::Collider2D> cl;
    float speedBullet = 40.f;
    float knockback = 0.f;
    // The muzzle.
    eng::Ref<eng::GameObject> shotPoint;
    eng::Ref<eng::render::SpriteRenderer> sp;
    // The ammunition gauge and its background (none on some guns).
    eng::Ref<eng::render::SpriteRenderer> spBullet;
    eng::Ref<eng::render::SpriteRenderer> spNoBullet;
    // The aiming line, hidden once the gun is spent.
    eng::Ref<eng::GameObject> targetRay;
    // An effect switched off with the gun when it is dropped.
    eng::Ref<eng::GameObject> drillTurbo;
    int bulletNum = 0;
    std::shared_ptr<const eng::AudioClip> shotSFX;
    // Loaded at start when no clip is set.
    std::string shotSFXAddress;
    eng::Color energyBarCol = eng::Color::white();
    eng::render::Gradient colTrail;

    void Start() override;
    void removeWeap() override;

    // The side's weapon layer for this gun's owner (the given layer for an owner on no team).
    int ownerWeaponLayer(int current) const;
    // The gun's firing direction: its right turned a quarter turn counter-clockwise.
    eng::Vec2 shotDirection() const;
    // A shot of this gun: from its muzzle along its firing direction at its bullet speed, counted
    // on `bulletNum` up to `maxShots`, its recoil and sound at `volume`, the gun dropping
    // `dropDelay` after the last.
    ShotChoices gunShot(int maxShots, float volume, float dropDelay);
    // One gauge step: shorter and moved along; never below an empty bar.
    void gaugeShot(float shrink = GaugeShrink, float step = GaugeStep);
    // The gauge's and the picture's local x as authored (the face shown when not flipped), for
    // the long guns that face the stick's side by flipping vertically.
    float spBarStartxPos = 0.f;
    float spStartxPos = 0.f;

    // Shows the gun's face for the aim side.
    virtual void setAimSide(bool flag) = 0;
    virtual void updateAimSide() = 0;

protected:
    // The common attach, the gun turned so that its muzzle points out of the hand.
    bool attachGun(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand, float handSideOffset,
                   float weaponSideOffset, std::function<void()> onPunch);
    // The repeating aim-side check.
    void startAimSideTimer();
    // A long gun's faces: recorded before the attach shows one, then the picture flipped
    // vertically with picture and gauge moved to the mirrored x, or put back.
    void recordFacePlaces();
    void showVerticalFace(bool flip);
    // The side of the owner's stick: a flip when it points left, nothing when it points neither way.
    void faceStickSide();
    // The way the hand points (minus its up): the gun's up takes it.
    static eng::Vec2 handOutward(const eng::RigidBody2D* handBody);
};

}  // namespace weapons
