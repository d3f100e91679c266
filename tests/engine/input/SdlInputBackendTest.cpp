// The SDL back end without a window: events pushed into SDL's queue (and a virtual game
// controller) come out as device state, actions and pointers.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/input/SdlKeyMap.h"

using namespace eng;

namespace {

// Move can be driven by keys or stick and Punch by key, pad or mouse button, so two actions are
// enough to check each kind of device but touch.
constexpr const char* kDefinition = R"json({ "maps": [ { "name": "Player", "actions": [
    { "name": "Move", "type": "Value", "controlType": "Vector2", "bindings": [
      { "composite": "2DVector", "parts": { "up": "<Keyboard>/w", "down": "<Keyboard>/s",
                                            "left": "<Keyboard>/a", "right": "<Keyboard>/d" } },
      { "path": "<Gamepad>/leftStick" } ] },
    { "name": "Punch", "type": "Button", "bindings": [
      { "path": "<Keyboard>/space" }, { "path": "<Gamepad>/buttonSouth" }, { "path": "<Mouse>/rightButton" } ] } ] } ] })json";

// Runs a back end and an action asset against one InputSystem. The push helpers queue SDL events,
// frame() takes them in, and the tests read the result from the devices or the actions. Pushed
// events have no effect until the next frame().
class SdlInput : public ::testing::Test {
protected:
    void SetUp() override {
        backend = std::make_unique<SdlInputBackend>(input);
        ASSERT_TRUE(backend->ok());
        // Constructing the back end may leave events in SDL's global queue, and so may an earlier
        // test; they would mix with the pushed ones.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        actions = InputActionAsset::FromJson(kDefinition, input);
        actions->Enable();
    }
    void TearDown() override {
        // Both were built on input, so they go first, actions before the back end.
        actions.reset();
        backend.reset();
    }
    // The order matters: pump() hands queued events to the devices and update() turns them into
    // this frame's state. The other way round, each event would show up a frame late.
    void frame() {
        backend->pump();
        input.update();
    }
    void pushKey(Key k, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        // Uses the engine's own key table backwards, so the tests name engine keys and not
        // scancodes.
        e.key.keysym.scancode = static_cast<SDL_Scancode>(sdlScancodeFromKey(k));
        // SDL_PushEvent returns 1 when the event is queued, 0 when a filter drops it and a
        // negative value on error.
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    void pushMouseButton(Uint8 button, bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
    void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }

    InputSystem input;
    std::unique_ptr<SdlInputBackend> backend;
    std::unique_ptr<InputActionAsset> actions;
};

TEST_F(SdlInput, KeyboardEventsDriveActions) {
    InputAction* move = actions->FindAction("Move");
    pushKey(Key::D, true);
    frame();
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2(1, 0));
    EXPECT_TRUE(input.keyboard().wasPressedThisFrame(Key::D));
    pushKey(Key::D, false);
    frame();
    EXPECT_EQ(move->ReadValue<Vec2>(), Vec2(0, 0));

    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.repeat = 1;  // auto-repeat of a key we never saw go down: ignored
    repeat.key.keysym.scancode = SDL_SCANCODE_SPACE;
    SDL_PushEvent(&repeat);
    frame();
    EXPECT_FALSE(actions->FindAction("Punch")->IsPressed());
}

TEST_F(SdlInput, MouseAndTouchArePointers) {
    // Needed before the touch arrives: its fractions are scaled by this size, 0.25 * 800 = 200 and
    // 0.5 * 600 = 300.
    input.pointers().setWindowSize({800, 600});
    pushMouseButton(SDL_BUTTON_LEFT, true, 120, 80);
    pushMouseButton(SDL_BUTTON_RIGHT, true, 120, 80);
    pushFinger(SDL_FINGERDOWN, 42, 0.25f, 0.5f);
    frame();
    const Pointer& mouse = input.pointers().mouse();
    EXPECT_EQ(mouse.id, 0);
    EXPECT_TRUE(mouse.isDown);
    EXPECT_EQ(mouse.position, Vec2(120, 80));
    EXPECT_TRUE(actions->FindAction("Punch")->IsPressed());  // right button
    const Pointer* touch = input.pointers().find(1);
    ASSERT_NE(touch, nullptr);
    EXPECT_EQ(touch->position, Vec2(200, 300));
    EXPECT_TRUE(touch->pressedThisFrame);

    pushFinger(SDL_FINGERMOTION, 42, 0.5f, 0.5f);
    pushFinger(SDL_FINGERUP, 42, 0.5f, 0.5f);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 130;
    motion.motion.y = 70;
    SDL_PushEvent(&motion);
    // Mouse events that SDL makes up from touches are not a second pointer.
    SDL_Event fake{};
    fake.type = SDL_MOUSEMOTION;
    fake.motion.which = SDL_TOUCH_MOUSEID;
    fake.motion.x = 5;
    fake.motion.y = 5;
    SDL_PushEvent(&fake);
    frame();
    // From (120, 80) to (130, 70). Had the made-up motion to (5, 5) counted, the delta would be
    // (-115, -75).
    EXPECT_EQ(input.pointers().mouse().delta, Vec2(10, -10));
    touch = input.pointers().find(1);
    ASSERT_NE(touch, nullptr);
    EXPECT_TRUE(touch->releasedThisFrame);
    // 0.25 to 0.5 of an 800 wide window is 200; the lift happens at the same point and adds
    // nothing.
    EXPECT_EQ(touch->delta, Vec2(200, 0));
    // The lifted touch is still listed in its release frame, so one more frame is needed before
    // the count is 0.
    frame();
    EXPECT_EQ(input.pointers().touchCount(), 0);
}

TEST_F(SdlInput, WindowNoticesAreForwarded) {
    int quits = 0, fullscreen = 0, rawWindow = 0;
    std::vector<int> sizes;
    input.quitRequested.add([&] { ++quits; });
    input.fullscreenToggled.add([&] { ++fullscreen; });
    input.windowResized.add([&](int w, int h) { sizes = {w, h}; });
    backend->windowEvent.add([&](const SDL_Event&) { ++rawWindow; });

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    pushKey(Key::F11, true);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resized.window.data1 = 1024;
    resized.window.data2 = 768;
    SDL_PushEvent(&resized);
    frame();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(fullscreen, 1);
    // Of the three events, just the window one is passed on raw; the quit and the key press are
    // not.
    EXPECT_EQ(rawWindow, 1);
    EXPECT_EQ(sizes, (std::vector<int>{1024, 768}));
    EXPECT_EQ(input.pointers().windowSize(), Vec2(1024, 768));

    // Losing focus lets go of held keys.
    pushKey(Key::Space, true);
    frame();
    EXPECT_TRUE(actions->FindAction("Punch")->IsPressed());
    // No key-up is pushed for Space, so the release can come from this event alone.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&focus);
    frame();
    EXPECT_FALSE(actions->FindAction("Punch")->IsPressed());
}

TEST_F(SdlInput, VirtualControllerHotPlugAndState) {
    std::vector<std::string> notices;
    input.gamepads().added.add([&](int slot, const std::string&) { notices.push_back("added " + std::to_string(slot)); });
    input.gamepads().removed.add([&](int slot, const std::string&) { notices.push_back("removed " + std::to_string(slot)); });

    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    // One bit for each axis, starting at bit 0: six axes give 63. The button mask below is built
    // the same way.
    desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
    desc.name = "Test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    frame();
    ASSERT_EQ(notices, (std::vector<std::string>{"added 0"}));
    ASSERT_EQ(backend->openControllerCount(), 1);

    // SDL finds a stick by instance id only while it is open, so this also shows that the back end
    // opened the pad.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    // SDL's vertical axis grows downwards while Move has up as positive, so full negative reads as
    // y = 1.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // SDL's up
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    frame();
    Vec2 v = actions->FindAction("Move")->ReadValue<Vec2>();
    EXPECT_NEAR(v.x, 0.f, 1e-4f);
    EXPECT_NEAR(v.y, 1.f, 1e-4f);
    EXPECT_TRUE(actions->FindAction("Punch")->IsPressed());
    EXPECT_TRUE(input.gamepads().slot(0)->isHeld(GamepadButton::South));

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    frame();
    EXPECT_EQ(notices, (std::vector<std::string>{"added 0", "removed 0"}));
    EXPECT_EQ(input.gamepads().count(), 0);
    EXPECT_EQ(backend->openControllerCount(), 0);
    frame();
    EXPECT_FALSE(actions->FindAction("Punch")->IsPressed());
    EXPECT_EQ(actions->FindAction("Move")->ReadValue<Vec2>(), Vec2());
}

}  // namespace
