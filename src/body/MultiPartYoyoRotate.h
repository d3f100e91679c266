#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
}

namespace body {

// A decorative sway: each listed piece swings around its start angle by a sine wave.
class MultiPartYoyoRotate : public eng::Component {
public:
    struct Part {
        // The piece (its object); entries without one are skipped.
        eng::Ref<eng::GameObject> t;
        // Degrees each side of the start angle.
        float angleMax = 15.f;
        float speedMul = 1.f;
        // Radians.
        float phase = 0.f;
        bool invert = false;
        // The start angle in degrees, (-180, 180], filled at start.
        float baseZ = 0.f;
    };

    std::vector<Part> parts;
    // Radians per second.
    float baseSpeed = 2.f;
    // Radians.
    float globalPhase = 0.f;

    // Maps an angle in degrees above 180 down by 360.
    static float normalizeAngle(float degrees) { return degrees > 180.f ? degrees - 360.f : degrees; }

    void Start() override;
    void LateUpdate() override;
};

}  // namespace body
