#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "engine/render/AnimationCurve.h"
#include "robot/partAbility.h"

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
    // The next segment starts this far past a mirror.
    static constexpr float MirrorGap = 0.5f;
    // A heavy-damage object mirrors only beyond this distance from the segment's origin.
    static constexpr float MirrorMinDistance = 1.f;
    static constexpr float CurveStep = 0.08f;
    static constexpr float WidthShare = 0.7f;
    static constexpr int BeamSteps = 10;
    static constexpr float StickDown = -0.5f;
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

    void FixedUpdate() override;
    void fireAbility() override;
    // One segment of the beam; true when it hit something.
    bool traceLaser(eng::Vec2 origin, eng::Vec2 dir, float length, int index);

protected:
    float setUp() override;
    void onOwnerPunch() override;

private:
    void showLine(bool on);
    bool mirrors(const eng::GameObject& hit, eng::Vec2 point, eng::Vec2 origin) const;
};

}  // namespace robot
