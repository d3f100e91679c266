/*
 * Turns the Player/Move action into an on-screen pad's input vector at every update. Awake makes
 * the controls and looks the action up, enabling or disabling the component switches them, and
 * Update writes the pad while a move is held and lets it go at most once when the move ends.
 */
#include "content/dev/PadKeys.h"

#include "content/InputDefaults.h"
#include "core/InputControls.h"
#include "core/JoystickPad.h"
#include "engine/core/Log.h"
#include "engine/input/InputAction.h"
#include "engine/object/GameObject.h"

namespace content {

PadKeys::PadKeys() = default;
PadKeys::~PadKeys() = default;

void PadKeys::Awake() {
    controls_ = std::make_unique<core::InputControls>(InputDefaults::definitionText());
    controls_->SetBindingMask(groups);
    controls_->SetGamepadSlot(0);
    move_ = controls_->FindAction("Player/Move");
    if (!move_) eng::Log::Error("PadKeys: the actions have no Player/Move; the keys do nothing");
}

void PadKeys::OnEnable() {
    if (controls_) controls_->Enable();
}

void PadKeys::OnDisable() {
    if (controls_) controls_->Disable();
}

void PadKeys::Update() {
    core::JoystickPad* p = pad.get();
    if (!p || !move_) return;
    const eng::Vec2 v = move_->ReadValue<eng::Vec2>();
    if (v.sqrMagnitude() > 0.f) {
        const float len = v.magnitude();
        // A diagonal {1, 1}, of length 1.41, is cut to MaxInput, while a stick pushed to 0.5 gives
        // half of it.
        p->inputVector = len > 1.f ? v * (core::JoystickPad::MaxInput / len) : v * core::JoystickPad::MaxInput;
        holding_ = true;
        p->showInput();
    } else if (holding_) {
        // Clearing the flag first means later idle updates leave the pad alone.
        holding_ = false;
        if (!p->IsTouching) p->release();
    }
}

}  // namespace content
