/*
 * Turns binding path text into a ControlPath, and rewrites the pad slot inside such text. parse()
 * splits off the device and its optional slot, then hands the rest to the key lookup, the gamepad
 * parser or the mouse names. Text it cannot read yields a default ControlPath, whose device is
 * Invalid. The helpers fill their out argument piece by piece, so its content counts only when
 * they return true.
 */
#include "engine/input/ControlPath.h"
#include "engine/input/NameMatch.h"

#include <charconv>

namespace eng {

namespace {

bool parsePart(std::string_view s, ControlPath::Part& out) {
    struct P { std::string_view n; ControlPath::Part p; };
    static constexpr P kParts[] = {{"x", ControlPath::Part::X}, {"y", ControlPath::Part::Y},
                                   {"up", ControlPath::Part::Up}, {"down", ControlPath::Part::Down},
                                   {"left", ControlPath::Part::Left}, {"right", ControlPath::Part::Right}};
    for (const auto& p : kParts) {
        if (sameName(p.n, s)) {
            out = p.p;
            return true;
        }
    }
    return false;
}

bool parseGamepadControl(std::string_view control, ControlPath& out) {
    // Whole button names go first: "dpad/up" is itself a button name and becomes Control::Button,
    // while plain "dpad" falls through to the two-axis control.
    if (auto b = gamepadButtonFromName(control)) {
        out.control = ControlPath::Control::Button;
        out.button = *b;
        return true;
    }
    std::string_view head = control, tail;
    if (auto slash = control.find('/'); slash != std::string_view::npos) {
        head = control.substr(0, slash);
        tail = control.substr(slash + 1);
    }
    if (sameName(head, "leftStick")) out.control = ControlPath::Control::LeftStick;
    else if (sameName(head, "rightStick")) out.control = ControlPath::Control::RightStick;
    else if (sameName(head, "dpad")) out.control = ControlPath::Control::Dpad;
    else if (sameName(head, "leftTrigger") && tail.empty()) out.control = ControlPath::Control::LeftTrigger;
    else if (sameName(head, "rightTrigger") && tail.empty()) out.control = ControlPath::Control::RightTrigger;
    else return false;
    // No tail leaves part at Whole; "leftStick/up" sets Up, and an unknown tail rejects the path.
    return tail.empty() || parsePart(tail, out.part);
}

}  // namespace

ControlPath ControlPath::parse(std::string_view path) {
    ControlPath out;
    if (path.size() < 3 || path.front() != '<') return out;
    const size_t close = path.find('>');
    // The size test keeps path[close + 1] in range when '>' is the last character.
    if (close == std::string_view::npos || close + 1 >= path.size() || path[close + 1] != '/') return out;
    std::string_view device = path.substr(1, close - 1);
    std::string_view control = path.substr(close + 2);
    int slot = -1;
    if (auto hash = device.find('#'); hash != std::string_view::npos) {
        std::string_view num = device.substr(hash + 1);
        device = device.substr(0, hash);
        auto [ptr, ec] = std::from_chars(num.data(), num.data() + num.size(), slot);
        // The number must fill all the text after '#': "#1" gives slot 1, while "#", "#1a" and
        // "#-1" are rejected.
        if (ec != std::errc() || ptr != num.data() + num.size() || slot < 0) return out;
    }

    // Filled apart from out, so a failure halfway still returns the untouched invalid result.
    ControlPath parsed;
    parsed.padSlot = slot;
    // Only gamepads take a slot, so "<Keyboard#0>/w" matches no branch and stays invalid.
    if (sameName(device, "Keyboard") && slot < 0) {
        auto key = keyFromName(control);
        if (!key) return out;
        parsed.device = Device::Keyboard;
        parsed.control = Control::Key;
        parsed.key = *key;
        return parsed;
    }
    if (sameName(device, "Gamepad")) {
        if (!parseGamepadControl(control, parsed)) return out;
        parsed.device = Device::Gamepad;
        return parsed;
    }
    if (sameName(device, "Mouse") && slot < 0) {
        parsed.control = Control::MouseButton;
        if (sameName(control, "leftButton")) parsed.mouseButton = MouseButton::Left;
        else if (sameName(control, "rightButton")) parsed.mouseButton = MouseButton::Right;
        else if (sameName(control, "middleButton")) parsed.mouseButton = MouseButton::Middle;
        else return out;
        parsed.device = Device::Mouse;
        return parsed;
    }
    return out;
}

std::string ControlPath::withPadSlot(std::string_view path, int slot) {
    const size_t close = path.find('>');
    if (path.empty() || path.front() != '<' || close == std::string_view::npos) return std::string(path);
    std::string_view device = path.substr(1, close - 1);
    if (auto hash = device.find('#'); hash != std::string_view::npos) device = device.substr(0, hash);
    if (!sameName(device, "Gamepad")) return std::string(path);
    std::string out = "<Gamepad";
    // A negative slot writes no '#': "<Gamepad#1>/dpad" with -1 becomes "<Gamepad>/dpad", open to
    // any pad.
    if (slot >= 0) {
        out += '#';
        out += std::to_string(slot);
    }
    out += '>';
    out += path.substr(close + 1);
    return out;
}

}  // namespace eng
