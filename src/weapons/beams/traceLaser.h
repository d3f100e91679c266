#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"
#include "engine/physics/PhysicsQueries.h"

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

// What one beam hands the segment tracer: its form, its masks, its record, its line and tip, the
// push strengths, the recoil it gives and the rules its segments follow. The beam weapons and the
// creatures' beams (the kaiju's mouth, the starfish's eye) each fill one and keep it; the tracer
// reads and updates it every step without allocating (an ice beam that finds the ice pool empty
// makes a block).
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

    // The ice beam: a hit this close is pushed on hard; an ice block smaller than the growth
    // limit grows by the growth factor each step; seeding chances on fighters and elsewhere;
    // the size of a block taken from the pool; the push-back of a block along the emitter.
    static constexpr float IceNearDistance = 1.f;
    static constexpr float IceNearPush = 10000.f;
    static constexpr float IceGrowBelow = 0.7f;
    static constexpr float IceGrowth = 1.05f;
    static constexpr int IceSeedOnFighter = 3;
    static constexpr int IceSeedElsewhere = 10;
    static constexpr float IceSeedScale = 0.3f;
    static constexpr float IceTurn = 360.f;
    static constexpr float IcePushBack = -0.5f;
    // The half recoil of the ice beam with the stick not held down.
    static constexpr float HalfRecoil = 0.5f;

    // How the segments behave. Common (cannon, mine): plain hits are pushed, mirrors reflect.
    // Ice: every hit ends the beam; what it hits is slowed and ice is grown or seeded on it.
    // Sniper (the sniper laser, the robot's head beam): no record and no push at the trace
    // (unless `flingAtHit`); every hit blocks and asks for a fling, mirrors reflect.
    enum class Form { Common, Ice, Sniper };

    // The owner's recoil: the fighter's trunk with the stick held down (cannon, sniper), the
    // trunk always, at half strength unless the stick is held down (ice beam), or the weapon's
    // own body every step (mine). The robot's head beam recoils with the stick held down.
    // None: the beam's owner gives its recoil itself.
    enum class Recoil { OwnerStickDown, OwnerAlways, OwnBody, None };

    Form form = Form::Common;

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
    // The tip switches between the two tags as the beam keeps blocking (cannon), taking the
    // beam-damage tag every `flareTagEvery` blocked steps.
    bool tipTags = true;
    int flareTagEvery = TipFlareEvery;

    // Rules where the creatures' beams differ from the weapons' (the defaults).
    // A body reflects by the tag and layer of the object it sits on (else of the collider hit).
    bool mirrorByBody = false;
    // A beam-damage tagged body reflects by its hit point's distance (else its centre's).
    bool flareDistanceToHit = true;
    // A reflecting body on the buildings' layer sends the beam on (else it stops it there).
    bool reflectOffBuildings = true;
    // The tip also shows on a clashing segment that did not block.
    bool tipOnClash = true;
    // A line of n positions draws at most n - 1 segments (else n).
    bool segmentsBelowPositions = true;
    // The line shows by its object (else by its component).
    bool lineByObject = true;
    // A trigger carrying the beam-damage tag (another beam's burning tip) stops the beam (else
    // the beam passes through every trigger).
    bool stopAtBurningTips = true;
    // The tip is moved to the segment's end even when nothing was hit there (else a hidden tip
    // stays where it last burned).
    bool tipFollowsMisses = true;
    // Sniper form: each body hit has its velocity set at once to `plainPush` along the segment
    // (else the owner flings it later).
    bool flingAtHit = false;
    // Drawn at line position 0 instead of the first segment's origin, when set.
    bool hasFirstPosition = false;
    eng::Vec2 firstPosition{};
    // Ice form: the share of speed and spin what the beam touches keeps, the emitter's up axis
    // (ice blocks are moved back along it) and the block made when the pool has none idle.
    float freezeforce = 1.f;
    eng::Vec2 emitterUp{0.f, 1.f};
    const eng::TemplateRegistry::Builder* iceBloc = nullptr;

    // Updated by the tracer: blocked segments, the last body hit and, in the sniper form, the
    // direction of the segment that hit it and how many hits asked for a fling (counted up; the
    // owner clears it).
    int time = 0;
    eng::Ref<eng::RigidBody2D> rbColl;
    eng::Vec2 pushDir{};
    int flings = 0;

    // The casts' hits, kept between traces (room for a beam through a crowded fight at once).
    static constexpr size_t HitsReserved = 64;
    std::vector<eng::RaycastHit2D> hits;

    BeamTrace() { hits.reserve(HitsReserved); }
};

// Traces segment `segIndex` of a beam from `origin` along the unit `dir` over `length`: casts,
// pushes or reflects off what it meets, appends the segment's end to the record, draws it in the
// line and places the tip; a reflection traces the next segment while the line has room for it
// (at most positions - 1 segments, unless the beam's rules say otherwise). Returns whether the
// segment ended on a blocking hit.
bool traceLaser(BeamTrace& beam, eng::Vec2 origin, eng::Vec2 dir, float length, int segIndex);


}  // namespace weapons::beams
