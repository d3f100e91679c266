#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ControlPath.h"
#include "engine/input/InputActionContext.h"
#include "engine/input/InputBinding.h"
#include "engine/object/Event.h"
#include "engine/object/Lifetime.h"

namespace eng {

class InputSystem;
class InputActionMap;

// Value actions report a changing value (a stick, a move composite); button actions are pressed
// from the press point on; pass-through actions report every change with no start or cancel.
enum class InputActionType { Value, Button, PassThrough };

// A named action read from its bindings once a frame while enabled. Among several actuated
// bindings the one with the largest value wins. Callbacks (started, performed, canceled) fire in
// the input phase; a value action fires performed again whenever its value changes.
class InputAction {
public:
    using Listener = Event<const InputActionContext&>;

    // controlType: "Vector2" for two-axis values, "Axis" or "Button" for a single number.
    InputAction(std::string name, InputActionType type, std::string controlType, InputSystem* system);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    // A fresh, disabled copy with the same bindings, overrides and mask and no listeners.
    std::unique_ptr<InputAction> Clone() const;

    const std::string& name() const { return name_; }
    InputActionType type() const { return type_; }
    const std::string& expectedControlType() const { return controlType_; }
    InputActionMap* actionMap() const { return map_; }

    // Bindings. Indices are stable; a composite's parts follow its head.
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    void AddBinding(std::string path, std::string groups = {});
    // Adds a composite head ("2DVector" or "1DAxis") and its parts, given as (part name, path).
    void AddCompositeBinding(std::string kind, std::string groups,
                             const std::vector<std::pair<std::string, std::string>>& parts,
                             std::string mode = {});
    // Changing a binding from code: index into bindings(). Out-of-range indices are logged and ignored.
    void ApplyBindingOverride(size_t index, std::string path);
    void RemoveBindingOverride(size_t index);
    void RemoveAllBindingOverrides();
    // The index of the first binding whose path (original or overridden) is `path` and, when a
    // group is given, that belongs to it; -1 when none.
    int FindBinding(std::string_view path, std::string_view group = {}) const;
    // Only bindings of these ';'-separated groups count; empty means every binding.
    void SetBindingMask(std::string groups);
    const std::string& bindingMask() const { return mask_; }
    // Restricts every gamepad binding to the pad in this slot (-1: any pad again), by overrides.
    void SetGamepadSlot(int slot);

    void Enable();
    void Disable();
    bool enabled() const { return enabled_; }

    template <class T> T ReadValue() const { return currentValue().as<T>(); }
    InputValue currentValue() const { return {value_, vectorValue()}; }
    InputActionPhase phase() const { return phase_; }
    bool IsPressed() const { return pressed_; }
    bool WasPressedThisFrame() const { return pressedThisFrame_; }
    bool WasReleasedThisFrame() const { return releasedThisFrame_; }
    // Performed in the last update.
    bool triggered() const { return performedThisFrame_; }

    Listener& started() { return *started_; }
    Listener& performed() { return *performed_; }
    Listener& canceled() { return *canceled_; }

    // Called by the input system: reads the bindings and fires the callbacks.
    void update();
    void systemGone();

private:
    friend class InputActionMap;
    bool vectorValue() const { return controlType_ == "Vector2"; }
    void resolve();
    bool bindingActive(size_t index) const;
    Vec2 evaluate(bool& tapped) const;
    Vec2 evaluateComposite(size_t head, size_t& next) const;
    void fire(const std::shared_ptr<Listener>& ev, InputActionPhase phase);
    void resetState();

    std::string name_;
    InputActionType type_;
    std::string controlType_;
    InputSystem* system_;
    LifeToken systemLife_;
    InputActionMap* map_ = nullptr;
    std::vector<InputBinding> bindings_;
    std::vector<ControlPath> resolved_;
    std::string mask_;
    bool enabled_ = false;

    Vec2 value_;
    bool actuated_ = false;
    bool pressed_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool performedThisFrame_ = false;
    InputActionPhase phase_ = InputActionPhase::Disabled;

    // Listener lists are shared so a listener that destroys this action does not pull the list
    // out from under its own call.
    std::shared_ptr<Listener> started_ = std::make_shared<Listener>();
    std::shared_ptr<Listener> performed_ = std::make_shared<Listener>();
    std::shared_ptr<Listener> canceled_ = std::make_shared<Listener>();
    LifeToken life_ = std::make_shared<Lifetime>();
};

InputActionType inputActionTypeFromName(std::string_view name, bool* known = nullptr);

}  // namespace eng
