#pragma once
#include <string>

#include "engine/core/Engine.h"

namespace eng {

// Marks an object (with its subtree) or a component for removal at the next destroy flush;
// a delay counts scaled time.
inline void Destroy(GameObject* go, float delay = 0.f) {
    if (go) go->engine().destroy(go, delay);
}
inline void Destroy(Component* c, float delay = 0.f) {
    if (c) c->engine().destroy(c, delay);
}
// Keeps an object (its root) across scene changes.
inline void DontDestroyOnLoad(GameObject* go) {
    if (go) go->engine().setPersistent(go);
}
inline GameObject* Instantiate(const std::string& templateName, Vec2 position = {}, float rotation = 0.f,
                               Transform* parent = nullptr) {
    return Engine::current().instantiate(templateName, position, rotation, parent);
}
inline GameObject* Instantiate(const TemplateRegistry::Builder& build, Vec2 position = {}, float rotation = 0.f,
                               Transform* parent = nullptr) {
    return Engine::current().instantiate(build, position, rotation, parent);
}
// Builds a template whose tree runs its Awake calls and then waits, inactive and out of the
// world, for SetActive(true) (see Engine::instantiateInactive).
inline GameObject* InstantiateInactive(const TemplateRegistry::Builder& build, Vec2 position = {}, float rotation = 0.f) {
    return Engine::current().instantiateInactive(build, position, rotation);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::current().findObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::current().findObjectsOfType<T>(includeInactive);
}

}  // namespace eng
