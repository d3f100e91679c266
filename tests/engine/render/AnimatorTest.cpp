// The animator: the state picked by its bool parameters plays its frames on the renderer.
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/render/RenderTestFixture.h"
#include "engine/render/ShapePainter.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;
using namespace eng::render;

// Gives every test a "stick" object with a renderer showing walk[0] and an animator that already
// holds both states.
class AnimatorTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        installRender(RenderOptions::Backend::Null);
        // The tests recognise frames by comparing sprite pointers, so each walk frame needs its
        // own toSprite result even though the pictures look alike.
        for (auto& f : walk) f = ShapePainter(2, 2).toSprite(2.f);
        lying = ShapePainter(4, 1).toSprite(2.f);
        GameObject* go = GameObject::Create("stick");
        sp = go->AddComponent<SpriteRenderer>(walk[0]);
        animator = go->AddComponent<Animator>();
        animator->addParameter("knocked");
        // The knocked pose first: it wins over the walk whenever the parameter is on.
        animator->addState({"knocked", {lying}, 0.f, false, {{"knocked", true}}});
        // With no conditions this state fits at any time, so it must come after "knocked" to act
        // as the fallback. At 10 frames a second each picture lasts 0.1 s.
        animator->addState({"walk", {walk[0], walk[1], walk[2]}, 10.f, true, {}});
    }
    SpritePtr walk[3];
    SpritePtr lying;
    SpriteRenderer* sp = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TheStateWithoutConditionsLoopsItsFramesAtItsRate) {
    EXPECT_EQ(animator->currentState(), "walk");
    engine->runFrames(1, 0.05f);
    EXPECT_EQ(sp->sprite(), walk[0]) << "half a frame period";
    // 0.05 + 0.06 = 0.11 s, just past the first 0.1 s period.
    engine->runFrames(1, 0.06f);
    EXPECT_EQ(sp->sprite(), walk[1]);
    // 0.31 s in all, past the 0.3 s that three frames take.
    engine->runFrames(2, 0.1f);
    EXPECT_EQ(sp->sprite(), walk[0]) << "wrapped after the third frame";
}

TEST_F(AnimatorTest, ABoolParameterSwitchesToTheStateThatNeedsItAtOnceAndBack) {
    // Moves the walk on to its second frame, so the later check for frame 0 proves that coming
    // back restarts the state.
    engine->runFrames(1, 0.15f);
    EXPECT_FALSE(animator->GetBool("unknown"));
    // No engine frame runs before the checks below, so SetBool itself has to switch the state and
    // the sprite.
    animator->SetBool("knocked", true);
    EXPECT_EQ(animator->currentState(), "knocked");
    EXPECT_EQ(sp->sprite(), lying);
    engine->runFrames(5, 0.1f);
    EXPECT_EQ(sp->sprite(), lying) << "a one-frame state stays";
    animator->SetBool("knocked", false);
    EXPECT_EQ(animator->currentState(), "walk");
    EXPECT_EQ(animator->currentFrame(), 0);
    EXPECT_EQ(sp->sprite(), walk[0]);
}

TEST_F(AnimatorTest, AOneShotStateHoldsItsLastFrameAndNoStateLeavesTheSpriteAlone) {
    GameObject* go = GameObject::Create("once");
    auto* r = go->AddComponent<SpriteRenderer>(lying);
    auto* a = go->AddComponent<Animator>();
    // The only state needs "down", which is not set yet, so no state is current and the renderer
    // keeps the sprite it was given.
    a->addState({"fall", {walk[0], walk[1]}, 10.f, false, {{"down", true}}});
    EXPECT_EQ(a->currentState(), "");
    engine->runFrames(2, 0.1f);
    EXPECT_EQ(r->sprite(), lying);
    a->SetBool("down", true);
    // 0.5 s is well past the 0.2 s the two frames take; a looping state would have gone round
    // again.
    engine->runFrames(5, 0.1f);
    EXPECT_EQ(r->sprite(), walk[1]);
}
