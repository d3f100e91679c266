#include "engine/core/Engine.h"

#include <algorithm>
#include <cxxabi.h>

#include "engine/core/BlockPool.h"
#include "engine/core/BorrowedList.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"

namespace eng {

namespace {
Engine* g_currentEngine = nullptr;
// Room made at once for the destroy queues (and their spares): a step in which many parts
// break off does not grow them in a running match.
constexpr size_t kDestroyQueueReserve = 256;
// Room made at once for the object table and the component lists: a match's buildings, cut
// into blocks, and the parts that break off in a fight fit, so the lists do not grow mid-step.
constexpr size_t kObjectsReserve = 8192;
constexpr size_t kComponentsReserve = 16384;
constexpr size_t kPassReserve = 4096;
// Objects of a subtree whose activity changes (a fighter's hand with its weapon and effects).
constexpr size_t kSubtreeReserve = 64;
// Depths of builds finished inside another's Awake made at once, and the room of the deeper ones.
constexpr size_t kAwakeDepthsReserved = 4;
constexpr size_t kNestedBatchReserve = 256;
}  // namespace

Engine::Engine() {
    previous_ = g_currentEngine;
    makeCurrent();
    for (auto* q : {&destroyComponentQueue_, &spareComponents_}) q->reserve(kDestroyQueueReserve);
    for (auto* q : {&destroyQueue_, &spareObjects_}) q->reserve(kDestroyQueueReserve);
    objects_.reserve(kObjectsReserve);
    order_.reserve(kComponentsReserve);
    for (auto& pass : passes_) pass.reserve(kPassReserve);
    // A piece built in a step (a plank's broken half) waits for its Awake and Start in these;
    // the start lists trade buffers at every pass, so both get the same room.
    for (auto* q : {&pendingAwake_, &pendingStart_, &startBatch_}) q->reserve(kPassReserve);
    // A piece built in a step may build another from its Awake (a plank's body and sprite).
    awakeBatches_.reserve(kAwakeDepthsReserved);
    addAwakeBatch(kPassReserve);
    while (awakeBatches_.size() < kAwakeDepthsReserved) addAwakeBatch(kNestedBatchReserve);
}

Engine::~Engine() {
    makeCurrent();
    tearingDown_ = true;
    routines_.destroyAll();
    timers_.clear();
    // Remove every object, persistent ones too, with their OnDisable and OnDestroy.
    forEachModule([&](EngineModule& mod) { mod.onSceneUnloading(); });
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform().parent()) roots.push_back(o.get());
    for (GameObject* r : roots) markDestroyRecursive(r);
    flushDestroyed();
    routines_.destroyAll();
    objects_.clear();
    modules_.clear();
    moduleIndex_.clear();
    services_.clear();
    if (g_currentEngine == this) {
        g_currentEngine = previous_;
        Logger::setCurrent(previous_ ? &previous_->logger_ : nullptr);
    }
}

Engine& Engine::current() {
    if (!g_currentEngine) throw std::logic_error("no engine is running");
    return *g_currentEngine;
}
Engine* Engine::currentOrNull() { return g_currentEngine; }

void Engine::makeCurrent() {
    g_currentEngine = this;
    Logger::setCurrent(&logger_);
}

// ---------------------------------------------------------------------------------------------
// Frame

void Engine::runFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) frame(dt);
}

void Engine::runSeconds(float seconds, float dt) {
    double end = clock_.time + seconds;
    int guard = 0;
    while (clock_.time + 1e-7 < end && guard++ < 10000000) frame(dt);
}

template <class F>
void Engine::forEachRunnable(Pass pass, F&& f) {
    // Components added during the pass join the next one.
    const std::vector<Component*>& list = passes_[pass];
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || !c->live_ || c->destroying_) continue;
        f(c);
    }
}

void Engine::frame(float unscaledDeltaSeconds) {
    makeCurrent();
    Clock& c = clock_;
    float raw = std::max(0.f, std::min(unscaledDeltaSeconds, c.maximumDeltaTime));
    c.unscaledDeltaTime = raw;
    c.unscaledTime += raw;
    c.deltaTime = raw * c.timeScale;
    c.time += c.deltaTime;
    ++c.frameCount;

    // 1 input, 2 pending scene load, 3 asset completions, 4 pending Starts.
    forEachModule([&](EngineModule& mod) { mod.onInput(); });
    scenes_.processPending();
    forEachModule([&](EngineModule& mod) { mod.onAssets(); });
    runPendingStarts();

    // 5 fixed steps.
    if (c.timeScale > 0.f) {
        c.accumulator += c.deltaTime;
        c.accumulator = std::min<double>(c.accumulator, c.maximumStepTime);
        while (c.accumulator + 1e-7 >= c.fixedDeltaTime) {
            c.accumulator -= c.fixedDeltaTime;
            // Between steps the pools take new room for what the last one ran low on, so the
            // step itself finds its memory waiting.
            BlockPool::topUpShared();
            forEachModule([](EngineModule& mod) { mod.onBeforeFixedStep(); });
            fixedStep();
        }
    }

    // 6 Update, 7 timed calls then routines, 8 LateUpdate.
    runPendingStarts();
    forEachRunnable(UpdatePass, [this](Component* comp) { guarded(comp, "Update", [comp] { comp->Update(); }); });
    timers_.runDue(c.time, [this](Component* owner, std::string_view name, const std::function<void()>& fn) {
        try {
            fn();
        } catch (...) {
            std::string where = "timed call " + std::string(name);
            reportException(owner, where.c_str(), std::current_exception());
        }
    });
    routines_.resumeFramePass();
    forEachRunnable(LateUpdatePass, [this](Component* comp) { guarded(comp, "LateUpdate", [comp] { comp->LateUpdate(); }); });

    // 9 tweens, 10 render, 11 destroy flush.
    forEachModule([&](EngineModule& mod) { mod.onTweens(c.deltaTime, c.unscaledDeltaTime); });
    forEachModule([&](EngineModule& mod) { mod.onRender(); });
    flushDestroyed();
    forEachModule([&](EngineModule& mod) { mod.onFrameEnd(); });
}

void Engine::fixedStep() {
    Clock& c = clock_;
    c.inFixedStep = true;
    c.fixedTime += c.fixedDeltaTime;
    float savedDelta = c.deltaTime;
    c.deltaTime = c.fixedDeltaTime;
    runPendingStarts();
    forEachRunnable(FixedUpdatePass, [this](Component* comp) { guarded(comp, "FixedUpdate", [comp] { comp->FixedUpdate(); }); });
    forEachModule([&](EngineModule& mod) { mod.onPhysicsStep(c.fixedDeltaTime); });
    ++c.fixedStepCount;
    routines_.resumeFixedPass();
    flushDestroyed();
    c.deltaTime = savedDelta;
    c.inFixedStep = false;
}

void Engine::runPendingStarts() {
    if (pendingStart_.empty()) return;
    // Starts run in creation order; a component queued again when it became live may sit
    // behind younger ones.
    if (!std::is_sorted(pendingStart_.begin(), pendingStart_.end(),
                        [](const Component* a, const Component* b) { return a->orderIndex_ < b->orderIndex_; }))
        // The creation numbers are distinct, so a plain sort keeps the order a stable one would
        // (and takes no buffer from the heap, as std::stable_sort does).
        std::sort(pendingStart_.begin(), pendingStart_.end(),
                  [](const Component* a, const Component* b) { return a->orderIndex_ < b->orderIndex_; });
    startBatch_.swap(pendingStart_);
    for (size_t i = 0; i < startBatch_.size(); ++i) {
        Component* comp = startBatch_[i];
        if (!comp) continue;  // removed meanwhile
        comp->startQueued_ = false;
        // One that is not live yet is queued again when it becomes live.
        if (comp->destroying_ || comp->started_ || !comp->live_) continue;
        comp->started_ = true;
        guarded(comp, "Start", [comp] { comp->Start(); });
    }
    startBatch_.clear();
}

void Engine::queueStart(Component* c) {
    if (c->startQueued_ || c->started_) return;
    c->startQueued_ = true;
    pendingStart_.push_back(c);
}

void Engine::forgetComponent(Component* c) {
    order_[c->orderIndex_] = nullptr;
    orderHasHoles_ = true;
    for (size_t p = 0; p < PassCount; ++p)
        if (c->callbacks_ & (callbacks::Update << p)) passes_[p][c->passIndex_[p]] = nullptr;
    if (c->startQueued_) {
        std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
        std::replace(startBatch_.begin(), startBatch_.end(), c, static_cast<Component*>(nullptr));
        std::erase(pendingStart_, nullptr);
        c->startQueued_ = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Objects and components

std::unique_ptr<Transform> Engine::makeTransform(GameObject& go, bool rect) {
    if (rect) {
        if (rectFactory_) return rectFactory_(go);
        Log::Warn("no UI module installed: ", go.name(), " gets a plain Transform");
    }
    return std::make_unique<Transform>(go);
}

GameObject* Engine::createObject(const std::string& name, bool rect) {
    std::unique_ptr<GameObject> go(new GameObject(*this, nextObjectId_++, name, rect));
    go->tableIndex_ = objects_.size();
    GameObject* raw = go.get();
    objects_.push_back(std::move(go));
    return raw;
}

void Engine::registerComponent(Component* c) {
    c->orderIndex_ = order_.size();
    order_.push_back(c);
    for (size_t p = 0; p < PassCount; ++p)
        if (c->callbacks_ & (callbacks::Update << p)) {
            c->passIndex_[p] = passes_[p].size();
            passes_[p].push_back(c);
        }
    GameObject& go = c->gameObject();
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c);
    } else if (go.activeInHierarchy()) {
        c->awoken_ = true;
        guarded(c, "Awake", [c] { c->Awake(); });
        refreshComponent(c);
    }
    queueStart(c);
}

void Engine::refreshComponent(Component* c) {
    bool want = c->awoken_ && c->enabled_ && !c->destroying_ && c->gameObject().activeInHierarchy();
    if (want && !c->live_) {
        c->live_ = true;
        if (!c->started_) queueStart(c);
        guarded(c, "OnEnable", [c] { c->OnEnable(); });
    } else if (!want && c->live_) {
        c->live_ = false;
        guarded(c, "OnDisable", [c] { c->OnDisable(); });
    }
}

void Engine::endBuild() { finishBuild(nullptr); }

void Engine::finishBuild(GameObject* holdBack) {
    if (--buildDepth_ > 0) return;
    // An Awake or OnEnable below may build and finish another tree: each depth of such calls
    // has lists of its own, kept, and the pending list keeps its room.
    if (awakeDepth_ == awakeBatches_.size()) addAwakeBatch(kNestedBatchReserve);
    AwakeBatch& batch = *awakeBatches_[awakeDepth_];
    ++awakeDepth_;
    struct Leave {
        size_t& depth;
        AwakeBatch& batch;
        ~Leave() {
            batch.components.clear();
            batch.lives.clear();
            --depth;
        }
    } leave{awakeDepth_, batch};
    batch.components.assign(pendingAwake_.begin(), pendingAwake_.end());
    pendingAwake_.clear();
    for (Component* c : batch.components) batch.lives.push_back(c->lifetimeToken());
    for (size_t i = 0; i < batch.components.size(); ++i) {
        Component* c = batch.components[i];
        if (!batch.lives[i]->alive || c->awoken_ || c->destroying_ || !c->gameObject().activeInHierarchy()) continue;
        c->awoken_ = true;
        guarded(c, "Awake", [c] { c->Awake(); });
    }
    // Awake may have destroyed the root it was to hold back.
    if (holdBack && !holdBack->isDestroying()) holdBack->SetActive(false);
    for (size_t i = 0; i < batch.components.size(); ++i)
        if (batch.lives[i]->alive) refreshComponent(batch.components[i]);
}

void Engine::addAwakeBatch(size_t room) {
    auto batch = std::make_unique<AwakeBatch>();
    batch->components.reserve(room);
    batch->lives.reserve(room);
    awakeBatches_.push_back(std::move(batch));
}

void Engine::onActiveChanged(GameObject& go) {
    // go's activeInHierarchy (and its subtree's) has just changed. A callback may change
    // another object's activity meanwhile: each depth of such calls has a list of its own, kept.
    if (activeDepth_ == subtreeLists_.size()) {
        subtreeLists_.push_back(std::make_unique<std::vector<GameObject*>>());
        subtreeLists_.back()->reserve(kSubtreeReserve);
    }
    std::vector<GameObject*>& sub = *subtreeLists_[activeDepth_];
    ++activeDepth_;
    struct Leave {
        size_t& depth;
        ~Leave() { --depth; }
    } leave{activeDepth_};
    sub.clear();
    collectSubtree(&go, sub);
    for (GameObject* o : sub) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (o->activeInHierarchy_ && !c->awoken_ && buildDepth_ == 0 && !c->destroying_) {
                c->awoken_ = true;
                guarded(c, "Awake", [c] { c->Awake(); });
            }
            if (!o->activeInHierarchy_) routines_.stopAll(c);
            refreshComponent(c);
        }
    }
}

void Engine::notifyLayerChanged(GameObject& go) {
    forEachModule([&](EngineModule& mod) { mod.onLayerChanged(go); });
}

void Engine::collectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    out.push_back(go);
    for (Transform* c : go->transform().children()) collectSubtree(&c->gameObject(), out);
}

void Engine::setPersistent(GameObject* go) {
    if (!go) return;
    go->transform().root()->gameObject().persistent_ = true;
}

GameObject* Engine::instantiate(const std::string& templateName, Vec2 position, float rotation, Transform* parent) {
    if (auto it = stock_.find(templateName); it != stock_.end()) {
        std::vector<Ref<GameObject>>& kept = it->second;
        while (!kept.empty()) {
            GameObject* go = kept.back().get();
            kept.pop_back();
            if (!go || go->isDestroying()) continue;
            if (parent) go->transform().SetParent(parent, false);
            go->transform().setPositionAndRotation(position, rotation);
            return go;
        }
    }
    const TemplateRegistry::Builder* b = templates_.find(templateName);
    if (!b) {
        Log::Error("unknown template '", templateName, "'");
        return nullptr;
    }
    return instantiate(*b, position, rotation, parent);
}

GameObject* Engine::instantiate(const TemplateRegistry::Builder& build, Vec2 position, float rotation, Transform* parent) {
    return buildTree(build, position, rotation, parent, false);
}

GameObject* Engine::instantiateInactive(const TemplateRegistry::Builder& build, Vec2 position, float rotation) {
    return buildTree(build, position, rotation, nullptr, true);
}

GameObject* Engine::buildTree(const TemplateRegistry::Builder& build, Vec2 position, float rotation, Transform* parent,
                              bool inactive) {
    makeCurrent();
    beginBuild();
    GameObject* root = nullptr;
    try {
        root = build();
    } catch (const std::exception& e) {
        Log::Error("template builder threw: ", e.what());
    }
    if (root) {
        if (parent) root->transform().SetParent(parent, false);
        root->transform().setPositionAndRotation(position, rotation);
    }
    // Nested in another build, no Awake can run before the outer one ends: plainly inactive.
    if (inactive && root && buildDepth_ > 1) root->SetActive(false);
    finishBuild(inactive && buildDepth_ == 1 ? root : nullptr);
    return root;
}

void Engine::stockTemplate(const std::string& templateName, int count) {
    const TemplateRegistry::Builder* b = templates_.find(templateName);
    if (!b) {
        Log::Error("unknown template '", templateName, "'");
        return;
    }
    std::vector<Ref<GameObject>>& kept = stock_[templateName];
    std::erase_if(kept, [](const Ref<GameObject>& r) { return !r.get() || r->isDestroying(); });
    kept.reserve(kept.size() + static_cast<size_t>(std::max(count, 0)));
    // Built in the order they will be handed out (the last kept goes first).
    std::vector<Ref<GameObject>> made;
    for (int i = 0; i < count; ++i)
        if (GameObject* go = instantiate(*b, {}, 0.f, nullptr)) made.emplace_back(go);
    kept.insert(kept.begin(), made.rbegin(), made.rend());
}

size_t Engine::stockedCount(const std::string& templateName) const {
    auto it = stock_.find(templateName);
    if (it == stock_.end()) return 0;
    return static_cast<size_t>(std::count_if(it->second.begin(), it->second.end(),
                                             [](const Ref<GameObject>& r) { return r.get() && !r->isDestroying(); }));
}

std::vector<GameObject*> Engine::allObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_) out.push_back(o.get());
    return out;
}

GameObject* Engine::findObject(const std::string& name) const {
    for (const auto& o : objects_)
        if (!o->destroying_ && o->activeInHierarchy_ && o->name() == name) return o.get();
    return nullptr;
}

std::vector<GameObject*> Engine::findObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->destroying_ && o->activeInHierarchy_ && o->tag() == tag) out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------------------------------------
// Destruction

void Engine::destroy(GameObject* go, float delay) {
    if (!go || go->destroying_) return;
    if (delay > 0.f) {
        LifeToken life = go->lifetimeToken();
        timers_.schedule(nullptr, "destroy", clock_.now() + delay, -1.f, [this, go, life] {
            if (life->alive) destroy(go, 0.f);
        });
        return;
    }
    markDestroyRecursive(go);
}

void Engine::markDestroyRecursive(GameObject* go) {
    if (go->destroying_) return;
    go->destroying_ = true;
    for (auto& c : go->components_) c->destroying_ = true;
    destroyQueue_.push_back(go);
    for (Transform* t : go->transform().children()) markDestroyRecursive(&t->gameObject());
}

void Engine::destroy(Component* c, float delay) {
    if (!c || c->destroying_) return;
    if (delay > 0.f) {
        LifeToken life = c->lifetimeToken();
        timers_.schedule(nullptr, "destroy", clock_.now() + delay, -1.f, [this, c, life] {
            if (life->alive) destroy(c, 0.f);
        });
        return;
    }
    c->destroying_ = true;
    destroyComponentQueue_.push_back(c);
}

void Engine::flushDestroyed() {
    for (int round = 0; round < 64 && (!destroyQueue_.empty() || !destroyComponentQueue_.empty()); ++round) {
        {
            BorrowedList<std::vector<Component*>> comps(spareComponents_);
            comps->swap(destroyComponentQueue_);
            for (Component* c : *comps) {
                GameObject& go = c->gameObject();
                if (go.destroying_) continue;  // goes with its object
                if (c->live_) {
                    c->live_ = false;
                    guarded(c, "OnDisable", [c] { c->OnDisable(); });
                }
                if (c->awoken_) guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
                routines_.stopAll(c);
                timers_.cancelAll(c);
                c->life_->alive = false;
                forgetComponent(c);
                auto it = std::find_if(go.components_.begin(), go.components_.end(),
                                       [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
                if (it != go.components_.end()) go.components_.erase(it);
                go.refreshHandled();
            }
        }
        BorrowedList<std::vector<GameObject*>> objs(spareObjects_);
        objs->swap(destroyQueue_);
        if (!objs->empty()) finalizeObjects(*objs);
    }
    if (orderHasHoles_) {
        std::erase(order_, nullptr);
        for (size_t i = 0; i < order_.size(); ++i) order_[i]->orderIndex_ = i;
        for (size_t p = 0; p < PassCount; ++p) {
            std::vector<Component*>& list = passes_[p];
            std::erase(list, nullptr);
            for (size_t i = 0; i < list.size(); ++i) list[i]->passIndex_[p] = i;
        }
        orderHasHoles_ = false;
    }
}

void Engine::finalizeObjects(std::vector<GameObject*>& objs) {
    // objs holds every marked object (subtrees were marked whole), parents before children.
    for (GameObject* o : objs)
        for (auto& c : o->components_) {
            Component* comp = c.get();
            if (comp->live_) {
                comp->live_ = false;
                guarded(comp, "OnDisable", [comp] { comp->OnDisable(); });
            }
        }
    for (GameObject* o : objs)
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* comp = o->components_[i].get();
            if (comp->awoken_) guarded(comp, "OnDestroy", [comp] { comp->OnDestroy(); });
        }
    for (GameObject* o : objs)
        forEachModule([&](EngineModule& mod) { mod.onObjectDestroyed(*o); });
    for (GameObject* o : objs) {
        o->life_->alive = false;
        for (auto& c : o->components_) {
            routines_.stopAll(c.get());
            timers_.cancelAll(c.get());
            c->life_->alive = false;
            forgetComponent(c.get());
        }
    }
    // Detach the subtrees from surviving parents, then free children before parents.
    for (GameObject* o : objs) {
        Transform* p = o->transform().parent();
        if (p && !p->gameObject().destroying_) std::erase(p->children_, &o->transform());
    }
    for (auto it = objs.rbegin(); it != objs.rend(); ++it) removeFromTable(*it);
}

void Engine::removeFromTable(GameObject* go) {
    size_t idx = go->tableIndex_;
    if (idx >= objects_.size() || objects_[idx].get() != go) return;
    std::unique_ptr<GameObject> owned = std::move(objects_[idx]);
    if (idx != objects_.size() - 1) {
        objects_[idx] = std::move(objects_.back());
        objects_[idx]->tableIndex_ = idx;
    }
    objects_.pop_back();
    // Children were freed already; drop the links so the destructor touches nothing.
    owned->transform_->children_.clear();
    owned->transform_->parent_ = nullptr;
}

void Engine::unloadSceneObjects() {
    stock_.clear();
    forEachModule([&](EngineModule& mod) { mod.onSceneUnloading(); });
    for (auto& o : objects_)
        if (!o->transform().parent() && !o->persistent_) markDestroyRecursive(o.get());
    flushDestroyed();
}

void Engine::notifySceneLoaded() {
    forEachModule([&](EngineModule& mod) { mod.onSceneLoaded(); });
}

// ---------------------------------------------------------------------------------------------
// Failures

void Engine::reportException(Component* c, const char* callback, std::exception_ptr e) {
    ++exceptionCount_;
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        what = ex.what();
    } catch (...) {
    }
    std::string line = std::string(callback) + " of " + (c ? c->typeName() : std::string("?")) + " on '" +
                       (c && c->lifetimeToken()->alive ? c->gameObject().name() : std::string("?")) + "' threw: " + what;
    Log::Error(line);
    if (exceptionObserver_) exceptionObserver_(line);
}

}  // namespace eng
