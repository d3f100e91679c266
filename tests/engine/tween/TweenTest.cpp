/*
 * Runs tweens on an engine whose frames are stepped by hand, 0.1 s each, so an expected value
 * follows from the number of frames run so far. Creating a tween is enough to start it; the runner
 * then advances it each frame and passes values to a setter or a target object. The tests cover
 * loops, sequences, delays, time scale, and the ways a tween can end: completing, being killed,
 * losing its target or throwing from a callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Time.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"

using namespace eng;
using namespace eng::tween;

// The base SetUp has to come first, because install() works on the engine it provides.
class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        install(*engine);
    }
    // Frames of 0.1 s.
    void frames(int n) { engine->runFrames(n, 0.1f); }
};

TEST_F(TweenTest, YoyoLoopOfTwoEndsAtTheStart) {
    float v = 0.f;
    auto t = Float(0.f, 10.f, 1.f, [&](float x) { v = x; });
    t->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    int completions = 0;
    t->OnComplete([&] { ++completions; });
    frames(5);
    EXPECT_NEAR(v, 5.f, 1e-3f);
    frames(5);
    EXPECT_NEAR(v, 10.f, 1e-3f);  // the end of the first play
    frames(3);
    // 13 frames are 1.3 s: 0.3 s into the backward play, so 10 - 3 = 7.
    EXPECT_NEAR(v, 7.f, 1e-3f);  // on the way back
    frames(10);
    EXPECT_FLOAT_EQ(v, 0.f);
    // OnComplete belongs to the whole tween and fires once after both plays, not once per play.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, RestartLoopsAndEndlessLoopsRunUntilKilled) {
    float v = 0.f;
    auto t = Float(0.f, 1.f, 1.f, [&](float x) { v = x; });
    t->SetEase(Ease::Linear).SetLoops(-1);
    int steps = 0;
    t->OnStepComplete([&] { ++steps; });
    frames(25);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    // 2.5 s of an endless 1 s loop: two plays finished, the third half way. Step callbacks count
    // the finished plays.
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(t->IsActive());
    t->Kill();
    frames(3);
    // Kill leaves the value where it was; it neither jumps to the end nor goes back.
    EXPECT_NEAR(v, 0.5f, 1e-3f);
}

TEST_F(TweenTest, SequenceRunsMembersAndCallbacksInOrderOnTheManualClock) {
    GameObject* go = GameObject::Create("box");
    Transform& tr = go->transform();
    std::vector<std::string> log;
    auto seq = MakeSequence();
    // The timeline this builds: grow from 0 to 0.5 s, "after-grow" at 0.5, shrink and move
    // together from 0.5 to 1.0, a pause until 1.3, then "end". Join shares the start of the member
    // appended before it, and InsertCallback takes an absolute time and does not lengthen the
    // sequence.
    seq->Append(Scale(tr, 2.f, 0.5f)->SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("after-grow"); })
        // Starts from where the first member ended, read when the timeline reaches it.
        .Append(Scale(tr, 0.f, 0.5f)->SetEase(Ease::Linear))
        .Join(LocalMove(tr, {4.f, 0.f}, 0.5f)->SetEase(Ease::Linear))
        .AppendInterval(0.3f)
        .AppendCallback([&] { log.push_back("end"); })
        .InsertCallback(0.25f, [&] { log.push_back("quarter"); });
    seq->OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq->duration(), 1.3f);

    frames(3);
    // 0.3 s of 0.5 s is 0.6 of the way from scale 1 to 2.
    EXPECT_NEAR(tr.localScale().x, 1.6f, 1e-3f);
    EXPECT_EQ(log, (std::vector<std::string>{"quarter"}));
    frames(5);  // t = 0.8
    // At 0.8 s the second pair is 0.6 done: the scale has gone from 2 down to 0.8 and x from 0 to
    // 2.4. Had the shrink taken its start when it was created, at scale 1, this would be 0.4.
    EXPECT_NEAR(tr.localScale().x, 0.8f, 1e-3f);
    EXPECT_NEAR(tr.localPosition().x, 2.4f, 1e-3f);
    frames(6);
    EXPECT_FLOAT_EQ(tr.localScale().x, 0.f);
    // Callbacks run by their time on the timeline, not by the order they were added: "quarter" was
    // added last and comes first.
    EXPECT_EQ(log, (std::vector<std::string>{"quarter", "after-grow", "end", "complete"}));
    EXPECT_EQ(runner().activeCount(), 0);
}

TEST_F(TweenTest, SequenceWithRestartLoopsRewindsItsMembers) {
    float v = 0.f;
    int calls = 0;
    auto seq = MakeSequence();
    seq->Append(Float(0.f, 1.f, 0.5f, [&](float x) { v = x; })->SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(2);
    frames(7);  // 0.2 s into the second play
    // The second play starts its member again from 0; 0.2 s of 0.5 s gives 0.4. Without the rewind
    // the value would stay at 1.
    EXPECT_NEAR(v, 0.4f, 1e-3f);
    EXPECT_EQ(calls, 1);
    frames(5);
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(v, 1.f);
}

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    float scaled = 0.f, unscaled = 0.f;
    // The returned handles are dropped at once, and the tweens still run to the checks below.
    Float(0.f, 1.f, 1.f, [&](float x) { scaled = x; })->SetEase(Ease::Linear);
    Float(0.f, 1.f, 1.f, [&](float x) { unscaled = x; })->SetEase(Ease::Linear).SetUpdate(true);
    Time::setTimeScale(0.f);
    frames(5);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
    Time::setTimeScale(1.f);
    frames(2);
    // The five frames at time scale 0 count for nothing here; only the last two, 0.2 s, have moved
    // the scaled tween.
    EXPECT_NEAR(scaled, 0.2f, 1e-3f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenTheDelayEnds) {
    GameObject* go = GameObject::Create("mover");
    Transform& tr = go->transform();
    LocalMove(tr, {10.f, 0.f}, 1.f)->SetEase(Ease::Linear).SetDelay(0.5f);
    frames(3);
    EXPECT_FLOAT_EQ(tr.localPosition().x, 0.f);
    tr.setLocalPosition({5.f, 0.f});  // moved during the delay: the tween starts from here
    frames(7);                        // 0.5 s into the tween
    // Half way from 5 to 10. A start taken at creation, when x was 0, would give 5.
    EXPECT_NEAR(tr.localPosition().x, 7.5f, 1e-3f);
}

TEST_F(TweenTest, RotationContinuesPastAFullTurn) {
    GameObject* go = GameObject::Create("spinner");
    LocalRotate(go->transform(), 720.f, 1.f)->SetEase(Ease::Linear);
    frames(3);
    // 0.3 of 720 degrees is 216. The target is a total to turn through, not a direction: as a
    // direction 720 equals 0 and nothing would move.
    EXPECT_NEAR(go->transform().localRotation(), 216.f, 1e-2f);
    frames(3);
    EXPECT_NEAR(go->transform().localRotation(), 72.f, 1e-2f);  // 432 degrees, past one turn
}

TEST_F(TweenTest, KillByTargetWithOrWithoutCompletingAndKillAll) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    bool aDone = false, bDone = false;
    LocalMove(a->transform(), {10.f, 0.f}, 1.f)->OnComplete([&] { aDone = true; });
    LocalMove(b->transform(), {10.f, 0.f}, 1.f)->OnComplete([&] { bDone = true; });
    frames(2);
    // Kill returns how many tweens it stopped. With `true` the tween first jumps to its end value
    // and calls OnComplete; without it the target stays where it is and no callback comes.
    EXPECT_EQ(Kill(&a->transform(), true), 1);
    EXPECT_TRUE(aDone);
    EXPECT_FLOAT_EQ(a->transform().localPosition().x, 10.f);
    EXPECT_EQ(Kill(&b->transform()), 1);
    EXPECT_FALSE(bDone);
    float bx = b->transform().localPosition().x;
    frames(3);
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, bx);

    float v = 0.f;
    Float(0.f, 1.f, 1.f, [&](float x) { v = x; });
    Float(0.f, 1.f, 1.f, [&](float x) { v = x; });
    EXPECT_FALSE(IsTweening(&a->transform()));
    // Two tweens without a target are running at this point, yet a null target matches neither of
    // them.
    EXPECT_FALSE(IsTweening(nullptr));
    EXPECT_EQ(KillAll(), 2);
    EXPECT_EQ(runner().activeCount(), 0);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutCallingBack) {
    GameObject* go = GameObject::Create("doomed");
    auto* sr = go->AddComponent<render::SpriteRenderer>();
    bool called = false;
    auto fade = Fade(*sr, 0.f, 1.f);
    fade->OnComplete([&] { called = true; });
    auto seq = MakeSequence();
    seq->Append(Scale(go->transform(), 3.f, 1.f)).AppendCallback([&] { called = true; });
    frames(2);
    engine->destroy(go);
    // 14 frames in all would have taken both past their 1 s end, so the silence comes from the
    // lost target and not from too little time.
    frames(12);
    EXPECT_FALSE(called);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, DelayedCallAndACallbackThatThrowsOnlyStopsItsTween) {
    int fired = 0;
    DelayedCall(0.25f, [&] { ++fired; });
    DelayedCall(0.1f, [] { throw std::runtime_error("boom"); });
    float v = 0.f;
    Float(0.f, 1.f, 1.f, [&](float x) { v = x; })->SetEase(Ease::Linear);
    // The throwing call comes due first, at 0.1 s. Its exception must not leave runFrames, and the
    // other two must go on to their results.
    frames(5);
    EXPECT_EQ(fired, 1);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
}
