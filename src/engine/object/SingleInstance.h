#pragma once
#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace eng {

// The single-instance rule of the game's managers: the first instance stays in the static
// handle; a later duplicate schedules its own object's destruction and says so (false). The
// caller goes on with the rest of its start either way. The handle reads null once the
// instance is destroyed, so a later one can claim it.
template <class T>
bool ClaimSingleInstance(Ref<T>& instance, T* self) {
    T* current = instance.get();
    if (current && current != self && !current->isDestroying()) {
        Destroy(&self->gameObject());
        return false;
    }
    instance = Ref<T>(self);
    return true;
}

}  // namespace eng
