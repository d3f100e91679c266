#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Lifetime.h"

namespace eng {

class Component;

// Timed calls by name in scaled time. Due calls fire by due time, then by scheduling order; a
// repeating call fires at most once a frame. A call whose owner is gone or being destroyed is
// dropped.
class TimerQueue {
public:
    // Calls made room for at once (a match schedules a few dozen at a time).
    static constexpr size_t kEntriesReserved = 256;

    TimerQueue() { entries_.reserve(kEntriesReserved); }
    void schedule(Component* owner, std::string_view name, double due, float period, std::function<void()> fn);
    void cancel(const Component* owner, std::string_view name);
    void cancelAll(const Component* owner);
    bool isPending(const Component* owner, std::string_view name) const;
    bool isPending(const Component* owner) const;
    // Fires what is due at `now`; `guard` runs each call and catches what it throws.
    void runDue(double now, const std::function<void(Component*, std::string_view, const std::function<void()>&)>& guard);
    void clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }

private:
    // A call's name, held inside its entry up to kInline characters (every name the game uses
    // fits), so scheduling a call in a physics step allocates nothing for it.
    class Name {
    public:
        static constexpr size_t kInline = 31;
        explicit Name(std::string_view s) {
            if (s.size() <= kInline) {
                s.copy(chars_.data(), s.size());
                size_ = static_cast<uint8_t>(s.size());
            } else {
                long_.assign(s);
                isLong_ = true;
            }
        }
        std::string_view view() const { return isLong_ ? std::string_view(long_) : std::string_view(chars_.data(), size_); }

    private:
        std::array<char, kInline> chars_{};
        uint8_t size_ = 0;
        bool isLong_ = false;
        std::string long_;
    };
    struct Entry {
        Component* owner;
        LifeToken life;
        Name name;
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
