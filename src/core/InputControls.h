#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class InputAction;
class InputActionAsset;
class InputActionMap;
struct InputControlScheme;
}  // namespace eng

namespace core {

// The game's input actions as one object per user: an action set built from the definition
// text, with its two maps of three actions each. The first map is the player's ("Player": Move,
// Punch, Pause); the second is the menus' and names its first and third actions like the
// player's (Move, Pause). A text without the player's map leaves Player and Pause null (with a
// log line), so a caller only has to check them.
class InputControls {
public:
    explicit InputControls(std::string_view definitionText);
    ~InputControls();
    InputControls(const InputControls&) = delete;
    InputControls& operator=(const InputControls&) = delete;

    // The action set (null after Dispose).
    eng::InputActionAsset* asset() const { return asset_.get(); }
    eng::InputActionMap* Player = nullptr;
    // The player map's third action.
    eng::InputAction* Pause = nullptr;

    // Only bindings of these ';'-separated groups count ("Keyboard2;Gamepad"); empty: all.
    void SetBindingMask(const std::string& groups);
    const std::string& bindingMask() const;
    // Restricts every gamepad binding to the pad in this slot (-1: any pad).
    void SetGamepadSlot(int slot);
    const std::vector<eng::InputControlScheme>& controlSchemes() const;
    // "Map/Action", or the first action of that name.
    eng::InputAction* FindAction(std::string_view name, bool failIfAbsent = false) const;
    // The first binding with this path: its index, and the action through `action`.
    int FindBinding(std::string_view path, eng::InputAction** action) const;
    std::vector<eng::InputAction*> allActions() const;
    void Enable();
    void Disable();
    // Destroys the action set; the maps and actions it gave out are gone.
    void Dispose();

private:
    std::unique_ptr<eng::InputActionAsset> asset_;
};

}  // namespace core
