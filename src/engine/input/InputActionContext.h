#pragma once
#include "engine/input/InputActionPhase.h"
#include "engine/input/InputValue.h"

namespace eng {

class InputAction;

// What an action callback receives: the action, the phase that fired and the value at that moment.
class InputActionContext {
public:
    InputActionContext(const InputAction& action, InputActionPhase phase, InputValue value)
        : action_(&action), phase_(phase), value_(value) {}

    const InputAction& action() const { return *action_; }
    InputActionPhase phase() const { return phase_; }
    bool started() const { return phase_ == InputActionPhase::Started; }
    bool performed() const { return phase_ == InputActionPhase::Performed; }
    bool canceled() const { return phase_ == InputActionPhase::Canceled; }

    template <class T> T ReadValue() const { return value_.as<T>(); }
    bool ReadValueAsButton() const { return value_.as<bool>(); }

private:
    const InputAction* action_;
    InputActionPhase phase_;
    InputValue value_;
};

}  // namespace eng
