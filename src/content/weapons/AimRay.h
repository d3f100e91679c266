#pragma once
#include <cstdint>

#include "engine/object/Component.h"

namespace content {

// A gun's aiming line: a picture one unit long drawn along its object's up, stretched each frame
// to what it points at, so it ends on the ground, a wall or a building it meets and reaches
// `length` through open air. The line is never seen inside the scenery.
class AimRay : public eng::Component {
public:
    float length = 7.f;
    // What stops the line (the ground and the scenery).
    uint32_t stopMask = 0;

    // Read each frame once the physics has moved (never while its object is being built: a
    // query then would settle the half-made weapon's bodies early).
    void LateUpdate() override { stretch(); }

private:
    void stretch();
};

}  // namespace content
