#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {

class JoystickPad;

// An early reader of the first two pads: each frame `dir` is four times pad 1's value (num 0)
// or pad 2's (num 1); any other num reads nothing. Nothing reads `dir`.
class joystick1Input : public eng::Component {
public:
    static constexpr float Gain = 4.f;

    int num = 0;
    eng::Ref<JoystickPad> j1, j2;
    eng::Vec2 dir{};

    // Finds pad 1 and pad 2 in the scene.
    void Start() override;
    void Update() override;
};

}  // namespace core
