#pragma once
#include <cstdint>
#include <map>

#include "engine/input/InputBackend.h"
#include "engine/object/Event.h"

union SDL_Event;
struct _SDL_GameController;

namespace eng {

class InputSystem;

// The one SDL event pump of the program. It turns keyboard, mouse, touch and game controller
// events into device state of the input system, opens and closes controllers as they are
// plugged in and out, and passes window events on: the input system's quit, full-screen (F11),
// resize and focus notices, and every raw window event to `windowEvent` for the render back end.
// Needs only SDL's event and game controller subsystems, so it runs without a window.
class SdlInputBackend final : public InputBackend {
public:
    explicit SdlInputBackend(InputSystem& system);
    ~SdlInputBackend() override;
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    // Whether SDL's subsystems started; without them pump() does nothing.
    bool ok() const { return ok_; }
    void pump() override;
    // Handles one event as pump() would (tests and other pumps call this).
    void feed(const SDL_Event& event);
    const char* name() const override { return "sdl"; }

    int openControllerCount() const { return static_cast<int>(controllers_.size()); }

    Event<const SDL_Event&> windowEvent;

private:
    void controllerAdded(int deviceIndex);
    void controllerRemoved(int32_t instanceId);
    float windowScale(uint32_t windowId, bool vertical) const;

    InputSystem& system_;
    bool ok_ = false;
    std::map<int32_t, _SDL_GameController*> controllers_;
};

}  // namespace eng
