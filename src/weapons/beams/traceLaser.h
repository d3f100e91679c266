#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
class RigidBody2D;
namespace render {
class LineRenderer;
class ParticleSystem;
}  // namespace render
}  // namespace eng
namespace core {
class ROBOTCONT_CLASS;
struct laserData;
}  // namespace core

namespace weapons::beams {

// What one beam weapon hands the segment tracer: its masks, its record, its line and tip, the
// push strengths and the recoil it feels. A weapon fills it once and keeps it; the tracer reads
// and updates it every step without allocating.
struct BeamTrace {
    // A reflecting hit pushes this share of `pushforce` and keeps this share of the spin.
    static constexpr float ReflectPush = 0.02f;
    static constexpr float ReflectSpin = 0.99f;
    // A beam-damage tagged body reflects only from further than this.
    static constexpr float FlareReflectDistance = 1.f;
    // A plain hit on the clash segment is pushed at this share.
    static constexpr float ClashPushShare = 0.5f;
    // A reflected segment starts this far past the hit point.
    static constexpr float ReflectStart = 0.5f;
    // The owner feels the beam with the stick held further down than this.
    static constexpr float RecoilStickDown = -0.5f;
    // The tip carries the beam-damage tag every this many blocked steps, else the striking tag.
    static constexpr int TipFlareEvery = 5;

    // The owner's recoil: the fighter's trunk with the stick held down (cannon), or the weapon's
    // own body every step (mine).
    enum class Recoil { OwnerStickDown, OwnBody };

    uint32_t layerLaser = 0;
    uint32_t layerLaserMirror = 0;
    core::laserData* laser = nullptr;
    eng::render::LineRenderer* line = nullptr;
    eng::GameObject* tip = nullptr;
    // The tip's particles, sized by the clash (cannon; none for the mine).
    eng::render::ParticleSystem* tipParticles = nullptr;
    // The weapon's body: its rotation frozen during a frontal clash (cannon), recoil (mine).
    eng::RigidBody2D* body = nullptr;
    bool freezeOnFrontalClash = true;
    core::ROBOTCONT_CLASS* owner = nullptr;
    Recoil recoil = Recoil::OwnerStickDown;
    // The push of a plain hit and the strength a reflecting hit takes a share of.
    float plainPush = 0.f;
    float pushforce = 0.f;
    float knockback = 0.f;
    // The tip switches between the two tags as the beam keeps blocking (cannon).
    bool tipTags = true;

    // Updated by the tracer: blocked steps and the last body hit.
    int time = 0;
    eng::Ref<eng::RigidBody2D> rbColl;
};

// Traces segment `segIndex` of a beam from `origin` along the unit `dir` over `length`: casts,
// pushes or reflects off what it meets, appends the segment's end to the record, draws it in the
// line and places the tip; a reflection traces the next segment while the line has room for it
// (at most positions - 1 segments). Returns whether the segment ended on a blocking hit.
bool traceLaser(BeamTrace& beam, eng::Vec2 origin, eng::Vec2 dir, float length, int segIndex);


}  // namespace weapons::beams
