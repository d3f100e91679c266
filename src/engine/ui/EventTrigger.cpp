/*
 * Keeps one handler list per event kind, using the kind's numeric value as the index.
 */
#include "engine/ui/EventTrigger.h"

namespace eng::ui {

EventToken EventTrigger::add(EventTriggerType type, Handler fn) {
    return entries_[static_cast<size_t>(type)].add(std::move(fn));
}

// The token must come from add with the same type, as only that list is searched.
bool EventTrigger::remove(EventTriggerType type, EventToken token) {
    return entries_[static_cast<size_t>(type)].remove(token);
}

void EventTrigger::clear(EventTriggerType type) { entries_[static_cast<size_t>(type)].clear(); }

void EventTrigger::clear() {
    for (auto& e : entries_) e.clear();
}

size_t EventTrigger::count(EventTriggerType type) const { return entries_[static_cast<size_t>(type)].size(); }

}  // namespace eng::ui
