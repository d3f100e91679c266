#include "engine/object/TimerQueue.h"

#include <algorithm>

#include "engine/core/BorrowedList.h"
#include "engine/object/Component.h"

namespace eng {

void TimerQueue::schedule(Component* owner, std::string_view name, double due, float period, std::function<void()> fn) {
    Entry e{owner, owner ? owner->lifetimeToken() : nullptr, Name(name), due, period, nextSeq_++, std::move(fn)};
    entries_.push_back(std::move(e));
}

void TimerQueue::cancel(const Component* owner, std::string_view name) {
    for (auto& e : entries_)
        if (e.owner == owner && e.name.view() == name) e.cancelled = true;
}

void TimerQueue::cancelAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.owner == owner) e.cancelled = true;
}

bool TimerQueue::ownerGone(const Entry& e) const {
    if (!e.owner) return false;
    return !(e.life && e.life->alive) || e.owner->isDestroying();
}

bool TimerQueue::isPending(const Component* owner, std::string_view name) const {
    for (const auto& e : entries_)
        if (e.owner == owner && e.name.view() == name && !e.cancelled && !ownerGone(e)) return true;
    return false;
}

bool TimerQueue::isPending(const Component* owner) const {
    for (const auto& e : entries_)
        if (e.owner == owner && !e.cancelled && !ownerGone(e)) return true;
    return false;
}

void TimerQueue::runDue(double now,
                        const std::function<void(Component*, std::string_view, const std::function<void()>&)>& guard) {
    // The list of due calls keeps its room from frame to frame.
    BorrowedList<std::vector<Due>> due(dueScratch_);
    for (const auto& e : entries_)
        if (!e.cancelled && e.due <= now + 1e-5 && !ownerGone(e)) due->push_back({e.due, e.seq});
    std::sort(due->begin(), due->end(), [](const Due& a, const Due& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (const Due& d : *due) {
        // Look the entry up again: an earlier call may have cancelled it or added entries. The
        // entries stay in scheduling order (new ones go last, removal keeps the order).
        auto it = std::lower_bound(entries_.begin(), entries_.end(), d.seq, [](const Entry& e, uint64_t seq) { return e.seq < seq; });
        if (it == entries_.end() || it->seq != d.seq || it->cancelled || ownerGone(*it)) continue;
        Component* owner = it->owner;
        if (it->period >= 0.f) {
            // Repeating: next due time; it fires at most once this frame.
            it->due += std::max(it->period, 1e-6f);
            std::function<void()> fn = it->fn;
            const Name name = it->name;
            guard(owner, name.view(), fn);
        } else {
            // A one-shot is done with once it fires: its call and name go with it.
            it->cancelled = true;
            const std::function<void()> fn = std::move(it->fn);
            const Name name = std::move(it->name);
            guard(owner, name.view(), fn);
        }
    }
    std::erase_if(entries_, [this](const Entry& e) { return e.cancelled || ownerGone(e); });
}

}  // namespace eng
