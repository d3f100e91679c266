#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/render/AnimationCurve.h"
#include "weapons/beams/traceLaser.h"

namespace eng {
class AudioClip;
class GameObject;
class RigidBody2D;
namespace render {
class LineRenderer;
}
}  // namespace eng
namespace core {
class ROBOTCONT_CLASS;
}

namespace weapons::beams {

// What every beam weapon keeps for its beam: the line and its burning tip, the sound, the masks
// of its first and reflected segments, the curve its strength and width follow over the beam's
// life, and the tracer's view of it; with the steps they all take on those.
class BeamEmitter {
public:
    // The weapon's spin is damped this much while its beam is out.
    static constexpr float BeamAngularDamping = 10.f;
    static constexpr float BeamLength = 100.f;

    eng::Ref<eng::render::LineRenderer> laserLine;
    eng::Ref<eng::GameObject> explosion;
    std::shared_ptr<const eng::AudioClip> laserSFX;
    std::string laserSFXAddress;
    uint32_t layerLaser = 0;
    uint32_t layerLaserMirror = 0;
    eng::render::AnimationCurve forceGraf;
    float knockback = 0.f;
    // The beam's age on `forceGraf`.
    float i = 0.f;
    bool laserOn = false;
    // The punch (or throw) that lights the beam has come; later ones do nothing.
    bool fired = false;
    // The tracer's view of this beam (its step counter and last hit body live there).
    BeamTrace beam;

protected:
    // The beam is out: its line's object shown and its sound played once at `volume`.
    void lightBeam(float volume);
    // Hands the tracer this step's masks, line, tip and recoil strength, with the weapon's own
    // body and its owner (none for a beam of its own).
    void prepareTrace(eng::RigidBody2D* body, core::ROBOTCONT_CLASS* owner);
    // After a trace: the weapon's spin damped; the beam ages by `step` and its line takes
    // `widthShare` of the curve's value there as its width.
    void ageBeam(eng::RigidBody2D* body, float step, float widthShare);
    // The beam is off and its tip hidden.
    void switchOff();
    void hideTip();
    // The tip stands apart from the weapon and goes with it.
    void destroyTip();
};

}  // namespace weapons::beams
