#pragma once
#include "body/BodyPartType.h"
#include "engine/object/Component.h"

namespace body {

// Authored data on a template piece: what kind of body piece it is, which one of its kind
// (0 is the first or front one), and how the menu picture poses and sways it.
class BodyPartTag : public eng::Component {
public:
    BodyPartType partType = BodyPartType::Undefined;
    int partIndex = 0;
    // Start angle of the piece in the menu picture (degrees).
    float startRotation = 0.f;
    // Sway speed factor of the piece in the menu picture.
    float ratioRot = 1.f;
};

}  // namespace body
