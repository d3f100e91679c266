#pragma once
#include <vector>

#include "engine/core/Engine.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace eng::ui::ExecuteEvents {

// Whether an object has an active, enabled component implementing H.
template <class H>
bool CanHandle(const GameObject* go) {
    if (!go || go->isDestroying() || !go->activeInHierarchy()) return false;
    for (const auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled() && !c->isDestroying()) return true;
    return false;
}

// The object, from go upwards, that would receive an event of interface H.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(&t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls fn on every active, enabled component of go implementing H. Components added by a
// handler wait for the next event. Returns whether any component took it.
template <class H, class D, class Arg>
bool Execute(GameObject* go, D& data, void (H::*fn)(Arg&)) {
    if (!CanHandle<H>(go)) return false;
    std::vector<Component*> targets;
    for (const auto& c : go->components())
        if (dynamic_cast<H*>(c.get())) targets.push_back(c.get());
    std::vector<LifeToken> lives;
    for (Component* c : targets) lives.push_back(c->lifetimeToken());
    bool any = false;
    for (size_t i = 0; i < targets.size(); ++i) {
        Component* c = targets[i];
        if (!lives[i]->alive || !c->isActiveAndEnabled() || c->isDestroying()) continue;
        H* h = dynamic_cast<H*>(c);
        c->engine().guarded(c, "UI event", [&] { (h->*fn)(data); });
        any = true;
    }
    return any;
}

// Sends the event to the handler found from go upwards; returns the object that took it.
template <class H, class D, class Arg>
GameObject* ExecuteHierarchy(GameObject* go, D& data, void (H::*fn)(Arg&)) {
    GameObject* target = GetEventHandler<H>(go);
    if (!target) return nullptr;
    Ref<GameObject> keep(target);
    Execute<H>(target, data, fn);
    return keep.get();
}

}  // namespace eng::ui::ExecuteEvents
