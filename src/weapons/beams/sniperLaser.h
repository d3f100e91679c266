#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "weapons/beams/HeldBeamWeapon.h"

namespace weapons::beams {

// The sniper laser: the first punch shows the aim indicator and 0.1 s later fires one shot, a
// single trace out of the barrel (along the gun's down) that reflects off mirror surfaces; the
// line shows for 11 steps while the shot itself flies to its end, and the body the shot last hit
// is flung along it 0.04 s after the hit. With the stick held down the owner is pushed back. The
// gun drops 1.5 s after the punch. It takes no part in beam clashes. Its muzzle (`shotPoint`)
// leaves the gun at the shot and becomes the visible shot.
class sniperLaser : public HeldBeamWeapon {
public:
    static constexpr float FireDelay = 0.1f;
    static constexpr float DropDelay = 1.5f;
    static constexpr float PushDelay = 0.04f;
    static constexpr float LifeStep = 0.08f;
    static constexpr float WidthShare = 0.7f;
    static constexpr float SoundVolume = 0.15f;
    // The line goes once the step count is above this.
    static constexpr int ShownSteps = 10;
    // The shot covers this share of the way left to the tip each step.
    static constexpr float ShotFlight = 0.2f;

    eng::Ref<eng::GameObject> indicShot;
    float pushforceMax = 0.f;
    eng::Vec2 pushDir{};
    int time = 0;

    sniperLaser();
    void removeWeap() override;
    void onPunchCharge() override;
    void showAimIndicator();
    void fireLaser();
    // Flings the body the shot last hit along the segment that hit it (a body gone meanwhile is
    // left alone).
    void applySniperPush();
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    eng::Vec2 beamDirection() const override;

private:
    void endLine();
};

}  // namespace weapons::beams
