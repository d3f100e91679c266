#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Log.h"
#include "engine/object/Lifetime.h"

namespace eng {

// The token a subscription returns; pass it back to remove the listener.
struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const EventToken&) const = default;
};

// A multicast list of listeners. A listener removed while the event fires is not called
// afterwards; one added while it fires is first called at the next firing; a listener with an
// owner is dropped once the owner is gone; a throwing listener is logged and the rest still run.
template <class... Args>
class Event {
public:
    EventToken add(std::function<void(Args...)> fn) { return addImpl(std::move(fn), nullptr, false); }
    // Subscribes on behalf of an owner (anything with lifetimeToken(): an object or component).
    template <class Owner>
    EventToken add(const Owner* owner, std::function<void(Args...)> fn) {
        return addImpl(std::move(fn), owner ? owner->lifetimeToken() : nullptr, owner != nullptr);
    }
    // The same with a listener the caller made and may keep, to subscribe it again later
    // without making it anew (subscribing then allocates nothing while the list has room).
    template <class Owner>
    EventToken add(const Owner* owner, std::shared_ptr<const std::function<void(Args...)>> fn) {
        return addShared(std::move(fn), owner ? owner->lifetimeToken() : nullptr, owner != nullptr);
    }
    bool remove(EventToken token) {
        for (auto& s : slots_) {
            if (s.id == token.id && !s.removed) {
                s.removed = true;
                if (firing_ == 0) compact();
                return true;
            }
        }
        return false;
    }
    // Makes room for n listeners, so that subscribing up to that many allocates no list room.
    void reserve(size_t n) { slots_.reserve(n); }
    void clear() {
        for (auto& s : slots_) s.removed = true;
        if (firing_ == 0) compact();
    }
    bool contains(EventToken token) const {
        for (const auto& s : slots_)
            if (s.id == token.id && !s.removed) return true;
        return false;
    }
    size_t size() const {
        size_t n = 0;
        for (const auto& s : slots_)
            if (!s.removed && (!s.hasOwner || (s.owner && s.owner->alive))) ++n;
        return n;
    }

    void invoke(Args... args) {
        ++firing_;
        const size_t n = slots_.size();
        for (size_t i = 0; i < n; ++i) {
            if (slots_[i].removed) continue;
            if (slots_[i].hasOwner && !(slots_[i].owner && slots_[i].owner->alive)) {
                slots_[i].removed = true;
                continue;
            }
            // Copy: the listener may add to the list, which can reallocate it.
            std::shared_ptr<const std::function<void(Args...)>> fn = slots_[i].fn;
            try {
                (*fn)(args...);
            } catch (const std::exception& e) {
                Log::Error("event listener threw: ", e.what());
            } catch (...) {
                Log::Error("event listener threw an unknown exception");
            }
        }
        if (--firing_ == 0) compact();
    }
    void operator()(Args... args) { invoke(args...); }

private:
    struct Slot {
        uint64_t id;
        // Shared, so a firing holds it without copying what the listener captured.
        std::shared_ptr<const std::function<void(Args...)>> fn;
        LifeToken owner;
        bool hasOwner = false;
        bool removed = false;
    };

    EventToken addImpl(std::function<void(Args...)> fn, LifeToken owner, bool hasOwner) {
        // The listener's record comes from the block pool: subscribing in the middle of a match
        // reuses the room of the subscriptions that went.
        return addShared(std::allocate_shared<const std::function<void(Args...)>>(
                             BlockAllocator<std::function<void(Args...)>>{}, std::move(fn)),
                         std::move(owner), hasOwner);
    }
    EventToken addShared(std::shared_ptr<const std::function<void(Args...)>> fn, LifeToken owner, bool hasOwner) {
        if (!fn) return EventToken{};
        Slot s{nextId_++, std::move(fn), std::move(owner), hasOwner, false};
        slots_.push_back(std::move(s));
        return EventToken{slots_.back().id};
    }
    void compact() {
        std::erase_if(slots_, [](const Slot& s) { return s.removed || (s.hasOwner && !(s.owner && s.owner->alive)); });
    }

    std::vector<Slot, BlockAllocator<Slot>> slots_;
    int firing_ = 0;
    uint64_t nextId_ = 1;
};

}  // namespace eng
