/*
 * Loads one action set and forwards calls to it, so callers need no null check of their own. The
 * constructor caches two raw pointers into the set. When there is no set, because loading gave
 * none or Dispose ran, the setters do nothing and the queries return an empty result.
 */
#include "core/InputControls.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"

namespace core {

namespace {
constexpr size_t kActionsPerMap = 3;
constexpr size_t kPauseAction = 2;
// Returned by reference when there is no set, so both must outlive the call; a temporary would
// leave the caller a dangling reference.
const std::string kNoMask;
const std::vector<eng::InputControlScheme> kNoSchemes;
}  // namespace

InputControls::InputControls(std::string_view definitionText) : asset_(eng::Input::LoadActions(definitionText)) {
    if (!asset_ || asset_->maps().empty()) {
        eng::Log::Error("InputControls: the actions definition has no map; the player cannot steer");
        return;
    }
    const auto& maps = asset_->maps();
    Player = maps[0].get();
    if (Player->actions().size() < kActionsPerMap)
        eng::Log::Warn("InputControls: map '", Player->name(), "' has ", Player->actions().size(), " actions, not ",
                       kActionsPerMap);
    // The index counts from 0, so a map of two actions fails the test (2 > 2) and Pause stays
    // null.
    if (Player->actions().size() > kPauseAction) Pause = Player->actions()[kPauseAction].get();
    if (maps.size() < 2) eng::Log::Warn("InputControls: the actions definition has no second map");
}

// Defined here because destroying the unique_ptr needs the complete asset type, which the header
// only forward-declares.
InputControls::~InputControls() = default;

void InputControls::SetBindingMask(const std::string& groups) {
    if (asset_) asset_->SetBindingMask(groups);
}

const std::string& InputControls::bindingMask() const { return asset_ ? asset_->bindingMask() : kNoMask; }

void InputControls::SetGamepadSlot(int slot) {
    if (asset_) asset_->SetGamepadSlot(slot);
}

const std::vector<eng::InputControlScheme>& InputControls::controlSchemes() const {
    return asset_ ? asset_->controlSchemes() : kNoSchemes;
}

eng::InputAction* InputControls::FindAction(std::string_view name, bool failIfAbsent) const {
    return asset_ ? asset_->FindAction(name, failIfAbsent) : nullptr;
}

int InputControls::FindBinding(std::string_view path, eng::InputAction** action) const {
    if (!asset_) {
        // Cleared so the caller does not read a stale action next to the -1.
        if (action) *action = nullptr;
        return -1;
    }
    return asset_->FindBinding(path, action);
}

std::vector<eng::InputAction*> InputControls::allActions() const {
    return asset_ ? asset_->allActions() : std::vector<eng::InputAction*>{};
}

void InputControls::Enable() {
    if (asset_) asset_->Enable();
}

void InputControls::Disable() {
    if (asset_) asset_->Disable();
}

void InputControls::Dispose() {
    // Both point into the set, so they are cleared before it goes.
    Player = nullptr;
    Pause = nullptr;
    asset_.reset();
}

}  // namespace core
