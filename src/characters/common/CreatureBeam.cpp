/*
 * Loads the beam's settings into the tracer before each segment and takes the firing clock back
 * afterwards, so a changed field counts from the next segment on.
 */
#include "characters/common/CreatureBeam.h"

#include "core/ROBOTCONT_CLASS.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

bool CreatureBeam::traceBeam(core::ROBOTCONT_CLASS* fighter, float downAim, eng::Vec2 o, eng::Vec2 d, float length,
                             int k) {
    if (!laser) return false;
    tracer.laser = laser.get();
    tracer.line = laserLine.get();
    tracer.tip = explosion.get();
    tracer.layerLaser = layerLaser;
    tracer.layerLaserMirror = layerLaserMirror;
    tracer.pushforce = pushforce;
    tracer.plainPush = pushforceMax;
    tracer.time = time;
    const bool flare = weapons::beams::traceLaser(tracer, o, d, length, k);
    time = tracer.time;
    // A negative knockback pushes against the beam: at -150, a beam along (1, 0) gives each trunk
    // body (-150, 0).
    if (k == 0 && fighter && fighter->getDirection().y < downAim)
        for (eng::RigidBody2D* part : {fighter->getCorps(), fighter->getVentre(), fighter->getBassin()})
            if (part) part->AddForce(d * knockback);
    return flare;
}

}  // namespace characters
