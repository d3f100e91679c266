/*
 * Owns a group of actions and repeats each call on all of them, keeping no enabled flag or mask of
 * its own.
 */
#include "engine/input/InputActionMap.h"

#include "engine/core/Log.h"
#include "engine/input/NameMatch.h"

namespace eng {

std::unique_ptr<InputActionMap> InputActionMap::Clone() const {
    auto copy = std::make_unique<InputActionMap>(name_);
    // AddAction links each clone to the new map. The copy belongs to no asset until one adds it.
    for (const auto& a : actions_) copy->AddAction(a->Clone());
    return copy;
}

InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
    action->map_ = this;
    actions_.push_back(std::move(action));
    return *actions_.back();
}

InputAction* InputActionMap::FindAction(std::string_view name, bool failIfAbsent) const {
    for (const auto& a : actions_) {
        // With duplicate names the action added first wins.
        if (sameName(a->name(), name)) return a.get();
    }
    if (failIfAbsent) Log::Error("input map '", name_, "' has no action '", name, "'");
    return nullptr;
}

void InputActionMap::Enable() {
    for (auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
    for (auto& a : actions_) a->Disable();
}

// Asks the actions each time, so one enabled singly makes the map count as enabled, and an empty
// map is never enabled.
bool InputActionMap::enabled() const {
    for (const auto& a : actions_) {
        if (a->enabled()) return true;
    }
    return false;
}

void InputActionMap::SetBindingMask(const std::string& groups) {
    for (auto& a : actions_) a->SetBindingMask(groups);
}

void InputActionMap::SetGamepadSlot(int slot) {
    for (auto& a : actions_) a->SetGamepadSlot(slot);
}

}  // namespace eng
