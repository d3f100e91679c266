#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/GameObject.h"

namespace eng {

class Component;
class GameObject;
class Transform;

// Component types by name, for data that lists behaviours to attach.
class ComponentRegistry {
public:
    using Factory = std::function<Component*(GameObject&)>;
    template <class T>
    void registerType(const std::string& name) {
        factories_[name] = [](GameObject& go) -> Component* { return go.template AddComponent<T>(); };
    }
    bool has(const std::string& name) const { return factories_.count(name) != 0; }
    Component* create(const std::string& name, GameObject& go) const {
        auto it = factories_.find(name);
        return it == factories_.end() ? nullptr : it->second(go);
    }

private:
    std::map<std::string, Factory> factories_;
};

// Templates (prefabs): named builders that make a fresh object tree and return its root.
class TemplateRegistry {
public:
    using Builder = std::function<GameObject*()>;
    void registerTemplate(const std::string& name, Builder build) { builders_[name] = std::move(build); }
    bool has(const std::string& name) const { return builders_.count(name) != 0; }
    // Looked up without making a string of the name.
    const Builder* find(std::string_view name) const {
        auto it = builders_.find(name);
        return it == builders_.end() ? nullptr : &it->second;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& [k, v] : builders_) out.push_back(k);
        return out;
    }

private:
    std::map<std::string, Builder, std::less<>> builders_;
};

}  // namespace eng
