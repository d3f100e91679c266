#pragma once
#include "engine/math/Vec2.h"
#include "engine/ui/EventData.h"

namespace eng::ui {

class EventSystem;

// One input happening as the UI sees it. Positions are screen pixels, origin bottom-left, y up
// (UiInputEvent::fromWindow turns a window position, origin top-left, into one).
struct UiInputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, PointerCancel, Scroll, Navigate, Submit, Cancel };
    Kind kind = Kind::PointerMove;
    // Fingers are 0 and up; the mouse is kMousePointer and keeps hovering between presses.
    int pointerId = 0;
    Vec2 position{};
    Vec2 scrollDelta{};
    MoveDirection direction = MoveDirection::None;

    static constexpr int kMousePointer = -1;
    static Vec2 fromWindow(Vec2 window, float windowHeight) { return {window.x, windowHeight - window.y}; }
};

// Something that feeds the event system once a frame (the input module's pointers, keys and
// gamepads). The UI module asks every source at the start of its input pass.
class UiInputSource {
public:
    virtual ~UiInputSource() = default;
    virtual void feed(EventSystem& events, float unscaledDeltaTime) = 0;
};

}  // namespace eng::ui
