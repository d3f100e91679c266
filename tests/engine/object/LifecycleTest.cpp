/*
 * Checks the engine's rules for component lifetime: callback order, enabling, destruction, scene
 * changes and joining in the middle of a frame. Recorder components write id:callback lines to a
 * log; a test builds objects, runs frames with steps() and then compares or counts those lines.
 * Ref handles tell whether an object still exists after a flush. Other tests use small components
 * or modules with counters in place of the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/SingleInstance.h"
#include "engine/object/Time.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Writes one line per callback, but only once log is set. Outside a template builder, AddComponent
// on an active object runs Awake before the caller can set log, so that line is missing there.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string id;
    void add(const std::string& what) {
        if (log) log->push_back(id + ":" + what);
    }
    void Awake() override { add("Awake"); }
    void OnEnable() override { add("OnEnable"); }
    void Start() override { add("Start"); }
    void FixedUpdate() override { add("FixedUpdate"); }
    void Update() override { add("Update"); }
    void LateUpdate() override { add("LateUpdate"); }
    void OnDisable() override { add("OnDisable"); }
    void OnDestroy() override { add("OnDestroy"); }
};

// A comparison adds 0 or 1, so this counts whole lines equal to s, not lines that contain it.
int count(const std::vector<std::string>& log, const std::string& s) {
    int n = 0;
    for (const auto& l : log) n += l == s;
    return n;
}

}  // namespace

// The log outlives the engine (which runs OnDisable/OnDestroy when it is torn down).
class Lifecycle : public EngineTest {
protected:
    std::vector<std::string> log;
};

TEST_F(Lifecycle, InstantiatedTreeAwakensBeforeAnyStartAndStartsOnce) {
    // Awake waits until the builder has returned, which is why log and id, set after AddComponent,
    // are in place for the Awake lines.
    engine->templates().registerTemplate("pair", [this] {
        GameObject* root = GameObject::Create("root");
        auto* a = root->AddComponent<Recorder>();
        a->log = &log;
        a->id = "a";
        GameObject* child = GameObject::Create("child", &root->transform());
        auto* b = child->AddComponent<Recorder>();
        b->log = &log;
        b->id = "b";
        return root;
    });
    GameObject* root = engine->instantiate("pair", {1, 2}, 0.f);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->transform().position(), Vec2(1, 2));
    // The whole tree gets Awake before the first OnEnable, and a parent comes before its child.
    std::vector<std::string> expected{"a:Awake", "b:Awake", "a:OnEnable", "b:OnEnable"};
    EXPECT_EQ(log, expected);
    steps(3);
    EXPECT_EQ(count(log, "a:Start"), 1);
    EXPECT_EQ(count(log, "b:Start"), 1);
    // Start comes before the first FixedUpdate and Update, and each step runs in creation order.
    EXPECT_EQ(log[4], "a:Start");
    EXPECT_EQ(log[5], "b:Start");
    EXPECT_EQ(log[6], "a:FixedUpdate");
    EXPECT_EQ(log[7], "b:FixedUpdate");
    // Each frame run by steps() holds one fixed step, so 3 frames give 3 of both.
    EXPECT_EQ(count(log, "a:FixedUpdate"), 3);
    EXPECT_EQ(count(log, "a:Update"), 3);
}

TEST_F(Lifecycle, DisabledComponentsGetNoPerFrameCalls) {
    GameObject* go = GameObject::Create("x");
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    r->id = "r";
    r->setEnabled(false);
    steps(2);
    EXPECT_EQ(count(log, "r:Start"), 0);
    EXPECT_EQ(count(log, "r:Update"), 0);
    // The component was enabled when it was added, so switching it off counts as one OnDisable
    // even though Start has not run.
    EXPECT_EQ(count(log, "r:OnDisable"), 1);
    r->setEnabled(true);
    steps(1);
    // Start was only put off: it comes in the first frame in which the component is enabled.
    EXPECT_EQ(count(log, "r:Start"), 1);
    EXPECT_EQ(count(log, "r:Update"), 1);
    go->SetActive(false);
    steps(2);
    EXPECT_EQ(count(log, "r:Update"), 1);
    // Deactivating the object disables its enabled components too, which makes the second
    // OnDisable.
    EXPECT_EQ(count(log, "r:OnDisable"), 2);
}

TEST_F(Lifecycle, DestroyMarksAtOnceAndRemovesAtFlush) {
    GameObject* go = GameObject::Create("victim");
    GameObject* child = GameObject::Create("child", &go->transform());
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    r->id = "r";
    Ref<GameObject> handle(go);
    Ref<Recorder> compHandle(r);
    Ref<GameObject> childHandle(child);
    steps(1);
    log.clear();
    Destroy(go);
    EXPECT_TRUE(go->isDestroying());
    EXPECT_TRUE(child->isDestroying());
    EXPECT_TRUE(handle);  // still there until the flush
    steps(1);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(compHandle);
    EXPECT_FALSE(childHandle);
    // A whole frame has run since Destroy, yet there is no Update line: a marked component gets no
    // more per-frame calls, just OnDisable and then OnDestroy.
    std::vector<std::string> expected{"r:OnDisable", "r:OnDestroy"};
    EXPECT_EQ(log, expected);
}

TEST_F(Lifecycle, DelayedDestroyCountsScaledTime) {
    GameObject* go = GameObject::Create("later");
    Ref<GameObject> h(go);
    Destroy(go, 0.5f);
    // 20 * 0.02 = 0.4, short of the 0.5 delay. The 50 frames at time scale 0 add nothing, and the
    // last 10 bring the sum to 0.6.
    engine->runFrames(20, 0.02f);
    EXPECT_TRUE(h);
    Time::setTimeScale(0.f);
    engine->runFrames(50, 0.02f);
    EXPECT_TRUE(h);
    Time::setTimeScale(1.f);
    engine->runFrames(10, 0.02f);
    EXPECT_FALSE(h);
}

TEST_F(Lifecycle, ComponentDestroyLeavesObject) {
    GameObject* go = GameObject::Create("keeper");
    auto* r = go->AddComponent<Recorder>();
    Destroy(r);
    steps(1);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->components().size(), 0u);
}

TEST_F(Lifecycle, ExceptionInCallbackIsLoggedAndFrameGoesOn) {
    struct Thrower : Component {
        int updates = 0;
        void Update() override {
            ++updates;
            throw std::runtime_error("not implemented");
        }
    };
    struct After : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    auto* t = GameObject::Create("t")->AddComponent<Thrower>();
    // Created after the thrower, so its Update shows that the frame goes on past the exception.
    auto* a = GameObject::Create("a")->AddComponent<After>();
    steps(2);
    EXPECT_EQ(t->updates, 2);
    EXPECT_EQ(a->updates, 2);
    // One line for each of the 2 frames: a throw does not disable the component, so it is called
    // and throws again.
    ASSERT_EQ(exceptionLines.size(), 2u);
    EXPECT_NE(exceptionLines[0].find("Update"), std::string::npos);
    EXPECT_NE(exceptionLines[0].find("'t'"), std::string::npos);
    EXPECT_NE(exceptionLines[0].find("not implemented"), std::string::npos);
    expectedExceptions = 2;
}

TEST_F(Lifecycle, PersistentObjectsSurviveSceneChange) {
    engine->scenes().registerScene(0, "entry", [] { GameObject::Create("entryThing"); });
    engine->scenes().registerScene(2, "menu", [] { GameObject::Create("menuThing"); });
    engine->scenes().LoadScene(0);
    steps(1);
    GameObject* keep = GameObject::Create("keep");
    DontDestroyOnLoad(keep);
    // Parented after the DontDestroyOnLoad call, yet it survives as well: the child shares the
    // fate of its root.
    GameObject* child = GameObject::Create("keepChild", &keep->transform());
    Ref<GameObject> thing(engine->findObject("entryThing"));
    ASSERT_TRUE(thing);
    engine->scenes().LoadScene(2);
    steps(1);
    EXPECT_FALSE(thing);
    EXPECT_NE(engine->findObject("keep"), nullptr);
    EXPECT_EQ(engine->findObject("keepChild"), child);
    EXPECT_NE(engine->findObject("menuThing"), nullptr);
    // The index is the number given at registration, not a position: this test registers no scene
    // 1.
    EXPECT_EQ(engine->scenes().activeSceneIndex(), 2);
    EXPECT_EQ(engine->scenes().activeSceneName(), "menu");
}

TEST_F(Lifecycle, AsyncSceneLoadHoldsActivation) {
    engine->scenes().registerScene(3, "match", [] { GameObject::Create("arena"); });
    auto op = engine->scenes().LoadSceneAsync(3);
    // Set before the first frame runs, or the scene could become active before the hold takes
    // effect.
    op->allowSceneActivation = false;
    steps(3);
    // A held load stops at 0.9; the rest is the activation, which comes in the first frame after
    // the hold is lifted.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(engine->findObject("arena"), nullptr);
    op->allowSceneActivation = true;
    steps(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(engine->findObject("arena"), nullptr);
}

namespace {
// A component of which one may live at a time. ClaimSingleInstance stores the first one in
// Instance and returns true; for a later one it returns false and has its object destroyed,
// without cutting Awake short.
struct Manager : Component {
    // Static, so it outlives each test; being a Ref, it turns empty once the component it points
    // to is destroyed.
    static inline Ref<Manager> Instance;
    bool claimed = false;
    bool finishedAwake = false;
    void Awake() override {
        claimed = ClaimSingleInstance(Instance, this);
        finishedAwake = true;
    }
};
}  // namespace

TEST_F(Lifecycle, SingleInstanceDuplicateDestroysItself) {
    auto* first = GameObject::Create("m1")->AddComponent<Manager>();
    auto* second = GameObject::Create("m2")->AddComponent<Manager>();
    EXPECT_TRUE(first->claimed);
    EXPECT_FALSE(second->claimed);
    EXPECT_TRUE(second->finishedAwake);
    Ref<GameObject> dup(&second->gameObject());
    // The duplicate's object is removed at the flush, not inside Awake, so second can still be
    // read above.
    steps(1);
    EXPECT_FALSE(dup);
    EXPECT_EQ(Manager::Instance.get(), first);
    Destroy(&first->gameObject());
    steps(1);
    EXPECT_FALSE(Manager::Instance);
    // Nobody resets Instance: the emptied Ref is enough for a new claim to succeed.
    auto* third = GameObject::Create("m3")->AddComponent<Manager>();
    EXPECT_TRUE(third->claimed);
}

TEST_F(Lifecycle, ComponentsByTypeName) {
    engine->componentTypes().registerType<Recorder>("Recorder");
    GameObject* go = GameObject::Create("x");
    EXPECT_NE(go->AddComponentByName("Recorder"), nullptr);
    EXPECT_NE(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->AddComponentByName("Nope"), nullptr);
}

namespace {
struct LateModule : EngineModule {
    int renders = 0;
    void onRender() override { ++renders; }
};
struct InstallingModule : EngineModule {
    Engine* engine = nullptr;
    // Runs in the middle of each frame; the lookup keeps it from adding a second LateModule in the
    // next one.
    void onTweens(float, float) override {
        if (!engine->module<LateModule>()) engine->addModule(std::make_unique<LateModule>());
    }
};
}  // namespace

TEST_F(Lifecycle, ModuleInstalledDuringAFrameJoinsSafely) {
    auto* installer = engine->addModule(std::make_unique<InstallingModule>());
    installer->engine = engine.get();
    // Enough modules that adding one reallocates the list in the middle of the pass.
    for (int i = 0; i < 7; ++i) engine->addModule(std::make_unique<EngineModule>());
    steps(2);
    ASSERT_NE(engine->module<LateModule>(), nullptr);
    // Added during the tween pass of the first frame, the module still gets that frame's render
    // pass, so 2 frames give 2.
    EXPECT_EQ(engine->module<LateModule>()->renders, 2);
}

namespace {
struct Quiet : Component {};
struct StepsOnly : Component {
    void FixedUpdate() override {}
};
struct FromStepsOnly : StepsOnly {};
struct Hidden : Component {
private:
    void Update() override {}
};
struct Contacts : Component {
    void OnCollisionStay2D(const Collision2D&) override {}
    void OnTriggerExit2D(Collider2D*) override {}
};

// Adds a recorder to another object and enables a third at its first FixedUpdate.
struct Joiner : Component {
    GameObject* target = nullptr;
    Recorder* sleeper = nullptr;
    std::vector<std::string>* log = nullptr;
    // Without this, the second step would add another recorder with the id "added" and spoil the
    // counts.
    bool done = false;
    void FixedUpdate() override {
        if (done) return;
        done = true;
        auto* r = target->AddComponent<Recorder>();
        r->log = log;
        r->id = "added";
        sleeper->setEnabled(true);
    }
};
}  // namespace

TEST(ComponentCallbacks, AClassHandlesWhatItOrABaseOverrides) {
    namespace cb = callbacks;
    struct Case {
        const char* what;
        uint32_t handled, expected;
    } cases[] = {
        {"nothing", handledCallbacks<Quiet>(), 0u},
        {"own override", handledCallbacks<StepsOnly>(), cb::FixedUpdate},
        {"a base's override", handledCallbacks<FromStepsOnly>(), cb::FixedUpdate},
        // A private override cannot be seen from outside: it counts as handled.
        {"private override", handledCallbacks<Hidden>(), cb::Update},
        {"contacts", handledCallbacks<Contacts>(), cb::CollisionStay | cb::TriggerExit},
        {"everything", handledCallbacks<Recorder>(), cb::Update | cb::FixedUpdate | cb::LateUpdate},
    };
    // Recorder also overrides Awake, Start and the enable and destroy calls, but the mask expected
    // for it holds only the three per-frame bits.
    for (const Case& c : cases) EXPECT_EQ(c.handled, c.expected) << c.what;
}

TEST_F(Lifecycle, ComponentsAddedOrEnabledDuringAStepJoinFromTheNextStep) {
    GameObject* target = GameObject::Create("target");
    GameObject* other = GameObject::Create("other");
    auto* sleeper = other->AddComponent<Recorder>();
    sleeper->log = &log;
    sleeper->id = "sleeper";
    sleeper->setEnabled(false);
    steps(1);
    // Created after the sleeper, so it runs later in the step than the ones it wakes.
    auto* joiner = GameObject::Create("joiner")->AddComponent<Joiner>();
    joiner->target = target;
    joiner->sleeper = sleeper;
    joiner->log = &log;
    log.clear();
    steps(1);
    for (const char* id : {"added", "sleeper"}) {
        const std::string who(id);
        EXPECT_EQ(count(log, who + ":FixedUpdate"), 0) << who;
        // Started before the Update of the same frame.
        EXPECT_EQ(count(log, who + ":Start"), 1) << who;
        EXPECT_EQ(count(log, who + ":Update"), 1) << who;
    }
    // The second frame brings the first FixedUpdate of both recorders, while Start stays at 1.
    steps(1);
    EXPECT_EQ(count(log, "added:FixedUpdate"), 1);
    EXPECT_EQ(count(log, "sleeper:FixedUpdate"), 1);
    EXPECT_EQ(count(log, "sleeper:Start"), 1);
}

TEST_F(Lifecycle, ComponentsWaitingForActivationStartInCreationOrder) {
    GameObject* first = GameObject::Create("first");
    // Inactive before the component is added, so a waits through the two frames below without a
    // Start.
    first->SetActive(false);
    auto* a = first->AddComponent<Recorder>();
    a->log = &log;
    a->id = "a";
    steps(2);
    auto* b = GameObject::Create("second")->AddComponent<Recorder>();
    b->log = &log;
    b->id = "b";
    first->SetActive(true);
    log.clear();
    steps(1);
    ASSERT_GE(log.size(), 4u);
    // a became active last but was created first, and creation order decides.
    EXPECT_EQ(log[0], "a:Start");
    EXPECT_EQ(log[1], "b:Start");
    steps(3);
    EXPECT_EQ(count(log, "a:Start"), 1);
    // 1 + 3 frames since the activation; the 2 before it do not count.
    EXPECT_EQ(count(log, "a:FixedUpdate"), 4);
}

// Stocked instances of a template are built at once and handed out, placed and parented as
// asked, by later instantiations of that name in the order they were built; one destroyed
// meanwhile is skipped, and once the stock is spent instances are built again. An unknown
// name stocks nothing.
TEST_F(Lifecycle, StockedTemplateInstancesAreHandedOutBeforeNewOnesAreBuilt) {
    int builds = 0;
    engine->templates().registerTemplate("crate", [&builds] {
        ++builds;
        // The number tells in which order the instances were built, and so which one is handed out
        // below.
        GameObject* go = GameObject::Create("crate " + std::to_string(builds));
        go->SetActive(false);
        return go;
    });
    engine->stockTemplate("crate", 3);
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(engine->stockedCount("crate"), 3u);
    GameObject* parent = GameObject::Create("shelf");
    GameObject* first = engine->instantiate("crate", {4, 5}, 0.f, &parent->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "crate 1");
    EXPECT_EQ(&first->transform().parent()->gameObject(), parent);
    EXPECT_EQ(first->transform().position(), Vec2(4, 5));
    // The second kept one is destroyed before it is asked for: the third comes instead.
    for (GameObject* go : engine->allObjects())
        if (go->name() == "crate 2") engine->destroy(go);
    steps(1);
    // 3 built, minus the one handed out and the one destroyed.
    EXPECT_EQ(engine->stockedCount("crate"), 1u);
    EXPECT_EQ(engine->instantiate("crate", {}, 0.f)->name(), "crate 3");
    EXPECT_EQ(builds, 3);
    // Nothing is left in stock, so the builder runs a fourth time.
    EXPECT_EQ(engine->instantiate("crate", {}, 0.f)->name(), "crate 4");
    EXPECT_EQ(builds, 4);

    engine->stockTemplate("no such template", 2);
    EXPECT_EQ(engine->stockedCount("no such template"), 0u);
}

// A tree built held back runs its Awake calls (seeing itself active, as any fresh tree does) and
// then nothing at all until it is switched on: its OnEnable calls come with the activation, its
// Start calls before its first step, and no Awake runs twice. Held back inside another build, it
// is merely inactive and its Awake calls wait for the activation.
TEST_F(Lifecycle, ATreeBuiltHeldBackWaitsAwakeForItsActivation) {
    std::vector<bool> awakeSawActive;
    // Adds to Recorder a note of whether the object looked active from inside Awake; calling the
    // base first keeps the Awake line in the log.
    struct Seer : Recorder {
        std::vector<bool>* seen = nullptr;
        void Awake() override {
            Recorder::Awake();
            seen->push_back(gameObject().activeInHierarchy());
        }
    };
    auto pair = [this, &awakeSawActive] {
        GameObject* root = GameObject::Create("root");
        auto* a = root->AddComponent<Seer>();
        a->log = &log;
        a->id = "a";
        a->seen = &awakeSawActive;
        auto* b = GameObject::Create("child", &root->transform())->AddComponent<Recorder>();
        b->log = &log;
        b->id = "b";
        return root;
    };
    GameObject* root = engine->instantiateInactive(pair, {3, 4}, 90.f);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "b:Awake"}));
    EXPECT_EQ(awakeSawActive, std::vector<bool>{true});
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(root->transform().position(), Vec2(3, 4));
    steps(3);
    EXPECT_EQ(log.size(), 2u) << "held back: no OnEnable, Start or step";

    root->transform().setPositionAndRotation({7, 8}, 0.f);
    root->SetActive(true);
    EXPECT_EQ(count(log, "a:OnEnable"), 1);
    EXPECT_EQ(count(log, "b:OnEnable"), 1);
    EXPECT_EQ(count(log, "a:Start"), 0) << "Start waits for the next start pass";
    steps(1);
    EXPECT_EQ(count(log, "a:Awake"), 1);
    EXPECT_EQ(count(log, "b:Awake"), 1);
    ASSERT_GE(log.size(), 8u);
    // Entries 0 to 3 are the two Awake and two OnEnable lines, so the first Start is at 4.
    EXPECT_EQ(log[4], "a:Start");
    EXPECT_EQ(log[5], "b:Start");
    EXPECT_EQ(count(log, "a:FixedUpdate"), 1);

    // Held back while an outer tree is being built: plainly inactive.
    log.clear();
    awakeSawActive.clear();
    Ref<GameObject> inner;
    engine->instantiate(
        [&] {
            GameObject* outer = GameObject::Create("outer");
            // This runs while the outer builder has not returned yet, which is what makes it a
            // nested build.
            inner = engine->instantiateInactive(pair, {}, 0.f);
            return outer;
        },
        {}, 0.f);
    ASSERT_TRUE(inner);
    EXPECT_FALSE(inner->activeSelf());
    EXPECT_TRUE(log.empty());
    // Awake and OnEnable come from this call itself; no step is run after it.
    inner->SetActive(true);
    EXPECT_EQ(count(log, "a:Awake"), 1);
    EXPECT_EQ(count(log, "b:OnEnable"), 1);
    EXPECT_EQ(awakeSawActive, std::vector<bool>{true});
}
