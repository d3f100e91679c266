#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Lifetime.h"

namespace eng {

class Component;

// Timed calls by name in scaled time. Due calls fire by due time, then by scheduling order; a
// repeating call fires at most once a frame. A call whose owner is gone or being destroyed is
// dropped.
class TimerQueue {
public:
    void schedule(Component* owner, const std::string& name, double due, float period, std::function<void()> fn);
    void cancel(const Component* owner, const std::string& name);
    void cancelAll(const Component* owner);
    bool isPending(const Component* owner, const std::string& name) const;
    bool isPending(const Component* owner) const;
    // Fires what is due at `now`; `guard` runs each call and catches what it throws.
    void runDue(double now, const std::function<void(Component*, const std::string&, const std::function<void()>&)>& guard);
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Component* owner;
        LifeToken life;
        std::string name;
        double due;
        float period;  // < 0: one-shot
        uint64_t seq;
        std::function<void()> fn;
        bool cancelled = false;
        bool firing = false;
    };
    struct Due {
        double due;
        uint64_t seq;
    };
    bool ownerGone(const Entry& e) const;
    std::vector<Entry> entries_;
    std::vector<Due> dueScratch_;
    uint64_t nextSeq_ = 1;
};

}  // namespace eng
