/*
 * Runs the engine in frames of chosen length and checks when named calls, coroutines and event
 * listeners run and what stops them. A test hangs its callback on a fresh component, steps the
 * clock, then reads the counter or log that the callback wrote. Timed calls are served inside
 * frames, so one that falls due between two frames runs at the later one, and the expected counts
 * follow from that. The last tests cover Event, where listeners come and go by token, by owner or
 * during a call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Object.h"
#include "engine/object/Time.h"
#include "support/EngineFixture.h"

using namespace eng;

class Timers : public EngineTest {};

TEST_F(Timers, InvokeRepeatingFirstDelayAndPeriod) {
    auto* c = GameObject::Create("t")->AddComponent<Component>();
    std::vector<float> at;
    // The period counts from the due time, not from the frame that served it. Calls due at 0.10,
    // 0.15, 0.20, 0.25 and 0.30 land on frames at 0.10, 0.16, 0.20, 0.26 and 0.30; counting from
    // the serving frame would give 0.10, 0.16, 0.22 and 0.28, one call fewer.
    c->InvokeRepeating("tick", 0.1f, 0.05f, [&] { at.push_back(Time::time()); });
    EXPECT_TRUE(c->IsInvoking("tick"));
    engine->runFrames(15, 0.02f);  // 0.30 s
    ASSERT_EQ(at.size(), 5u);      // 0.10, 0.15, 0.20, 0.25, 0.30
    EXPECT_NEAR(at[0], 0.10f, 0.011f);
    EXPECT_NEAR(at[1], 0.16f, 0.011f);
    c->CancelInvoke("tick");
    EXPECT_FALSE(c->IsInvoking("tick"));
    engine->runFrames(10, 0.02f);
    EXPECT_EQ(at.size(), 5u);
}

TEST_F(Timers, ScaledTimeZeroStopsTimedCallsAndFixedSteps) {
    struct Stepper : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* s = GameObject::Create("s")->AddComponent<Stepper>();
    int fired = 0;
    s->Invoke("once", 0.1f, [&] { ++fired; });
    // While scaled time stands still the call keeps its whole 0.1 s wait. The six later frames add
    // 0.12 s, enough for the call and for one fixed step per frame.
    Time::setTimeScale(0.f);
    engine->runFrames(30, 0.02f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(s->steps, 0);
    Time::setTimeScale(1.f);
    engine->runFrames(6, 0.02f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(s->steps, 6);
}

TEST_F(Timers, DueCallsFireByTimeThenSchedulingOrder) {
    auto* c = GameObject::Create("t")->AddComponent<Component>();
    std::string order;
    c->Invoke("b", 0.05f, [&] { order += "b"; });
    c->Invoke("a", 0.03f, [&] { order += "a"; });
    c->Invoke("c", 0.05f, [&] { order += "c"; });
    // One long frame makes all three due together: a leads with 0.03, and b precedes c because
    // they tie at 0.05 and b was scheduled first.
    engine->runFrames(1, 0.1f);
    EXPECT_EQ(order, "abc");
}

TEST_F(Timers, CallsMadeOrCancelledByADueCallAreSeenFromTheNextFrameOrAtOnce) {
    auto* c = GameObject::Create("t")->AddComponent<Component>();
    std::string order;
    bool pendingInside = true;
    // Captures itself by reference so it can schedule itself again. The log is 1, then 3
    // characters long when it does so, and 4 on the third run, which ends the chain.
    std::function<void()> again = [&] {
        order += "a";
        pendingInside = c->IsInvoking("a");
        // The same name again, due at once: it waits for the next frame's pass.
        if (order.size() < 4) c->Invoke("a", 0.f, again);
    };
    c->Invoke("a", 0.01f, again);
    c->Invoke("b", 0.02f, [&] {
        order += "b";
        c->CancelInvoke("c");
    });
    c->Invoke("c", 0.03f, [&] { order += "c"; });
    engine->runFrames(1, 0.05f);
    EXPECT_EQ(order, "ab");  // c was cancelled by b before its turn
    EXPECT_FALSE(pendingInside);  // a fired call is no longer pending while it runs
    engine->runFrames(1, 0.05f);
    EXPECT_EQ(order, "aba");
    engine->runFrames(3, 0.05f);
    EXPECT_EQ(order, "abaa");
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(Timers, SurviveDisableAndDieWithComponent) {
    auto* c = GameObject::Create("t")->AddComponent<Component>();
    int fired = 0;
    c->Invoke("x", 0.05f, [&] { ++fired; });
    // Neither disabling nor deactivating drops a pending call; destroying the component does, so y
    // never counts.
    c->setEnabled(false);
    c->gameObject().SetActive(false);
    engine->runFrames(5, 0.02f);
    EXPECT_EQ(fired, 1);
    c->gameObject().SetActive(true);
    c->Invoke("y", 0.05f, [&] { ++fired; });
    Destroy(c);
    engine->runFrames(5, 0.02f);
    EXPECT_EQ(fired, 1);
}

namespace {
struct Walker : Component {
    std::vector<std::string> log;
    Routine walk(int n) {
        log.push_back("begin");
        for (int i = 0; i < n; ++i) {
            co_await WaitForSeconds{0.1f};
            log.push_back("step");
        }
        co_await NextFrame{};
        log.push_back("end");
    }
    Routine fixed() {
        co_await NextFixedStep{};
        log.push_back("fixed");
    }
    bool flag = false;
    Routine waitFlag() {
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("flag");
    }
    Routine boom() {
        // Suspends first, so the throw comes from a resume inside a frame and not from
        // StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
};
}  // namespace

TEST_F(Timers, RoutineRunsToFirstSuspensionThenByTime) {
    auto* w = GameObject::Create("w")->AddComponent<Walker>();
    w->StartRoutine(w->walk(2));
    // The routine has logged begin before any frame runs. At 0.08 s the first wait is still open,
    // at 0.12 s it is over.
    ASSERT_EQ(w->log.size(), 1u);
    engine->runFrames(4, 0.02f);
    EXPECT_EQ(w->log.size(), 1u);
    engine->runFrames(2, 0.02f);  // 0.12 s
    EXPECT_EQ(w->log.size(), 2u);
    engine->runFrames(6, 0.02f);
    EXPECT_EQ(w->log.back(), "end");
}

TEST_F(Timers, RoutineEndsWhenObjectDeactivatedButNotWhenDisabled) {
    auto* w = GameObject::Create("w")->AddComponent<Walker>();
    RoutineHandle h = w->StartRoutine(w->walk(5));
    w->setEnabled(false);
    engine->runFrames(6, 0.02f);
    EXPECT_EQ(w->log.size(), 2u);
    EXPECT_TRUE(w->isRoutineRunning(h));
    // Deactivation ends the routine at once, with no frame in between. Reactivation does not
    // revive it, though 0.6 s would have been time for the four steps left.
    w->gameObject().SetActive(false);
    EXPECT_FALSE(w->isRoutineRunning(h));
    w->gameObject().SetActive(true);
    engine->runFrames(30, 0.02f);
    EXPECT_EQ(w->log.size(), 2u);
}

TEST_F(Timers, RoutineEndsWithItsObject) {
    auto* w = GameObject::Create("w")->AddComponent<Walker>();
    w->StartRoutine(w->walk(5));
    Destroy(&w->gameObject());
    engine->runFrames(30, 0.02f);
    EXPECT_EQ(engine->routines().size(), 0u);
}

TEST_F(Timers, FixedStepAndPredicateWaits) {
    auto* w = GameObject::Create("w")->AddComponent<Walker>();
    w->StartRoutine(w->fixed());
    w->StartRoutine(w->waitFlag());
    Time::setTimeScale(0.f);
    engine->runFrames(3, 0.02f);
    // True only for an empty log. Zero time scale gives no fixed step and the flag is unset, so
    // both routines still wait.
    EXPECT_TRUE(w->log.size() == 1u && w->log[0] == "begin" ? false : w->log.empty());
    w->flag = true;
    engine->runFrames(1, 0.02f);
    ASSERT_EQ(w->log.size(), 1u);
    EXPECT_EQ(w->log[0], "flag");
    Time::setTimeScale(1.f);
    engine->runFrames(1, 0.02f);
    EXPECT_EQ(w->log.back(), "fixed");
}

TEST_F(Timers, ThrowingRoutineIsLoggedAndEnds) {
    auto* w = GameObject::Create("w")->AddComponent<Walker>();
    w->StartRoutine(w->boom());
    engine->runFrames(3, 0.02f);
    EXPECT_EQ(engine->routines().size(), 0u);
    expectedExceptions = 1;
}

TEST(EventList, RemovalAndAdditionWhileFiring) {
    Event<int> ev;
    std::string log;
    EventToken second;
    ev.add([&](int) {
        log += "a";
        // The token is captured by reference because it is assigned only after this listener is
        // added. Removal works at once, so b is skipped in the running pass, while a listener
        // added here waits for the next pass. The one that throws does not keep c from being
        // called.
        ev.remove(second);
        ev.add([&](int) { log += "n"; });
    });
    second = ev.add([&](int) { log += "b"; });
    ev.add([&](int) { throw std::runtime_error("bad listener"); });
    ev.add([&](int) { log += "c"; });
    ev.invoke(1);
    EXPECT_EQ(log, "ac");
    log.clear();
    ev.invoke(2);
    EXPECT_EQ(log, "acn");  // the first listener added another one again
}

TEST_F(Timers, EventListenerDroppedWithOwner) {
    Event<> ev;
    auto* owner = GameObject::Create("o")->AddComponent<Component>();
    int n = 0;
    ev.add(owner, [&] { ++n; });
    ev.invoke();
    Destroy(owner);
    steps(1);
    ev.invoke();
    EXPECT_EQ(n, 1);
    EXPECT_EQ(ev.size(), 0u);
}

// A listener the caller keeps is called like any other, leaves with its owner, is let go of by
// the event once removed (so the caller may hand it out again) and may be subscribed again.
TEST_F(Timers, AKeptListenerIsLetGoOfOnRemovalAndSubscribedAgain) {
    Event<> ev;
    auto* owner = GameObject::Create("o")->AddComponent<Component>();
    int n = 0;
    auto kept = std::make_shared<std::function<void()>>([&] { ++n; });
    EventToken t = ev.add(owner, std::shared_ptr<const std::function<void()>>(kept));
    // One count is the caller's, the other the event's; the converted pointer passed in was a
    // temporary and is gone by now.
    EXPECT_EQ(kept.use_count(), 2);
    ev.invoke();
    EXPECT_TRUE(ev.remove(t));
    EXPECT_EQ(kept.use_count(), 1) << "the event holds it no more";
    ev.invoke();
    EXPECT_EQ(n, 1);
    ev.add(owner, std::shared_ptr<const std::function<void()>>(kept));
    ev.invoke();
    EXPECT_EQ(n, 2);
    EXPECT_FALSE(ev.add(owner, std::shared_ptr<const std::function<void()>>())) << "no listener, no subscription";
    Destroy(owner);
    steps(1);
    ev.invoke();
    EXPECT_EQ(n, 2);
}
