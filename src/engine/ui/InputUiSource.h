#pragma once
#include "engine/ui/EventData.h"
#include "engine/ui/UiInput.h"

namespace eng {
class Engine;
class InputSystem;
}  // namespace eng

namespace eng::ui {

class UiModule;

// Feeds the event system from the engine's input module each frame: the mouse and the touch
// fingers as pointers (the mouse as UiInputEvent::kMousePointer, finger n of the input module
// as pointer n - 1), the wheel as scrolling, the arrow keys, WASD, the d-pad and the left stick
// as navigation (repeating while held; a key or button pressed and let go within one frame
// moves once, two such taps twice), Enter and the gamepad's south button as submit, Escape
// and the east button as cancel. Does nothing while the engine has no input module.
class InputUiSource : public UiInputSource {
public:
    InputUiSource(Engine& engine, UiModule& ui);
    void feed(EventSystem& events, float unscaledDeltaTime) override;

    // The navigation direction the held keys, pads and sticks ask for (None below the dead zone).
    static MoveDirection heldDirection(const InputSystem& input);
    // How often the keys and d-pad buttons of a direction went down during the last frame.
    static int presses(const InputSystem& input, MoveDirection dir);

private:
    void feedPointers(EventSystem& events, InputSystem& input);
    void feedNavigation(EventSystem& events, InputSystem& input, float dt);

    Engine* engine_;
    UiModule* ui_;
    MoveDirection held_ = MoveDirection::None;
    float repeatIn_ = 0.f;
};

}  // namespace eng::ui
