#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/ComponentCallbacks.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Transform.h"

namespace eng {

class Component;
class Engine;

// A scene object: name, tag, layer (0..31), active flag, a Transform and components.
// The engine's object table owns it; use Ref<GameObject> to keep a link that can die.
class GameObject {
public:
    // Its room recycled through the block pool, as objects come and go in a match.
    using ComponentList = std::vector<std::unique_ptr<Component>, BlockAllocator<std::unique_ptr<Component>>>;

    // Makes an object in the current engine's active scene. `rect` gives it a RectTransform.
    static GameObject* Create(const std::string& name = "GameObject", bool rect = false);
    // Makes an object under a parent (local pose zero).
    static GameObject* Create(const std::string& name, Transform* parent, bool rect = false);

    ~GameObject();
    ENG_POOLED_ALLOCATION
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return *engine_; }
    uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    // Changes the layer (0..31); the physics refilters this object's colliders at once.
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool isDestroying() const { return destroying_; }
    bool isPersistent() const;

    Transform& transform() const { return *transform_; }

    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c), eng::handledCallbacks<T>());
        return raw;
    }
    // Adds a component by its registered type name; null (with a log line) when unknown.
    Component* AddComponentByName(const std::string& typeName);

    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        appendComponents<T>(out);
        return out;
    }
    // The same into a buffer the caller keeps (cleared first).
    template <class T> void GetComponents(std::vector<T*>& out) const {
        out.clear();
        appendComponents<T>(out);
    }
    // Searches this object and its descendants, depth first; inactive ones only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    // The same into a buffer the caller keeps (cleared first).
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
        out.clear();
        collectInChildren<T>(out, includeInactive);
    }
    // This object, then its ancestors.
    template <class T> T* GetComponentInParent() const {
        for (Transform* t = transform_.get(); t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInParent() const {
        std::vector<T*> out;
        for (Transform* t = transform_.get(); t; t = t->parent())
            t->gameObject().appendComponents<T>(out);
        return out;
    }

    const ComponentList& components() const { return components_; }
    const LifeToken& lifetimeToken() const { return life_; }
    // Every callback some component of this object handles (destroyed ones may still count).
    uint32_t handledCallbacks() const { return handled_; }

private:
    friend class Engine;
    friend class Transform;
    GameObject(Engine& engine, uint64_t id, std::string name, bool rect);

    void attach(std::unique_ptr<Component> c, uint32_t handled);
    void refreshHandled();
    void onParentChanged();
    void refreshActiveInHierarchy();
    template <class T> void appendComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t) out.push_back(t);
    }
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        appendComponents<T>(out);
        for (Transform* c : transform_->children())
            c->gameObject().collectInChildren<T>(out, includeInactive);
    }

    Engine* engine_;
    uint64_t id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool persistent_ = false;
    size_t tableIndex_ = 0;
    uint32_t handled_ = 0;
    LifeToken life_ = makeLifeToken();
    std::unique_ptr<Transform> transform_;
    ComponentList components_;
};

}  // namespace eng
