#pragma once
#include <functional>
#include <string>

#include "engine/object/ComponentCallbacks.h"
#include "engine/object/Lifetime.h"
#include "engine/object/Routine.h"

namespace eng {

class GameObject;
class Transform;
class Engine;
class Collider2D;
class Joint2D;
struct Collision2D;

// A behaviour attached to a GameObject. The engine calls its callbacks in the frame order of
// the engine contract; a disabled component gets no per-frame or per-step call, but contact and
// trigger callbacks still reach it.
class Component {
public:
    Component() = default;
    virtual ~Component();
    ENG_POOLED_ALLOCATION
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    // True from the moment Destroy is called on it or its object.
    bool isDestroying() const;
    const std::string& name() const;
    // The class name, for logs.
    std::string typeName() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Lifecycle callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Physics callbacks (fired by the physics module after each step).
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    virtual void OnJointBreak2D(Joint2D*) {}
    // Visibility callbacks: a renderer on the object came into or went out of the main
    // camera's view (checked by the render module once a frame, also in headless runs).
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // Timed calls by name, in scaled time. They keep running while the component is disabled or
    // its object inactive, and end when cancelled or when the component or object is destroyed.
    void Invoke(std::string_view name, float delay, std::function<void()> fn);
    void InvokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

    // Resumable routines: run to the first suspension now, resumed by the scheduler afterwards;
    // they end when stopped or when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool isRoutineRunning(RoutineHandle handle) const;

    const LifeToken& lifetimeToken() const { return life_; }
    // The callbacks this component's class overrides (see handledCallbacks).
    uint32_t handledCallbacks() const { return callbacks_; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    LifeToken life_ = makeLifeToken();
    size_t orderIndex_ = 0;
    // Places in the engine's Update, FixedUpdate and LateUpdate lists (when it handles them).
    size_t passIndex_[3] = {0, 0, 0};
    uint32_t callbacks_ = callbacks::All;
    bool startQueued_ = false;  // in the engine's pending Start list
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroying_ = false;
};

}  // namespace eng

#include "engine/object/GameObject.h"

namespace eng {
// Inline: the engine and game ask these of every component in every pass.
inline Transform& Component::transform() const { return gameObject_->transform(); }
inline Engine& Component::engine() const { return gameObject_->engine(); }
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroying_;
}
inline bool Component::isDestroying() const { return destroying_ || (gameObject_ && gameObject_->isDestroying()); }
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }
}  // namespace eng
