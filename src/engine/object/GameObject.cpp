/*
 * Creates scene objects through the current engine and keeps each object's cached state in step
 * with its tree and its components. Activity flows down: a change of an object's own flag or of
 * its parent recomputes the hierarchy flag for the subtree, and then the engine is told. Callback
 * bits flow up: attached components merge their masks into the object's, and changes in contact or
 * visibility handling are passed on.
 */
#include "engine/object/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/object/Component.h"
#include "engine/object/ContactHandlerEpoch.h"

namespace eng {

GameObject* GameObject::Create(const std::string& name, bool rect) {
    return Engine::current().createObject(name, rect);
}

GameObject* GameObject::Create(const std::string& name, Transform* parent, bool rect) {
    GameObject* go = Engine::current().createObject(name, rect);
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

GameObject::GameObject(Engine& engine, uint64_t id, std::string name, bool rect)
    : engine_(&engine), id_(id), name_(std::move(name)) {
    transform_ = engine.makeTransform(*this, rect);
}

GameObject::~GameObject() {
    // Gives back the single count this object holds while its mask has a visibility bit.
    if (engine_ && (handled_ & callbacks::Visibility)) engine_->visibilityHandlersChanged(-1);
}

void GameObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warn("layer ", layer, " out of range for '", name_, "'");
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    engine_->notifyLayerChanged(*this);
}

bool GameObject::isPersistent() const {
    // The flag is read from the root, so a child's own persistent_ has no effect on the answer.
    return const_cast<Transform&>(*transform_).root()->gameObject().persistent_;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    Transform* p = transform_->parent();
    bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    // Switching on a child under an inactive parent changes activeSelf_ alone: the result stays
    // false, so the walk and the callbacks are skipped.
    if (now == activeInHierarchy_) return;
    // Update the flag down the subtree first, then run the callbacks.
    struct Rec {
        static void set(GameObject& g, bool parentActive) {
            g.activeInHierarchy_ = g.activeSelf_ && parentActive;
            for (Transform* c : g.transform_->children()) set(c->gameObject(), g.activeInHierarchy_);
        }
    };
    Rec::set(*this, !p || p->gameObject().activeInHierarchy_);
    engine_->onActiveChanged(*this);
}

void GameObject::onParentChanged() { refreshActiveInHierarchy(); }

void GameObject::attach(std::unique_ptr<Component> c, uint32_t handled) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->callbacks_ = handled;
    // Both tests must come before the merge into handled_, which would hide what is new. With
    // contact bits 01 held and 11 arriving, 10 is left and reported; 01 arriving again reports
    // nothing.
    if (handled & callbacks::Contacts & ~handled_) contactHandlersChanged(*engine_);
    if ((handled & callbacks::Visibility) && !(handled_ & callbacks::Visibility)) engine_->visibilityHandlersChanged(1);
    handled_ |= handled;
    raw->destroying_ = destroying_;
    components_.push_back(std::move(c));
    engine_->registerComponent(raw);
}

void GameObject::refreshHandled() {
    const uint32_t before = handled_;
    handled_ = 0;
    // The mask is rebuilt from scratch because several components may share a bit, which must stay
    // until the last of them is gone.
    for (const auto& c : components_) handled_ |= c->callbacks_;
    if (before & callbacks::Contacts & ~handled_) contactHandlersChanged(*engine_);
    const bool had = before & callbacks::Visibility, has = handled_ & callbacks::Visibility;
    if (had != has) engine_->visibilityHandlersChanged(has ? 1 : -1);
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    Component* c = engine_->componentTypes().create(typeName, *this);
    if (!c) Log::Warn("unknown component type '", typeName, "' on '", name_, "'");
    return c;
}

}  // namespace eng
