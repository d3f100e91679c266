#pragma once
#include "engine/object/Component.h"

namespace core {

// A picture that pulses: its scale swings between its own size divided and multiplied by
// PulseRange, a step each frame (the pads' move indicators in the pause screen). With
// newButtonGrwo set its height follows at 0.1 + half the width.
class joystickUI_Move : public eng::Component {
public:
    static constexpr float PulseRange = 1.1f;

    bool newButtonGrwo = false;
    bool grow = false;
    float taille = 1.f;
    float normaltaille = 1.f;
    float Mintaille = 1.f;
    float Maxtaille = 1.f;

    void Start() override;
    void Update() override;
};

}  // namespace core
