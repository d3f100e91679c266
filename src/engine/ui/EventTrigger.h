/*
 * Lets code react to UI events through callbacks instead of a component class per behaviour. The
 * event dispatch calls the interface methods, each of which passes its event to fire with the
 * matching kind, and fire invokes the list stored for that kind. Handlers of different kinds share
 * one signature, so event data reaches them as the base type.
 */
#pragma once
#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/ui/EventHandlers.h"

namespace eng::ui {

// The values index entries_, so they must run from zero without gaps and Cancel must stay last.
enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    Select,
    Deselect,
    Move,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

// Lists of handlers per event kind that code attaches to an element and removes again at run
// time (pads made draggable only while the game is paused, a sound on selection ...). Like any
// handler it takes the events of its kinds for its object, so a parent does not receive them.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler,
                     public IDropHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IMoveHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IEndDragHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
public:
    using Handler = std::function<void(BaseEventData&)>;

    EventToken add(EventTriggerType type, Handler fn);
    bool remove(EventTriggerType type, EventToken token);
    void clear(EventTriggerType type);
    void clear();
    size_t count(EventTriggerType type) const;

    // Dispatch looks for the interface, not for stored handlers, so an enabled trigger takes an
    // event even when its list is empty. With only a click handler added, it still keeps scroll
    // events from reaching a scrolling parent. A handler that needs pointer fields has to cast the
    // event down to PointerEventData.
    void OnPointerEnter(PointerEventData& e) override { fire(EventTriggerType::PointerEnter, e); }
    void OnPointerExit(PointerEventData& e) override { fire(EventTriggerType::PointerExit, e); }
    void OnPointerDown(PointerEventData& e) override { fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { fire(EventTriggerType::PointerClick, e); }
    void OnDrag(PointerEventData& e) override { fire(EventTriggerType::Drag, e); }
    void OnDrop(PointerEventData& e) override { fire(EventTriggerType::Drop, e); }
    void OnScroll(PointerEventData& e) override { fire(EventTriggerType::Scroll, e); }
    void OnSelect(BaseEventData& e) override { fire(EventTriggerType::Select, e); }
    void OnDeselect(BaseEventData& e) override { fire(EventTriggerType::Deselect, e); }
    // Here the object behind the base reference is an AxisEventData, which holds the direction.
    void OnMove(AxisEventData& e) override { fire(EventTriggerType::Move, e); }
    void OnInitializePotentialDrag(PointerEventData& e) override { fire(EventTriggerType::InitializePotentialDrag, e); }
    void OnBeginDrag(PointerEventData& e) override { fire(EventTriggerType::BeginDrag, e); }
    void OnEndDrag(PointerEventData& e) override { fire(EventTriggerType::EndDrag, e); }
    void OnSubmit(BaseEventData& e) override { fire(EventTriggerType::Submit, e); }
    void OnCancel(BaseEventData& e) override { fire(EventTriggerType::Cancel, e); }

private:
    // Cancel is 15, which makes 16 lists; a kind placed after it would index past the array.
    static constexpr size_t kKinds = static_cast<size_t>(EventTriggerType::Cancel) + 1;
    void fire(EventTriggerType type, BaseEventData& e) { entries_[static_cast<size_t>(type)].invoke(e); }
    Event<BaseEventData&> entries_[kKinds];
};

}  // namespace eng::ui
