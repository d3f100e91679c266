/*
 * Keeps two lists of idle effect objects, reached through one shared instance. Objects are added
 * at the back and read from the front, so the one listed longest is offered first. Reading leaves
 * a live entry in place; it goes only through the matching unlist call.
 */
#include "weapons/elementManager.h"

#include <algorithm>

#include "engine/object/SingleInstance.h"
#include "weapons/firebloc.h"
#include "weapons/iceBloc.h"

namespace weapons {

eng::Ref<elementManager> elementManager::Instance;

namespace {

template <class T>
T* first(std::vector<eng::Ref<T>>& list) {
    // Stops at the first live entry, so dead ones behind it stay until they reach the front or
    // remove() sweeps them out.
    while (!list.empty()) {
        if (T* t = list.front().get()) return t;
        list.erase(list.begin());
    }
    return nullptr;
}

template <class T>
void add(std::vector<eng::Ref<T>>& list, T* t) {
    if (!t) return;
    for (const eng::Ref<T>& r : list)
        if (r.get() == t) return;
    list.emplace_back(t);
}

template <class T>
void remove(std::vector<eng::Ref<T>>& list, T* t) {
    list.erase(std::remove_if(list.begin(), list.end(), [t](const eng::Ref<T>& r) { return !r || r.get() == t; }),
               list.end());
}

}  // namespace

firebloc* elementManager::firstFire() { return first(fireNotUsed); }
iceBloc* elementManager::firstIce() { return first(iceNotUsed); }
void elementManager::listFire(firebloc* f) { add(fireNotUsed, f); }
void elementManager::unlistFire(firebloc* f) { remove(fireNotUsed, f); }
void elementManager::listIce(iceBloc* i) { add(iceNotUsed, i); }
void elementManager::unlistIce(iceBloc* i) { remove(iceNotUsed, i); }

void elementManager::Awake() {
    // An instance that fails the claim reserves nothing.
    if (!eng::ClaimSingleInstance(Instance, this)) return;
    fireNotUsed.reserve(ListRoom);
    iceNotUsed.reserve(ListRoom);
}

}  // namespace weapons
