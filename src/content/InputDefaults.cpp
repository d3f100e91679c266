/*
 * Holds the whole input set-up as one JSON text and hands out the binding group names that go with
 * it. A caller gets the text from definitionText and asks keyboardGroup which group belongs to a
 * keyboard slot. The two are tied only by spelling: the names that keyboardGroup builds must match
 * the schemes and "groups" entries in the text, so a renamed group has to change in both places.
 * Nothing here parses the text or keeps state.
 */
#include "content/InputDefaults.h"

namespace content::InputDefaults {

namespace {

// The raw string's json delimiter lets quotes and brackets stand unescaped. A "groups" value may
// name several groups joined by semicolons: Escape is written once and serves all four keyboard
// groups. In "Player" each keyboard group has its own Move and Punch keys, while "UI" gives all
// four the same ones, with a list of two keys for each direction.
constexpr std::string_view kText = R"json({
  "name": "InputControls",
  "controlSchemes": [
    { "name": "Keyboard1", "devices": ["Keyboard"] },
    { "name": "Keyboard2", "devices": ["Keyboard"] },
    { "name": "Keyboard3", "devices": ["Keyboard"] },
    { "name": "Keyboard4", "devices": ["Keyboard"] },
    { "name": "Gamepad", "devices": ["Gamepad"] }
  ],
  "maps": [
    { "name": "Player", "actions": [
      { "name": "Move", "type": "Value", "controlType": "Vector2", "bindings": [
        { "composite": "2DVector", "groups": "Keyboard1", "parts": {
            "up": "<Keyboard>/w", "down": "<Keyboard>/s", "left": "<Keyboard>/a", "right": "<Keyboard>/d" } },
        { "composite": "2DVector", "groups": "Keyboard2", "parts": {
            "up": "<Keyboard>/upArrow", "down": "<Keyboard>/downArrow",
            "left": "<Keyboard>/leftArrow", "right": "<Keyboard>/rightArrow" } },
        { "composite": "2DVector", "groups": "Keyboard3", "parts": {
            "up": "<Keyboard>/i", "down": "<Keyboard>/k", "left": "<Keyboard>/j", "right": "<Keyboard>/l" } },
        { "composite": "2DVector", "groups": "Keyboard4", "parts": {
            "up": "<Keyboard>/numpad8", "down": "<Keyboard>/numpad5",
            "left": "<Keyboard>/numpad4", "right": "<Keyboard>/numpad6" } },
        { "path": "<Gamepad>/leftStick", "groups": "Gamepad" },
        { "path": "<Gamepad>/dpad", "groups": "Gamepad" }
      ] },
      { "name": "Punch", "type": "Button", "bindings": [
        { "path": "<Keyboard>/space", "groups": "Keyboard1" },
        { "path": "<Keyboard>/rightCtrl", "groups": "Keyboard2" },
        { "path": "<Keyboard>/u", "groups": "Keyboard3" },
        { "path": "<Keyboard>/numpad0", "groups": "Keyboard4" },
        { "path": "<Gamepad>/buttonSouth", "groups": "Gamepad" },
        { "path": "<Gamepad>/rightShoulder", "groups": "Gamepad" }
      ] },
      { "name": "Pause", "type": "Button", "bindings": [
        { "path": "<Keyboard>/escape", "groups": "Keyboard1;Keyboard2;Keyboard3;Keyboard4" },
        { "path": "<Gamepad>/start", "groups": "Gamepad" }
      ] }
    ] },
    { "name": "UI", "actions": [
      { "name": "Move", "type": "PassThrough", "controlType": "Vector2", "bindings": [
        { "composite": "2DVector", "groups": "Keyboard1;Keyboard2;Keyboard3;Keyboard4", "parts": {
            "up": ["<Keyboard>/w", "<Keyboard>/upArrow"], "down": ["<Keyboard>/s", "<Keyboard>/downArrow"],
            "left": ["<Keyboard>/a", "<Keyboard>/leftArrow"], "right": ["<Keyboard>/d", "<Keyboard>/rightArrow"] } },
        { "path": "<Gamepad>/leftStick", "groups": "Gamepad" },
        { "path": "<Gamepad>/dpad", "groups": "Gamepad" }
      ] },
      { "name": "Submit", "type": "Button", "bindings": [
        { "path": "<Keyboard>/enter", "groups": "Keyboard1;Keyboard2;Keyboard3;Keyboard4" },
        { "path": "<Keyboard>/space", "groups": "Keyboard1;Keyboard2;Keyboard3;Keyboard4" },
        { "path": "<Gamepad>/buttonSouth", "groups": "Gamepad" }
      ] },
      { "name": "Pause", "type": "Button", "bindings": [
        { "path": "<Keyboard>/escape", "groups": "Keyboard1;Keyboard2;Keyboard3;Keyboard4" },
        { "path": "<Gamepad>/start", "groups": "Gamepad" },
        { "path": "<Gamepad>/buttonEast", "groups": "Gamepad" }
      ] }
    ] }
  ]
})json";

}  // namespace

// The view points at a string literal, so it stays valid for the whole run and no caller has to
// keep a copy.
std::string_view definitionText() { return kText; }

std::string keyboardGroup(int slot) {
    // Slots -1 and 4 both fall back to slot 0, so the result is a group that exists in the text;
    // such a slot then shares the first player's keys.
    if (slot < 0 || slot > 3) slot = 0;
    return "Keyboard" + std::to_string(slot + 1);
}

}  // namespace content::InputDefaults
