#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"

namespace eng {

class InputSystem;

// A control scheme: a binding group and the devices it uses ("Keyboard1" with the keyboard).
struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<std::string> devices;
};

// A set of action maps built from a JSON definition text:
//
//   { "name": "Controls",
//     "controlSchemes": [ { "name": "Keyboard1", "devices": ["Keyboard"] } ],
//     "maps": [ { "name": "Player", "actions": [
//        { "name": "Move", "type": "Value", "controlType": "Vector2", "bindings": [
//            { "composite": "2DVector", "groups": "Keyboard1", "mode": "DigitalNormalized",
//              "parts": { "up": "<Keyboard>/w", "down": "<Keyboard>/s",
//                         "left": "<Keyboard>/a", "right": "<Keyboard>/d" } },
//            { "path": "<Gamepad>/leftStick", "groups": "Gamepad" } ] },
//        { "name": "Punch", "type": "Button", "bindings": [ { "path": "<Keyboard>/space" } ] } ] } ] }
//
// Reading is tolerant: unknown fields are ignored, a bad entry is logged and skipped, and a text
// that is not JSON gives an empty set.
class InputActionAsset {
public:
    explicit InputActionAsset(std::string name = {}) : name_(std::move(name)) {}
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    static std::unique_ptr<InputActionAsset> FromJson(std::string_view text, InputSystem& system);
    std::unique_ptr<InputActionAsset> Clone() const;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    InputActionMap& AddMap(std::unique_ptr<InputActionMap> map);
    void AddControlScheme(InputControlScheme scheme) { schemes_.push_back(std::move(scheme)); }

    InputActionMap* FindActionMap(std::string_view name, bool failIfAbsent = false) const;
    // "Map/Action", or the first action of that name in any map.
    InputAction* FindAction(std::string_view name, bool failIfAbsent = false) const;
    // The first binding with this path in any action: its index, and the action through `action`.
    int FindBinding(std::string_view path, InputAction** action) const;
    // Every action of every map, in order.
    std::vector<InputAction*> allActions() const;

    void Enable();
    void Disable();
    void SetBindingMask(const std::string& groups);
    const std::string& bindingMask() const { return mask_; }
    void SetGamepadSlot(int slot);

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
    std::string mask_;
};

}  // namespace eng
