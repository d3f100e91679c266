#pragma once
#include <memory>
#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class InputAction;
}

namespace core {
class InputControls;
class JoystickPad;
}  // namespace core

namespace content {

// Holds an on-screen pad with the keyboard and the first gamepad, for scenes whose bodies read a
// pad straight away and have no player input between: while a move key is down the pad's stick
// points that way at full reach; when the keys are let go it returns to the centre (unless a
// finger holds the pad).
class PadKeys : public eng::Component {
public:
    eng::Ref<core::JoystickPad> pad;
    // The binding groups that count (WASD, the arrows and the gamepads by default).
    std::string groups = "Keyboard1;Keyboard2;Gamepad";

    PadKeys();
    ~PadKeys() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::unique_ptr<core::InputControls> controls_;
    eng::InputAction* move_ = nullptr;
    bool holding_ = false;
};

}  // namespace content
