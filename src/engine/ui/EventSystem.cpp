/*
 * Drains queued input and turns each entry into handler calls on game objects. The public feeders
 * only append to the queue; processEvents pops entries in order and handle routes each to its
 * step. Pointer steps share one record per pointer id, so what a press stores decides which
 * objects later get the drag, release, click and drop. Navigation, submit and cancel go to the one
 * shared selection instead, which a press may clear. Handlers can destroy objects or change the
 * selection, so references are resolved again and event data refilled between steps.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicCollector.h"
#include "engine/ui/UiModule.h"

namespace eng::ui {

using namespace ExecuteEvents;

namespace {
constexpr float kDoubleClickSeconds = 0.3f;
constexpr int kMaxEventsPerPass = 10000;
}  // namespace

EventSystem::EventSystem(UiModule& module) : module_(module) {}
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() {
    Engine* e = Engine::currentOrNull();
    UiModule* ui = e ? UiModule::of(*e) : nullptr;
    return ui ? &ui->eventSystem() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Input

void EventSystem::enqueue(const UiInputEvent& e) { queue_.push_back(e); }

void EventSystem::pointerDown(int id, Vec2 screen) {
    enqueue({UiInputEvent::Kind::PointerDown, id, screen, {}, MoveDirection::None});
}
void EventSystem::pointerMove(int id, Vec2 screen) {
    enqueue({UiInputEvent::Kind::PointerMove, id, screen, {}, MoveDirection::None});
}
void EventSystem::pointerUp(int id, Vec2 screen) {
    enqueue({UiInputEvent::Kind::PointerUp, id, screen, {}, MoveDirection::None});
}
void EventSystem::pointerCancel(int id) { enqueue({UiInputEvent::Kind::PointerCancel, id, {}, {}, MoveDirection::None}); }
void EventSystem::scroll(int id, Vec2 screen, Vec2 delta) {
    enqueue({UiInputEvent::Kind::Scroll, id, screen, delta, MoveDirection::None});
}
void EventSystem::navigate(MoveDirection d) { enqueue({UiInputEvent::Kind::Navigate, 0, {}, {}, d}); }
void EventSystem::submit() { enqueue({UiInputEvent::Kind::Submit, 0, {}, {}, MoveDirection::None}); }
void EventSystem::cancel() { enqueue({UiInputEvent::Kind::Cancel, 0, {}, {}, MoveDirection::None}); }

// Each entry is copied and popped before it is handled, because a handler may enqueue more. Those
// land at the back and run in this same pass, up to 10000 entries in total; the rest is dropped,
// so handlers that keep feeding the queue cannot hang the frame.
void EventSystem::processEvents() {
    if (processing_) return;  // a handler feeding input: handled in this same pass
    processing_ = true;
    int guard = 0;
    while (!queue_.empty() && guard++ < kMaxEventsPerPass) {
        UiInputEvent e = queue_.front();
        queue_.pop_front();
        handle(e);
    }
    if (!queue_.empty()) {
        Log::Warn("UI input: dropping ", queue_.size(), " events fed back while handling input");
        queue_.clear();
    }
    processing_ = false;
}

void EventSystem::handle(const UiInputEvent& e) {
    using K = UiInputEvent::Kind;
    switch (e.kind) {
    case K::PointerDown: {
        PointerEventData& p = pointerData(e.pointerId);
        if (p.pressed) processUp(p, e.position, true);  // a lost release: end the old press
        processDown(p, e.position);
        break;
    }
    case K::PointerMove:
        processMove(pointerData(e.pointerId), e.position);
        break;
    case K::PointerUp: {
        auto it = pointers_.find(e.pointerId);
        if (it == pointers_.end() || !it->second->pressed) break;
        processUp(*it->second, e.position, false);
        break;
    }
    case K::PointerCancel: {
        auto it = pointers_.find(e.pointerId);
        if (it == pointers_.end()) break;
        if (it->second->pressed) processUp(*it->second, it->second->position, true);
        break;
    }
    case K::Scroll:
        processScroll(pointerData(e.pointerId), e.position, e.scrollDelta);
        break;
    case K::Navigate:
        processNavigate(e.direction);
        break;
    case K::Submit:
        processSubmit(true);
        break;
    case K::Cancel:
        processSubmit(false);
        break;
    }
}

// Records are created on first use and stay after release, since lastPress and clickTime must
// survive until the next press to count double clicks. Each sits behind its own pointer, so the
// reference stays valid while other ids are added.
PointerEventData& EventSystem::pointerData(int id) {
    auto& slot = pointers_[id];
    if (!slot) {
        slot = std::make_unique<PointerEventData>();
        slot->pointerId = id;
    }
    return *slot;
}

// Called again between events because records are reused: otherwise a used flag set for one event
// would carry into the next, and selectedObject could name an earlier selection.
void EventSystem::fill(BaseEventData& d) const {
    d.eventSystem = const_cast<EventSystem*>(this);
    d.selectedObject = selected_;
    d.used = false;
}

void EventSystem::setPointerPosition(PointerEventData& p, Vec2 pos) {
    p.delta = pos - p.position;
    p.position = pos;
    p.pointerCurrentRaycast = Ref<GameObject>(topmostAt(pos));
}

// ---------------------------------------------------------------------------------------------
// Raycasts

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) const {
    std::vector<RaycastResult> out;
    std::vector<GraphicNode> nodes;
    // Canvases and nodes are both walked backwards, which gives topmost first without sorting;
    // topmostAt relies on this when it takes the front.
    auto canvases = module_.canvasesInOrder();
    // Topmost canvas first; inside a canvas the last drawn first.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        if (!c->isRootCanvas()) continue;
        nodes.clear();
        GraphicCollector::collect(*c, nodes);
        for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
            const GraphicNode& n = nodes[static_cast<size_t>(i)];
            // A sprite drawn inside the canvas is never a pointer target.
            if (!n.graphic || !n.graphic->raycastTarget || !n.blocksRaycasts) continue;
            if (n.clipped && !n.clip.Contains(screen)) continue;
            if (!n.graphic->Raycast(screen)) continue;
            // The depth is the index in the collected drawing order: of three nodes the last drawn
            // is tested first and reports 2.
            out.push_back({Ref<GameObject>(&n.graphic->gameObject()), c->sortingOrder(), i});
        }
    }
    return out;
}

GameObject* EventSystem::topmostAt(Vec2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

const PointerEventData* EventSystem::pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : it->second.get();
}

bool EventSystem::IsPointerOverGameObject(int id) const {
    const PointerEventData* p = pointer(id);
    return p && p->pointerCurrentRaycast.get() != nullptr;
}

// ---------------------------------------------------------------------------------------------
// Pointers

void EventSystem::updateHover(PointerEventData& p, GameObject* over) {
    // Sends exits and enters only below the nearest shared ancestor. With a panel holding A and B,
    // going from A to B sends an exit to A and an enter to B, and the panel gets neither. Both
    // chains run from the innermost object upwards.
    GameObject* old = p.pointerEnter.get();
    if (old == over) return;
    // Common ancestor: objects under it keep the pointer inside.
    GameObject* common = nullptr;
    if (old && over)
        for (Transform* t = &old->transform(); t && !common; t = t->parent())
            if (over->transform().IsChildOf(t)) common = &t->gameObject();
    fill(p);
    if (old) {
        // The chain is collected before any call, since a handler may reparent or destroy objects
        // on the way up.
        std::vector<Ref<GameObject>> chain;
        for (Transform* t = &old->transform(); t && &t->gameObject() != common; t = t->parent())
            chain.emplace_back(&t->gameObject());
        for (auto& r : chain)
            if (GameObject* g = r.get()) {
                Execute<IPointerExitHandler>(g, p, &IPointerExitHandler::OnPointerExit);
                std::erase_if(p.hovered, [g](const Ref<GameObject>& h) { return h.get() == g || !h; });
            }
    }
    p.pointerEnter = Ref<GameObject>(over);
    if (over) {
        std::vector<Ref<GameObject>> chain;
        for (Transform* t = &over->transform(); t && &t->gameObject() != common; t = t->parent())
            chain.emplace_back(&t->gameObject());
        for (auto& r : chain)
            if (GameObject* g = r.get()) {
                Execute<IPointerEnterHandler>(g, p, &IPointerEnterHandler::OnPointerEnter);
                p.hovered.push_back(r);
            }
    }
}

void EventSystem::exitAll(PointerEventData& p) { updateHover(p, nullptr); }

// Only clears the selection; nothing here selects the pressed control. The handler is searched
// upwards, so pressing a label inside the selected button finds the button and keeps it, while
// pressing empty space finds null and clears it.
void EventSystem::deselectIfSelectionChanged(GameObject* pressed, BaseEventData& d) {
    GameObject* handler = GetEventHandler<ISelectHandler>(pressed);
    if (handler != selected_.get()) SetSelectedGameObject(nullptr, d);
}

void EventSystem::processDown(PointerEventData& p, Vec2 pos) {
    // Written directly rather than through setPointerPosition, so the jump from the pointer's last
    // place does not count as movement.
    p.position = pos;
    p.delta = {};
    p.pressPosition = pos;
    p.pressed = true;
    p.eligibleForClick = true;
    p.dragging = false;
    p.useDragThreshold = true;
    GameObject* hit = topmostAt(pos);
    p.pointerCurrentRaycast = Ref<GameObject>(hit);
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    fill(p);
    updateHover(p, hit);

    deselectIfSelectionChanged(hit, p);
    fill(p);
    GameObject* press = ExecuteHierarchy<IPointerDownHandler>(hit, p, &IPointerDownHandler::OnPointerDown);
    // An object that handles only clicks still becomes the press target, so it can match at
    // release.
    if (!press) press = GetEventHandler<IPointerClickHandler>(hit);
    float now = static_cast<float>(module_.engine().clock().unscaledTime);
    // clickTime still holds the previous press here and is renewed below, so runs continue:
    // completed presses on one object at 1.00, 1.25 and 1.50 seconds count 1, 2 and 3.
    if (press && press == p.lastPress.get() && now - p.clickTime < kDoubleClickSeconds)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = Ref<GameObject>(press);
    p.rawPointerPress = Ref<GameObject>(hit);

    p.pointerDrag = Ref<GameObject>(GetEventHandler<IDragHandler>(hit));
    // Comes after useDragThreshold was reset to true, so a handler that turns it off does so for
    // this press.
    if (GameObject* drag = p.pointerDrag.get())
        Execute<IInitializePotentialDragHandler>(drag, p, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::processMove(PointerEventData& p, Vec2 pos) {
    setPointerPosition(p, pos);
    fill(p);
    updateHover(p, p.pointerCurrentRaycast.get());
    if (p.pressed) processDrag(p);
}

void EventSystem::processDrag(PointerEventData& p) {
    GameObject* drag = p.pointerDrag.get();
    // A release at the last known position has zero delta, so the call from processUp then sends
    // no extra drag.
    if (!drag || !p.IsPointerMoving()) return;
    if (!p.dragging) {
        float t = pixelDragThreshold;
        // Compares squared lengths to spare a square root. With a threshold of 10, a move of (6,
        // 8) gives 100 against 100 and starts the drag. The distance is measured from the press
        // point, so slow moves add up.
        if (!p.useDragThreshold || (p.pressPosition - p.position).sqrMagnitude() >= t * t) {
            fill(p);
            Execute<IBeginDragHandler>(drag, p, &IBeginDragHandler::OnBeginDrag);
            p.dragging = true;
        }
    }
    if (!p.dragging) return;
    // A drag takes the press over: the pressed control sees its release now and no click.
    if (GameObject* press = p.pointerPress.get(); press && press != drag) {
        fill(p);
        Execute<IPointerUpHandler>(press, p, &IPointerUpHandler::OnPointerUp);
        p.eligibleForClick = false;
        // Cleared so that processUp does not send a second release.
        p.pointerPress.reset();
        p.rawPointerPress.reset();
    }
    if ((drag = p.pointerDrag.get())) {
        fill(p);
        Execute<IDragHandler>(drag, p, &IDragHandler::OnDrag);
    }
}

// The order is up, then click or drop, then end drag. A cancelled release still sends up and end
// drag, so controls can leave their pressed state, but it skips the hover update, the last drag
// step, click and drop.
void EventSystem::processUp(PointerEventData& p, Vec2 pos, bool cancelled) {
    setPointerPosition(p, pos);
    if (!cancelled) {
        fill(p);
        updateHover(p, p.pointerCurrentRaycast.get());
        processDrag(p);
    }
    GameObject* over = p.pointerCurrentRaycast.get();
    fill(p);
    if (GameObject* press = p.pointerPress.get()) Execute<IPointerUpHandler>(press, p, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(over);
    GameObject* press = p.pointerPress.get();
    // A click needs the object that took the press to be the click handler found under the pointer
    // now. Sliding off and back still clicks unless a drag took the press over; releasing over
    // another control does not. When a click is sent, no drop follows.
    if (!cancelled && press && press == clickHandler && p.eligibleForClick) {
        fill(p);
        Execute<IPointerClickHandler>(press, p, &IPointerClickHandler::OnPointerClick);
    } else if (!cancelled && p.pointerDrag && p.dragging) {
        fill(p);
        ExecuteHierarchy<IDropHandler>(over, p, &IDropHandler::OnDrop);
    }
    if (GameObject* drag = p.pointerDrag.get(); drag && p.dragging) {
        fill(p);
        Execute<IEndDragHandler>(drag, p, &IEndDragHandler::OnEndDrag);
    }
    p.pressed = false;
    p.eligibleForClick = false;
    p.dragging = false;
    if (press) p.lastPress = Ref<GameObject>(press);
    p.pointerPress.reset();
    p.rawPointerPress.reset();
    p.pointerDrag.reset();
    // A finger that lifts leaves everything; the mouse keeps hovering.
    if (p.pointerId != UiInputEvent::kMousePointer) exitAll(p);
}

void EventSystem::processScroll(PointerEventData& p, Vec2 pos, Vec2 delta) {
    setPointerPosition(p, pos);
    p.scrollDelta = delta;
    fill(p);
    ExecuteHierarchy<IScrollHandler>(p.pointerCurrentRaycast.get(), p, &IScrollHandler::OnScroll);
    // The record is kept, so a leftover value would show up in later events of this pointer.
    p.scrollDelta = {};
}

// ---------------------------------------------------------------------------------------------
// Selection and navigation

void EventSystem::SetSelectedGameObject(GameObject* go) {
    BaseEventData d;
    fill(d);
    SetSelectedGameObject(go, d);
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData& data) {
    // A change made from OnDeselect would be overwritten by go below, so nested calls are refused.
    if (selecting_) {
        Log::Warn("UI: selection changed while a selection was being changed; ignored");
        return;
    }
    if (go == selected_.get()) return;
    selecting_ = true;
    Ref<GameObject> old = selected_;
    data.eventSystem = this;
    if (GameObject* o = old.get()) {
        // OnDeselect runs while selected_ still holds the old object, OnSelect once it holds the
        // new one.
        data.selectedObject = old;
        Execute<IDeselectHandler>(o, data, &IDeselectHandler::OnDeselect);
    }
    selected_ = Ref<GameObject>(go);
    if (go) {
        data.selectedObject = selected_;
        Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
    }
    selecting_ = false;
}

void EventSystem::processNavigate(MoveDirection dir) {
    if (!sendNavigationEvents || dir == MoveDirection::None) return;
    GameObject* sel = selected_.get();
    if (!sel) {
        // With nothing selected, the step is spent on selecting the first control; only a later
        // step sends a move.
        if (GameObject* first = firstSelected_.get(); first && first->activeInHierarchy()) SetSelectedGameObject(first);
        return;
    }
    AxisEventData d;
    fill(d);
    d.moveDir = dir;
    switch (dir) {
    case MoveDirection::Left: d.moveVector = {-1.f, 0.f}; break;
    case MoveDirection::Right: d.moveVector = {1.f, 0.f}; break;
    case MoveDirection::Up: d.moveVector = {0.f, 1.f}; break;
    case MoveDirection::Down: d.moveVector = {0.f, -1.f}; break;
    case MoveDirection::None: break;
    }
    Execute<IMoveHandler>(sel, d, &IMoveHandler::OnMove);
}

void EventSystem::processSubmit(bool submitting) {
    // The switch that stops navigation also stops submit and cancel.
    if (!sendNavigationEvents) return;
    GameObject* sel = selected_.get();
    if (!sel) return;
    BaseEventData d;
    fill(d);
    if (submitting)
        Execute<ISubmitHandler>(sel, d, &ISubmitHandler::OnSubmit);
    else
        Execute<ICancelHandler>(sel, d, &ICancelHandler::OnCancel);
}

}  // namespace eng::ui
