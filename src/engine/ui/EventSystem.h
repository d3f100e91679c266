#pragma once
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiSettings.h"

namespace eng::ui {

class UiModule;
class Graphic;

// One object under a pointer, topmost first in a raycast.
struct RaycastResult {
    Ref<GameObject> gameObject;
    int sortingOrder = 0;
    int depth = 0;  // drawing order inside its canvas
};

// Turns pointer, navigation and submit input into UI events and keeps the selected control.
//
// Input arrives as queued UiInputEvents (from the input module or a test) and is handled at the
// start of the frame. Each pointer id is tracked on its own: a press goes to the topmost control
// under it, and that control keeps the pointer (drag, up, click) until it is released, wherever
// the pointer goes, so four fingers can drive four pads. Navigation moves the selection to the
// nearest control in the direction; submit and cancel go to the selected control.
class EventSystem {
public:
    explicit EventSystem(UiModule& module);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system of the current engine (null before the UI is installed).
    static EventSystem* current();

    // Input, queued for the next input pass.
    void enqueue(const UiInputEvent& e);
    void pointerDown(int pointerId, Vec2 screen);
    void pointerMove(int pointerId, Vec2 screen);
    void pointerUp(int pointerId, Vec2 screen);
    // A press that ends without a click (a touch taken over by the system).
    void pointerCancel(int pointerId);
    void scroll(int pointerId, Vec2 screen, Vec2 delta);
    void navigate(MoveDirection direction);
    void submit();
    void cancel();
    // Handles every queued input now (the UI module calls it at the start of each frame).
    void processEvents();

    // Selection.
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go);
    void SetSelectedGameObject(GameObject* go, BaseEventData& data);
    // Selected when navigation starts with nothing selected.
    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    void setFirstSelectedGameObject(GameObject* go) { firstSelected_ = Ref<GameObject>(go); }
    bool alreadySelecting() const { return selecting_; }

    bool sendNavigationEvents = true;
    float pixelDragThreshold = UiSettings::kDragThresholdPixels;

    // Everything under a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vec2 screen) const;
    GameObject* topmostAt(Vec2 screen) const;
    // The state of one pointer (null when it is not known).
    const PointerEventData* pointer(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;

private:
    PointerEventData& pointerData(int id);
    void fill(BaseEventData& d) const;
    void handle(const UiInputEvent& e);
    void processDown(PointerEventData& p, Vec2 pos);
    void processMove(PointerEventData& p, Vec2 pos);
    void processUp(PointerEventData& p, Vec2 pos, bool cancelled);
    void processScroll(PointerEventData& p, Vec2 pos, Vec2 delta);
    void processDrag(PointerEventData& p);
    void updateHover(PointerEventData& p, GameObject* over);
    void exitAll(PointerEventData& p);
    void deselectIfSelectionChanged(GameObject* pressed, BaseEventData& d);
    void processNavigate(MoveDirection dir);
    void processSubmit(bool submit);
    void setPointerPosition(PointerEventData& p, Vec2 pos);

    UiModule& module_;
    std::map<int, std::unique_ptr<PointerEventData>> pointers_;
    std::deque<UiInputEvent> queue_;
    Ref<GameObject> selected_;
    Ref<GameObject> firstSelected_;
    bool selecting_ = false;
    bool processing_ = false;
};

}  // namespace eng::ui
