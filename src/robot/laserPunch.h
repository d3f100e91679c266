#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "engine/render/AnimationCurve.h"
#include "robot/partAbility.h"
#include "weapons/beams/traceLaser.h"

namespace eng {
class RigidBody2D;
namespace render {
class LineRenderer;
}
}  // namespace eng

namespace robot {

// A beam from the part along the side the owner faces: traced once when it fires, it sets the
// velocity of each body it meets along it, reflects off mirrors (striking pieces of buildings
// and weapons, heavy-damage objects a little way off, ice) up to the line's points, flashes
// where it ends and shows for 11 physics steps, its width following its curve. Firing recoils
// the owner's trunk; with the stick held down the trunk is also pushed along the beam.
class laserPunch : public partAbility {
public:
    static constexpr float FirstArmMin = 6.f, FirstArmMax = 8.f;
    static constexpr float ArmMin = 10.f, ArmMax = 15.f;
    static constexpr float BeamLength = 100.f;
    static constexpr float CurveStep = 0.08f;
    static constexpr float WidthShare = 0.7f;
    static constexpr int BeamSteps = 10;
    static constexpr float SoundVolume = 0.15f;

    eng::render::AnimationCurve forceGraf = eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
    float pushforce = 0.f;
    float pushforceMax = 0.f;
    float knockback = 0.f;
    float selfKnockback = -10.f;
    bool laserOn = false;
    float i = 0.f;
    eng::Ref<eng::GameObject> explosion;
    eng::Ref<eng::render::LineRenderer> laserLine;
    uint32_t layerLaser = 0u;
    uint32_t layerLaserMirror = 0u;
    eng::Ref<eng::RigidBody2D> rbColl;
    int time = 0;
    eng::Vec2 pushDir{};
    // The tracer's view of the beam, with the head beam's rules.
    weapons::beams::BeamTrace beam;

    laserPunch();
    void FixedUpdate() override;
    void fireAbility() override;
    // One segment of the beam; true when it hit something.
    bool traceLaser(eng::Vec2 origin, eng::Vec2 dir, float length, int index);

protected:
    float setUp() override;
    void onOwnerPunch() override;

private:
    void showLine(bool on);
};

}  // namespace robot
