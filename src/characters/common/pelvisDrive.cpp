/*
 * Works out one step of pelvis movement from the stick, the pelvis's speed and the drive's
 * settings, and returns the speed factor used.
 */
#include "characters/common/pelvisDrive.h"

#include "engine/math/Mathf.h"
#include "engine/object/Time.h"
#include "engine/physics/RigidBody2D.h"

namespace characters {

float drivePelvis(eng::RigidBody2D& pelvis, eng::Vec2 stick, const PelvisDrive& d) {
    float addSpeed = 1.f;
    const float dt = eng::Time::fixedDeltaTime();
    const eng::Vec2 p = pelvis.position();
    const float vx = pelvis.velocity().x;
    if (stick.x != 0.f) {
        const bool slow = stick.x > 0.f ? vx < d.slowSpeed : vx > -d.slowSpeed;
        addSpeed = slow ? d.slowFactor : d.baseFactor;
        if (!d.carry) return addSpeed;
        // The kept speed and the stick's share are added before the cap, so neither can push past
        // maxSpeed. Since speedKeep divides, it must not be zero; 2 keeps half the speed.
        const float v = eng::Mathf::Clamp(vx / d.speedKeep + stick.x * d.speedWalk * addSpeed, -d.maxSpeed, d.maxSpeed);
        const float lift = stick.y > d.crouchStick ? d.groundForce : 0.f;
        pelvis.MovePosition({p.x + v * dt, p.y + lift * dt});
    } else if (pelvis.isDynamic()) {
        pelvis.MovePosition({p.x, p.y + d.groundForce * dt});
    }
    return addSpeed;
}

}  // namespace characters
