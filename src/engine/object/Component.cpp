/*
 * Connects a component to its engine's services. Timed calls and routines are registered with the
 * component as their owner, which is how they can later be cancelled or stopped together. These
 * services are reached through the game object, so the component must be attached before they are
 * used.
 */
#include "engine/object/Component.h"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

#include "engine/core/Engine.h"

namespace eng {

// Holders of the life token, such as event slots, read this flag to learn that their owner is
// gone.
Component::~Component() { life_->alive = false; }

const std::string& Component::name() const { return gameObject_->name(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // The flag is stored first so the engine sees the new value. Before attachment there is no
    // engine to tell.
    if (gameObject_) engine().refreshComponent(this);
}



std::string Component::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = (status == 0 && d) ? d : mangled;
    // The demangler allocates its result with malloc, so it must be freed here, after the copy;
    // free accepts null.
    std::free(d);
    if (out.rfind("eng::", 0) == 0) out = out.substr(5);
    return out;
}

void Component::Invoke(std::string_view name, float delay, std::function<void()> fn) {
    Engine& e = engine();
    // now() reads the fixed step's time inside one: at 1.02 with delay 0.5, the call is due at
    // 1.52.
    e.timers().schedule(this, name, e.clock().now() + delay, -1.f, std::move(fn));
}

void Component::InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn) {
    Engine& e = engine();
    e.timers().schedule(this, name, e.clock().now() + delay, period, std::move(fn));
}

void Component::CancelInvoke(std::string_view name) { engine().timers().cancel(this, name); }
void Component::CancelInvoke() { engine().timers().cancelAll(this); }
bool Component::IsInvoking(std::string_view name) const { return engine().timers().isPending(this, name); }
bool Component::IsInvoking() const { return engine().timers().isPending(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // A disabled component on an active object may still start routines.
    if (isDestroying() || !gameObject_->activeInHierarchy()) {
        Log::Warn("routine not started: '", name(), "' is inactive or being destroyed");
        return {};
    }
    return engine().routines().start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { engine().routines().stop(handle); }
void Component::StopAllRoutines() { engine().routines().stopAll(this); }
bool Component::isRoutineRunning(RoutineHandle handle) const { return engine().routines().isRunning(handle); }

}  // namespace eng
