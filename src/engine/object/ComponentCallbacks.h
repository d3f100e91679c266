#pragma once
#include <cstdint>
#include <type_traits>

namespace eng {

class Component;
class Collider2D;
class Joint2D;
struct Collision2D;

// The per-step, physics and visibility callbacks a component class handles, one bit each. The engine calls
// a callback only on components whose class overrides it, so components that handle nothing
// cost nothing in these passes.
namespace callbacks {
enum : uint32_t {
    Update = 1u << 0,
    FixedUpdate = 1u << 1,
    LateUpdate = 1u << 2,
    CollisionEnter = 1u << 3,
    CollisionStay = 1u << 4,
    CollisionExit = 1u << 5,
    TriggerEnter = 1u << 6,
    TriggerStay = 1u << 7,
    TriggerExit = 1u << 8,
    JointBreak = 1u << 9,
    BecameVisible = 1u << 10,
    BecameInvisible = 1u << 11,
    All = (1u << 12) - 1,
    Visibility = BecameVisible | BecameInvisible,
    Contacts = CollisionEnter | CollisionStay | CollisionExit | TriggerEnter | TriggerStay | TriggerExit,
};
}  // namespace callbacks

// Sets `bit` unless T's member `name` is visibly Component's own. A member T hides as private, or an
// overload set, cannot be inspected and counts as handled (a spare call, never a lost one).
#define ENG_CALLBACK_BIT(bit, name, ...)                                                              \
    if constexpr (requires { &T::name; }) {                                                            \
        if constexpr (!std::is_same_v<decltype(&T::name), void (Component::*)(__VA_ARGS__)>) m |= bit; \
    } else {                                                                                           \
        m |= bit;                                                                                      \
    }

// The callbacks class T handles, read from its overrides at compile time: there is nothing to
// declare, and a class that adds an override is picked up by the next build.
template <class T>
constexpr uint32_t handledCallbacks() {
    static_assert(std::is_base_of_v<Component, T>);
    uint32_t m = 0;
    ENG_CALLBACK_BIT(callbacks::Update, Update)
    ENG_CALLBACK_BIT(callbacks::FixedUpdate, FixedUpdate)
    ENG_CALLBACK_BIT(callbacks::LateUpdate, LateUpdate)
    ENG_CALLBACK_BIT(callbacks::CollisionEnter, OnCollisionEnter2D, const Collision2D&)
    ENG_CALLBACK_BIT(callbacks::CollisionStay, OnCollisionStay2D, const Collision2D&)
    ENG_CALLBACK_BIT(callbacks::CollisionExit, OnCollisionExit2D, const Collision2D&)
    ENG_CALLBACK_BIT(callbacks::TriggerEnter, OnTriggerEnter2D, Collider2D*)
    ENG_CALLBACK_BIT(callbacks::TriggerStay, OnTriggerStay2D, Collider2D*)
    ENG_CALLBACK_BIT(callbacks::TriggerExit, OnTriggerExit2D, Collider2D*)
    ENG_CALLBACK_BIT(callbacks::JointBreak, OnJointBreak2D, Joint2D*)
    ENG_CALLBACK_BIT(callbacks::BecameVisible, OnBecameVisible)
    ENG_CALLBACK_BIT(callbacks::BecameInvisible, OnBecameInvisible)
    return m;
}
#undef ENG_CALLBACK_BIT

}  // namespace eng
