#pragma once
#include <string>
#include <string_view>

// The game's input actions as data: the definition text the input wrapper builds its action set
// from, and the binding groups that tell the four player slots apart.
namespace content::InputDefaults {

// Two maps. "Player": Move (two axes), Punch, Pause. "UI": Move, Submit, Pause.
// Each of the four keyboard players has a group of distinct keys ("Keyboard1".."Keyboard4":
// WASD + Space, arrows + Right Ctrl, IJKL + U, numpad 8456 + numpad 0); every gamepad binding
// is in the group "Gamepad" (restrict a copy to one pad with SetGamepadSlot).
std::string_view definitionText();

inline constexpr const char* kGamepadGroup = "Gamepad";
// "Keyboard1" for slot 0 .. "Keyboard4" for slot 3; slots out of range get "Keyboard1".
std::string keyboardGroup(int slot);

}  // namespace content::InputDefaults
