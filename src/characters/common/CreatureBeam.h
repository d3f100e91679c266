#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "engine/render/AnimationCurve.h"
#include "weapons/beams/BeamRecord.h"
#include "weapons/beams/traceLaser.h"

namespace eng {
class GameObject;
namespace render {
class LineRenderer;
}  // namespace render
}  // namespace eng

namespace core {
class ROBOTCONT_CLASS;
}

namespace characters {

// What a creature's own beam (the kaiju's mouth beam, the starfish's eye beam) is made of: its
// registry record, its line, flash and aiming indicator, its masks, push and firing clock, and
// the segment tracer with the creature's rules. Each creature fires and stops it its own way.
class CreatureBeam : public weapons::beams::BeamRecord {
public:
    uint32_t layerLaser = 0;
    uint32_t layerLaserMirror = 0;
    eng::Ref<eng::render::LineRenderer> laserLine;
    eng::Ref<eng::GameObject> explosion;
    eng::Ref<eng::GameObject> laserIndic;
    float pushforce = 0.f;
    float pushforceMax = 400.f;
    float knockback = -150.f;
    bool laserOn = false;
    float i = 0.f;
    eng::render::AnimationCurve forceGraf = eng::render::AnimationCurve::Constant(0.f, 1.f, 1.f);
    int time = 0;
    weapons::beams::BeamTrace tracer;

protected:
    // Traces segment k of the beam from o along d with the beam's line, flash, masks and push;
    // true when it ended on something that shows the flash. On the first segment, with the
    // fighter's stick held below `downAim`, its trunk is pushed back along the beam by
    // `knockback` (after the whole beam is traced).
    bool traceBeam(core::ROBOTCONT_CLASS* fighter, float downAim, eng::Vec2 o, eng::Vec2 d, float length, int k);
};

}  // namespace characters
