#pragma once
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/RandomSource.h"
#include "engine/math/Vec2.h"
#include "engine/object/Clock.h"
#include "engine/object/Component.h"
#include "engine/object/EngineModule.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"
#include "engine/object/RoutineScheduler.h"
#include "engine/object/SceneManager.h"
#include "engine/object/TimerQueue.h"

namespace eng {

class Component;
class GameObject;
class Transform;

// Owns everything that runs: the clock, the random source, the object table, the scenes, the
// timed calls and routines, the registries and the modules (input, physics, drawing, ...).
// Static facades (Time, Random, ...) read the current engine; each test makes a fresh one.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static Engine* currentOrNull();
    void makeCurrent();

    // One whole frame in the engine's order, given the real time since the last frame.
    void frame(float unscaledDeltaSeconds);
    // Manual clock for tests and headless runs: n frames of dt seconds each.
    void runFrames(int n, float dt);
    // n frames of exactly one fixed step each (at time scale 1).
    void runFixedSteps(int n) { runFrames(n, clock_.fixedDeltaTime); }
    // Frames of dt until the scaled game time has advanced by `seconds`.
    void runSeconds(float seconds, float dt);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    RandomSource& random() { return random_; }
    Logger& logger() { return logger_; }
    SceneManager& scenes() { return scenes_; }
    TimerQueue& timers() { return timers_; }
    RoutineScheduler& routines() { return routines_; }
    ComponentRegistry& componentTypes() { return componentTypes_; }
    TemplateRegistry& templates() { return templates_; }

    // Modules, found by type.
    template <class M>
    M* addModule(std::unique_ptr<M> m) {
        M* raw = m.get();
        moduleIndex_[std::type_index(typeid(M))] = raw;
        modules_.push_back(std::move(m));
        return raw;
    }
    template <class M>
    M* module() const {
        auto it = moduleIndex_.find(std::type_index(typeid(M)));
        return it == moduleIndex_.end() ? nullptr : static_cast<M*>(it->second);
    }

    // Extra per-engine services (preferences, application, ...) keyed by type; owned here.
    template <class S>
    S* service() const {
        auto it = services_.find(std::type_index(typeid(S)));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    template <class S>
    S* setService(std::shared_ptr<S> s) {
        S* raw = s.get();
        services_[std::type_index(typeid(S))] = std::move(s);
        return raw;
    }

    // Objects.
    GameObject* createObject(const std::string& name, bool rect);
    void destroy(GameObject* go, float delay = 0.f);
    void destroy(Component* c, float delay = 0.f);
    void setPersistent(GameObject* go);
    // Builds a registered template; null (with a log line) when the name is unknown.
    GameObject* instantiate(const std::string& templateName, Vec2 position, float rotation, Transform* parent = nullptr);
    GameObject* instantiate(const TemplateRegistry::Builder& build, Vec2 position, float rotation, Transform* parent = nullptr);
    // Builds a template's tree as instantiate does and runs its Awake calls, then deactivates the
    // root before any OnEnable: the tree is made but kept out of the world (no body in the
    // simulation, nothing drawn, no contacts, no per-step call, no Start) until SetActive(true)
    // runs its OnEnable calls, after which its Start calls come as for a fresh object. What pays
    // for itself at build (pictures, child objects, lookups) is paid here rather than when the
    // object is wanted. Called while another tree is being built, the tree is merely inactive:
    // its Awake calls wait for the activation, as for any inactive object.
    GameObject* instantiateInactive(const TemplateRegistry::Builder& build, Vec2 position, float rotation);
    // Builds `count` instances of a template now and keeps them; later instantiations of that
    // name hand them out (placed and parented as asked) before building new ones, so a scene
    // that makes objects of a template while it runs pays for them when it is built. Kept
    // instances belong to the scene and go with it.
    void stockTemplate(const std::string& templateName, int count);
    size_t stockedCount(const std::string& templateName) const;
    std::vector<GameObject*> allObjects() const;
    size_t objectCount() const { return objects_.size(); }
    GameObject* findObject(const std::string& name) const;
    std::vector<GameObject*> findObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Component* c : order_)
            if (auto* t = dynamic_cast<T*>(c); t && !c->isDestroying() && (includeInactive || c->gameObject().activeInHierarchy()))
                return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : order_)
            if (auto* t = dynamic_cast<T*>(c); t && !c->isDestroying() && (includeInactive || c->gameObject().activeInHierarchy()))
                out.push_back(t);
        return out;
    }

    // How RectTransforms are made (the UI module provides it).
    void setRectTransformFactory(std::function<std::unique_ptr<Transform>(GameObject&)> f) { rectFactory_ = std::move(f); }

    // A batch of objects built together: every Awake and OnEnable before any Start.
    void beginBuild() { ++buildDepth_; }
    // Whether an object tree is being built (a template instanced, before its Awake calls).
    bool building() const { return buildDepth_ > 0; }
    void endBuild();

    // Callback failures: logged with object, component and callback; the frame goes on.
    void reportException(Component* c, const char* callback, std::exception_ptr e);
    int exceptionCount() const { return exceptionCount_; }
    void setExceptionObserver(std::function<void(const std::string&)> f) { exceptionObserver_ = std::move(f); }
    // Runs one callback of a component behind the exception guard.
    template <class F>
    void guarded(Component* c, const char* callback, F&& f) {
        try {
            f();
        } catch (...) {
            reportException(c, callback, std::current_exception());
        }
    }

    // Removes everything not persistent (scene change).
    void unloadSceneObjects();
    void notifySceneLoaded();
    void flushDestroyed();

    // Whether any object has a component told when its renderers come into or go out of view.
    bool anyVisibilityHandlers() const { return visibilityHandlers_ > 0; }

    // Used by GameObject and Component.
    // An object started (+1) or stopped (-1) having a component told of its visibility.
    void visibilityHandlersChanged(int delta) { visibilityHandlers_ += delta; }
    void registerComponent(Component* c);
    void refreshComponent(Component* c);
    void onActiveChanged(GameObject& go);
    void notifyLayerChanged(GameObject& go);
    std::unique_ptr<Transform> makeTransform(GameObject& go, bool rect);

private:
    void runPendingStarts();
    GameObject* buildTree(const TemplateRegistry::Builder& build, Vec2 position, float rotation, Transform* parent,
                          bool inactive);
    // Ends a build; `holdBack`, when given, is deactivated between the Awake and OnEnable calls.
    void finishBuild(GameObject* holdBack);
    void fixedStep();
    // Calls f on every module by index: a callback may install another module, which joins
    // the pass at once (a range loop would read a reallocated vector).
    template <class F>
    void forEachModule(F&& f) {
        for (size_t i = 0; i < modules_.size(); ++i) f(*modules_[i]);
    }
    // The per-step passes: each list holds, in creation order, the components whose class
    // handles that callback (null once removed, compacted at the destroy flush).
    enum Pass : size_t { UpdatePass, FixedUpdatePass, LateUpdatePass, PassCount };
    template <class F>
    void forEachRunnable(Pass pass, F&& f);
    void queueStart(Component* c);
    void forgetComponent(Component* c);
    void markDestroyRecursive(GameObject* go);
    void finalizeObjects(std::vector<GameObject*>& roots);
    void collectSubtree(GameObject* go, std::vector<GameObject*>& out);
    void removeFromTable(GameObject* go);

    Clock clock_;
    RandomSource random_;
    Logger logger_;
    Logger* previousLogger_ = nullptr;
    Engine* previous_ = nullptr;
    SceneManager scenes_{*this};
    TimerQueue timers_;
    RoutineScheduler routines_{*this};
    ComponentRegistry componentTypes_;
    TemplateRegistry templates_;
    std::map<std::string, std::vector<Ref<GameObject>>> stock_;
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unordered_map<std::type_index, EngineModule*> moduleIndex_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    std::function<std::unique_ptr<Transform>(GameObject&)> rectFactory_;

    long visibilityHandlers_ = 0;  // objects, of those below, that have such a component
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> order_;  // every component in creation order; null once removed
    bool orderHasHoles_ = false;
    std::vector<Component*> pendingAwake_;
    std::vector<Component*> passes_[PassCount];
    // Components waiting for Start: queued when they are registered or become live, so the
    // pass never walks the ones that wait for an activation. The batch being started is kept
    // too, so a removal mid-batch can clear its entry.
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<std::unique_ptr<std::vector<GameObject*>>> subtreeLists_;  // see onActiveChanged
    size_t activeDepth_ = 0;
    std::vector<Component*> destroyComponentQueue_;
    // Spare buffers that trade places with the queues above when they are emptied, so a
    // running match keeps their room instead of allocating it anew (empty while in use: a nested
    // pass makes its own).
    std::vector<Component*> spareComponents_;
    std::vector<GameObject*> spareObjects_;
    // The components a finished build wakes, with their life tokens: one pair of lists for each
    // depth of builds finished inside another's Awake (see finishBuild).
    struct AwakeBatch {
        std::vector<Component*> components;
        std::vector<LifeToken> lives;
    };
    void addAwakeBatch(size_t room);
    std::vector<std::unique_ptr<AwakeBatch>> awakeBatches_;
    size_t awakeDepth_ = 0;
    int buildDepth_ = 0;
    uint64_t nextObjectId_ = 1;
    int exceptionCount_ = 0;
    std::function<void(const std::string&)> exceptionObserver_;
    bool tearingDown_ = false;
};

}  // namespace eng
