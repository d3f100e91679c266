#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "engine/render/AnimationCurve.h"
#include "weapons/WEAPON_CLASS.h"
#include "weapons/beams/traceLaser.h"

namespace eng {
class AudioClip;
class Collider2D;
class GameObject;
namespace render {
class LineRenderer;
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace weapons::beams {

// The sniper laser: the first punch shows the aim indicator and 0.1 s later fires one shot, a
// single trace out of the barrel (along the gun's down) that reflects off mirror surfaces; the
// line shows for 11 steps while the shot itself flies to its end, and the body the shot last hit
// is flung along it 0.04 s after the hit. With the stick held down the owner is pushed back. The
// gun drops 1.5 s after the punch. It takes no part in beam clashes.
class sniperLaser : public WEAPON_CLASS {
public:
    static constexpr float HandSideOffset = -0.5f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float BeamLength = 100.f;
    static constexpr float FireDelay = 0.1f;
    static constexpr float DropDelay = 1.5f;
    static constexpr float PushDelay = 0.04f;
    static constexpr float LifeStep = 0.08f;
    static constexpr float WidthShare = 0.7f;
    static constexpr float BeamAngularDamping = 10.f;
    static constexpr float SoundVolume = 0.15f;
    // The line goes once the step count is above this.
    static constexpr int ShownSteps = 10;
    // The shot covers this share of the way left to the tip each step.
    static constexpr float ShotFlight = 0.2f;

    eng::Ref<eng::Collider2D> cl;
    eng::Ref<eng::render::SpriteRenderer> sp;
    // The muzzle; at the shot it leaves the gun and becomes the visible shot.
    eng::Ref<eng::GameObject> shotPoint;
    eng::Ref<eng::GameObject> indicShot;
    eng::Ref<eng::render::LineRenderer> laserLine;
    eng::Ref<eng::GameObject> explosion;
    std::shared_ptr<const eng::AudioClip> laserSFX;
    std::string laserSFXAddress;
    uint32_t layerLaser = 0;
    uint32_t layerLaserMirror = 0;
    eng::render::AnimationCurve forceGraf;
    float pushforceMax = 0.f;
    float knockback = 0.f;
    eng::Vec2 pushDir{};
    float i = 0.f;
    int time = 0;
    bool laserOn = false;
    bool fired = false;
    BeamTrace beam;

    void Start() override;
    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void removeWeap() override;
    void onPunchCharge();
    void showAimIndicator();
    void fireLaser();
    // Flings the body the shot last hit along the segment that hit it (a body gone meanwhile is
    // left alone).
    void applySniperPush();
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    eng::Vec2 beamDirection() const;

private:
    void endLine();
};

}  // namespace weapons::beams
