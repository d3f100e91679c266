#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"

namespace eng {

class InputActionAsset;

// A named group of actions (a player's actions, the menu's actions), enabled together.
class InputActionMap {
public:
    explicit InputActionMap(std::string name) : name_(std::move(name)) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    // A fresh, disabled copy of every action (one per player slot).
    std::unique_ptr<InputActionMap> Clone() const;

    const std::string& name() const { return name_; }
    InputActionAsset* asset() const { return asset_; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    InputAction& AddAction(std::unique_ptr<InputAction> action);
    // The action of this name (case-insensitive), or null; with `failIfAbsent` a miss is logged.
    InputAction* FindAction(std::string_view name, bool failIfAbsent = false) const;

    void Enable();
    void Disable();
    // Whether any of its actions is enabled.
    bool enabled() const;
    void SetBindingMask(const std::string& groups);
    void SetGamepadSlot(int slot);

private:
    friend class InputActionAsset;
    std::string name_;
    InputActionAsset* asset_ = nullptr;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace eng
