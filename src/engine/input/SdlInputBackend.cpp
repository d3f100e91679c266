/*
 * Drains the SDL event queue and translates each event into calls on the input system's devices or
 * into notices to listeners. pump() polls and feed() does the translating, so device changes stay
 * raw until InputSystem::update() commits them, while notices fire at once, inside feed().
 * Controllers are opened and closed here and held by SDL instance id, the same id under which the
 * gamepads are fed. The input system is held by reference and must outlive this object while
 * events are handled.
 */
#include "engine/input/SdlInputBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/InputSettings.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlKeyMap.h"

namespace eng {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// Buttons are named by position, so SDL's A, B, X and Y become South, East, West and North.
// Buttons without a counterpart give nullopt and are dropped by feed().
std::optional<GamepadButton> buttonOf(Uint8 b) {
    switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Select;
    case SDL_CONTROLLER_BUTTON_GUIDE: return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStickPress;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStickPress;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DpadRight;
    default: return std::nullopt;
    }
}

// SDL axes run down for y; ours run up.
void feedAxis(Gamepads& pads, int32_t id, Uint8 axis, Sint16 raw) {
    // The raw range is lopsided: 32767 gives exactly 1, but -32768 gives slightly less than -1 and
    // is clamped.
    const float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pads.setAxis(id, GamepadAxis::LeftX, v); break;
    case SDL_CONTROLLER_AXIS_LEFTY: pads.setAxis(id, GamepadAxis::LeftY, -v); break;
    case SDL_CONTROLLER_AXIS_RIGHTX: pads.setAxis(id, GamepadAxis::RightX, v); break;
    case SDL_CONTROLLER_AXIS_RIGHTY: pads.setAxis(id, GamepadAxis::RightY, -v); break;
    // Triggers run from 0 to 1, so a negative reading counts as not pulled.
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: pads.setAxis(id, GamepadAxis::LeftTrigger, std::max(v, 0.f)); break;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: pads.setAxis(id, GamepadAxis::RightTrigger, std::max(v, 0.f)); break;
    default: break;
    }
}

std::optional<MouseButton> mouseButtonOf(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

}  // namespace

SdlInputBackend::SdlInputBackend(InputSystem& system) : system_(system) {
    // Touches come as touches and the mouse as the mouse: no synthesised copies of either.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets controllers go on reporting while the window is not focused.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(kSubsystems) != 0) {
        Log::Error("input: SDL events and game controllers did not start: ", SDL_GetError());
        return;
    }
    ok_ = true;
}

SdlInputBackend::~SdlInputBackend() {
    // Controllers have to be closed while their subsystem is still running.
    for (auto& [id, gc] : controllers_) SDL_GameControllerClose(gc);
    controllers_.clear();
    // Balances the constructor's init, and only if that succeeded, as SDL counts subsystem users.
    if (ok_) SDL_QuitSubSystem(kSubsystems);
}

void SdlInputBackend::pump() {
    if (!ok_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) feed(e);
}

// Gives the window extent that a normalised touch coordinate is multiplied by. If the event names
// no window, or its size is not positive, the size stored in Pointers is used, which lets touches
// work without a window.
float SdlInputBackend::windowScale(uint32_t windowId, bool vertical) const {
    int w = 0, h = 0;
    if (SDL_Window* win = windowId ? SDL_GetWindowFromID(windowId) : nullptr) SDL_GetWindowSize(win, &w, &h);
    if (w > 0 && h > 0) return static_cast<float>(vertical ? h : w);
    Vec2 size = system_.pointers().windowSize();
    return vertical ? size.y : size.x;
}

// Takes a device index, which is valid only for opening and can change as pads come and go.
// Everything afterwards goes by the instance id, which stays with the pad while it is connected.
void SdlInputBackend::controllerAdded(int deviceIndex) {
    SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
    if (!gc) {
        Log::Warn("input: game controller ", deviceIndex, " could not be opened: ", SDL_GetError());
        return;
    }
    const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
    // Opening a controller twice returns the same handle with a higher reference count, so the
    // close here gives back only the extra reference.
    if (controllers_.count(id)) {
        SDL_GameControllerClose(gc);  // already open: SDL reports connected pads again at start
        return;
    }
    controllers_[id] = gc;
    // SDL may have no name for the controller and return null.
    const char* name = SDL_GameControllerName(gc);
    system_.gamepads().connect(id, name ? name : "gamepad");
}

void SdlInputBackend::controllerRemoved(int32_t instanceId) {
    auto it = controllers_.find(instanceId);
    // A pad that failed to open, or was already removed, has no entry and needs no disconnect.
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->second);
    controllers_.erase(it);
    system_.gamepads().disconnect(instanceId);
}

void SdlInputBackend::feed(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: system_.quitRequested.invoke(); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Stored before the notice goes out, so a listener that asks for windowSize() gets the
            // new size.
            system_.pointers().setWindowSize(
                {static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)});
            system_.windowResized.invoke(e.window.data1, e.window.data2);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Key and button releases may go to another window from now on, so everything held is
            // let go here. The releases show in device state at the next commit().
            system_.releaseAll();
            system_.focusChanged.invoke(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: system_.focusChanged.invoke(true); break;
        default: break;
        }
        // Sent for window events of every kind, after the input system has handled its own.
        windowEvent.invoke(e);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = e.type == SDL_KEYDOWN;
        // Keyboard would ignore a repeat anyway, but without this check holding the full-screen
        // key would toggle again and again.
        if (down && e.key.repeat) break;
        const Key key = keyFromSdlScancode(e.key.keysym.scancode);
        // An unmapped scancode becomes Key::None, which setKey() ignores.
        system_.keyboard().setKey(key, down);
        if (down && key == InputSettings::kFullscreenKey) system_.fullscreenToggled.invoke();
        break;
    }
    case SDL_MOUSEMOTION:
        // Mouse events that SDL makes from touches are skipped, since the finger events already
        // report them. The wheel and button cases do the same, and the finger case skips touches
        // made from the mouse.
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        system_.pointers().mouseMoved({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;
        if (auto b = mouseButtonOf(e.button.button)) {
            system_.pointers().mouseButton(*b, e.type == SDL_MOUSEBUTTONDOWN,
                                           {static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
        }
        break;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        // The precise value keeps fractions of a notch from smooth scrolling; several events in
        // one frame add up.
        system_.pointers().mouseWheel(e.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        // Finger positions arrive as fractions of the window: x = 0.5 in a window 1280 wide gives
        // pixel 640.
        const Vec2 pos{e.tfinger.x * windowScale(e.tfinger.windowID, false),
                       e.tfinger.y * windowScale(e.tfinger.windowID, true)};
        // Fingers of different touch devices may share ids; key them by both.
        const int64_t finger = static_cast<int64_t>(e.tfinger.touchId) * 1000003 + e.tfinger.fingerId;
        if (e.type == SDL_FINGERDOWN) system_.pointers().touchDown(finger, pos);
        else if (e.type == SDL_FINGERMOTION) system_.pointers().touchMoved(finger, pos);
        else system_.pointers().touchUp(finger, pos);
        break;
    }
    // For this event `which` is a device index; for the other controller events below it is the
    // instance id.
    case SDL_CONTROLLERDEVICEADDED: controllerAdded(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: controllerRemoved(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (auto b = buttonOf(e.cbutton.button)) {
            system_.gamepads().setButton(e.cbutton.which, *b, e.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
    case SDL_CONTROLLERAXISMOTION: feedAxis(system_.gamepads(), e.caxis.which, e.caxis.axis, e.caxis.value); break;
    default: break;
    }
}

}  // namespace eng
