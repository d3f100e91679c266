#pragma once
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace world {

// Raised by a breakable platform when it breaks (or goes away), so the platforms glued to it let go.
using PlatformBrokenHandler = eng::Event<>;

// A breakable platform's hold on the platform it is glued to: the partner and the listener it
// has on the partner's break event. Both kinds of breakable platform keep theirs this way.
template <class Platform>
class PlatformLink {
public:
    Platform* get() const { return partner_.get(); }
    explicit operator bool() const { return partner_.get() != nullptr; }

    // Listens to `other`'s break event on behalf of `self` (dropped with `self`).
    template <class Self, class Fn>
    void listen(Platform* other, const Self* self, Fn&& onBroken) {
        drop();
        partner_ = other;
        if (other) token_ = other->OnPlatformBroken.add(self, std::forward<Fn>(onBroken));
    }
    // Stops listening to the partner's event and forgets it.
    void drop() {
        if (Platform* p = partner_.get(); p && token_) p->OnPlatformBroken.remove(token_);
        token_ = {};
        partner_.reset();
    }

private:
    eng::Ref<Platform> partner_;
    eng::EventToken token_;
};

}  // namespace world
