/*
 * Keeps an ordered list of owned maps and answers by passing each request down to them, so a
 * search returns its first match in the order maps and actions were added. Enabling, masking and
 * choosing a gamepad slot act on the maps present at the time of the call.
 */
#include "engine/input/InputActionAsset.h"

#include "engine/core/Log.h"
#include "engine/input/NameMatch.h"

namespace eng {

std::unique_ptr<InputActionAsset> InputActionAsset::Clone() const {
    auto copy = std::make_unique<InputActionAsset>(name_);
    // Goes through AddMap so that each cloned map points back to the copy, not to this set.
    for (const auto& m : maps_) copy->AddMap(m->Clone());
    copy->schemes_ = schemes_;
    copy->mask_ = mask_;
    return copy;
}

InputActionMap& InputActionAsset::AddMap(std::unique_ptr<InputActionMap> map) {
    map->asset_ = this;
    maps_.push_back(std::move(map));
    return *maps_.back();
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name, bool failIfAbsent) const {
    for (const auto& m : maps_) {
        if (sameName(m->name(), name)) return m.get();
    }
    if (failIfAbsent) Log::Error("input actions '", name_, "' have no map '", name, "'");
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view name, bool failIfAbsent) const {
    // "Player/Move" splits at index 6 into map "Player" and action "Move". A name with a slash is
    // looked up in that one map, with no search of the others.
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        if (InputActionMap* m = FindActionMap(name.substr(0, slash))) {
            if (InputAction* a = m->FindAction(name.substr(slash + 1))) return a;
        }
    } else {
        for (const auto& m : maps_) {
            if (InputAction* a = m->FindAction(name)) return a;
        }
    }
    // The inner lookups leave failIfAbsent off, so a miss is logged once, here.
    if (failIfAbsent) Log::Error("input actions '", name_, "' have no action '", name, "'");
    return nullptr;
}

int InputActionAsset::FindBinding(std::string_view path, InputAction** action) const {
    // The index returned counts within the found action's own bindings, so it means nothing
    // without that action.
    for (InputAction* a : allActions()) {
        int i = a->FindBinding(path);
        if (i >= 0) {
            if (action) *action = a;
            return i;
        }
    }
    if (action) *action = nullptr;
    return -1;
}

std::vector<InputAction*> InputActionAsset::allActions() const {
    std::vector<InputAction*> out;
    for (const auto& m : maps_) {
        for (const auto& a : m->actions()) out.push_back(a.get());
    }
    return out;
}

void InputActionAsset::Enable() {
    for (auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : maps_) m->Disable();
}

void InputActionAsset::SetBindingMask(const std::string& groups) {
    mask_ = groups;
    for (auto& m : maps_) m->SetBindingMask(groups);
}

void InputActionAsset::SetGamepadSlot(int slot) {
    for (auto& m : maps_) m->SetGamepadSlot(slot);
}

}  // namespace eng
