#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/object/Lifetime.h"

namespace eng {

// A handle to a GameObject or Component that reads as null once the engine has removed it.
// Never dangles: it holds the target's liveness record, not ownership.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = p->lifetimeToken();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : life_(o.token()), ptr_(o.rawUnchecked()) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() {
        life_.reset();
        ptr_ = nullptr;
    }

    // A typed view of the same target, or null when it is not a U.
    template <class U>
    Ref<U> as() const {
        if (U* u = dynamic_cast<U*>(get())) return Ref<U>(u);
        return {};
    }

    const LifeToken& token() const { return life_; }
    T* rawUnchecked() const { return ptr_; }

private:
    LifeToken life_;
    T* ptr_ = nullptr;
};

}  // namespace eng
