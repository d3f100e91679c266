#pragma once
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace eng::ui {

class EventSystem;

enum class MoveDirection { Left, Up, Right, Down, None };

// What every UI event carries: the event system and the selected control at the time.
struct BaseEventData {
    EventSystem* eventSystem = nullptr;
    // The control that is (or has just become) selected.
    Ref<GameObject> selectedObject;
    bool used = false;
    void Use() { used = true; }
    virtual ~BaseEventData() = default;
};

// One pointer (a finger or the mouse) and its press. Each pointer id has its own record, so
// several fingers press and drag different controls at once.
struct PointerEventData : BaseEventData {
    int pointerId = 0;
    // Screen pixels, origin bottom-left, y up.
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
    Vec2 scrollDelta{};
    // The topmost object under the pointer now, and when the press began.
    Ref<GameObject> pointerCurrentRaycast;
    Ref<GameObject> pointerPressRaycast;
    // The object that received the press (down or click handler), the object first hit by the
    // press, the object receiving the drag, and the object the pointer is over.
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    // The control of the previous press (for counting double clicks).
    Ref<GameObject> lastPress;
    std::vector<Ref<GameObject>> hovered;
    bool pressed = false;
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    float clickTime = 0.f;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.f; }
};

// A navigation step (keyboard arrows, gamepad stick or d-pad).
struct AxisEventData : BaseEventData {
    MoveDirection moveDir = MoveDirection::None;
    Vec2 moveVector{};
};

}  // namespace eng::ui
