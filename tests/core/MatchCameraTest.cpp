// The match camera: centre and zoom laws, the fixed zooms, the computer-only case, and the list
// edits of the death steps.
#include <gtest/gtest.h>

#include <cmath>

#include "core/GAME_STATE.h"
#include "core/cam.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "support/CoreFixture.h"
#include "support/StubFighter.h"

namespace {

using testing_support::StubFighter;

// The camera stays disabled while a test lists its fighters; begin() then sets the human count and
// enables it, so its start-up sees the complete list.
class MatchCamera : public CoreTest {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        CoreTest::SetUp();
        state = eng::GameObject::Create("state")->AddComponent<core::GAME_STATE>();
        eng::GameObject* go = eng::GameObject::Create("camera");
        camera = go->AddComponent<core::cam>();
        // Without a margin the expected zoom follows from the fighters' spread alone.
        camera->contourX = camera->contourY = 0.f;
        camera->speed = 4;
        camera->setEnabled(false);
    }

    StubFighter* fighter(eng::Vec2 at, bool human) {
        auto* f = eng::GameObject::Create("fighter")->AddComponent<StubFighter>();
        f->transform().setPosition(at);
        f->setHuman(human);
        // The coefficient is the fighter's weight in the centre: by default a human counts fully
        // and a computer fighter not at all.
        f->setCoeff(human ? 1.f : 0.f);
        camera->addFighter(f);
        return f;
    }

    // Enables the camera as the match manager does and lets its start-up run.
    void begin(int humans) {
        // The count is set before the camera is enabled, since start-up uses it to tell a
        // computer-only match from one with humans.
        state->numPlayer = humans;
        camera->setEnabled(true);
        engine->runFrames(4, kFrame);
        // A failed ASSERT in a helper returns from the helper only; the calling test would carry
        // on.
        ASSERT_TRUE(camera->initialise);
    }

    core::GAME_STATE* state = nullptr;
    core::cam* camera = nullptr;
};

TEST_F(MatchCamera, OneHumanAndOneComputerFighterKeepTheOneHumanZoomAndCentreOnTheHuman) {
    fighter({3.f, 1.f}, true);
    auto* cpu = fighter({30.f, 1.f}, false);
    begin(1);
    // The computer fighter jumps far to both sides. Its weight is 0, so neither the centre nor the
    // zoom may react.
    for (float x : {30.f, 60.f, -40.f}) {
        cpu->transform().setPosition({x, 1.f});
        engine->runFrames(50, kFrame);
        EXPECT_FLOAT_EQ(camera->orthographicSize, 10.62f);
        EXPECT_NEAR(camera->GetCenterPoint().x, 3.f, 1e-4f);
        EXPECT_NEAR(camera->position().x, 3.f, 1e-3f);
    }
}

TEST_F(MatchCamera, CamType1AddsTheSmoothedComputerFighterToTheCentreAndTheZoom) {
    state->CAM_TYPE = 1;
    fighter({0.f, 0.f}, true);
    fighter({44.f, 0.f}, false);
    begin(1);
    engine->runFrames(400, kFrame);  // the smoothing and the follow have settled
    // The average approaches 44 gradually, so the values here hold only after the long run above.
    // The centre then equals a weight of 0.1 for the computer fighter against 1 for the human: 4.4
    // / 1.1 = 4.
    EXPECT_NEAR(camera->centerCPU_Average.x, 44.f, 1e-2f);
    // The centre is pulled one eleventh of the way toward the computer fighter ...
    EXPECT_NEAR(camera->GetCenterPoint().x, 4.f, 1e-3f);
    EXPECT_NEAR(camera->position().x, 4.f, 1e-2f);
    // ... which is then 40 units from the camera: 10.62 + 1600 / 2000.
    EXPECT_NEAR(camera->orthographicSize, 11.42f, 1e-3f);
}

TEST_F(MatchCamera, TwoHumansFrameTheirSpreadAndTheZoomHalvesItsDistanceEachStep) {
    fighter({-10.f, 2.f}, true);
    fighter({10.f, 2.f}, true);
    begin(2);
    // Both stand at the same height, so the width decides: 20 units across need 20 × 9 / 16 =
    // 11.25 units of height on a 16:9 view, and the orthographic size is half of that.
    EXPECT_NEAR(camera->camTargetSize, 0.5f * 20.f * 9.f / 16.f, 1e-5f);  // 5.625
    EXPECT_TRUE(camera->xZoom);
    // Starting far from the target makes the halving measurable: the gap is 14.375, then 7.1875,
    // then about 3.594.
    camera->camZoom = 20.f;
    float gap = camera->camZoom - camera->camTargetSize;
    for (int i = 0; i < 4; ++i) {
        // Called directly so that exactly one zoom step lies between two readings.
        camera->FixedUpdate();
        const float next = camera->camZoom - camera->camTargetSize;
        EXPECT_NEAR(next, gap * 0.5f, 1e-4f);
        EXPECT_FLOAT_EQ(camera->orthographicSize, camera->camZoom);
        gap = next;
    }
}

TEST_F(MatchCamera, AComputerOnlyMatchFramesEveryFighterFromTheStart) {
    fighter({-12.f, 0.f}, false);
    fighter({4.f, 6.f}, false);
    fighter({20.f, 0.f}, false);
    begin(0);
    EXPECT_TRUE(camera->onlyBot);
    const eng::Vec2 c = camera->GetCenterPoint();
    // All three weights are 0 here, so this is the plain average: (-12 + 4 + 20) / 3 = 4 and (0 +
    // 6 + 0) / 3 = 2.
    EXPECT_NEAR(c.x, 4.f, 1e-4f);
    EXPECT_NEAR(c.y, 2.f, 1e-4f);
    // The larger need wins: the height spread is 6, while the width of 32 needs 18, so the size is
    // 9.
    EXPECT_NEAR(camera->camTargetSize, 0.5f * std::max(6.f, 32.f * 9.f / 16.f), 1e-4f);
    engine->runFrames(200, kFrame);
    EXPECT_NEAR(camera->position().x, 4.f, 1e-2f);
    EXPECT_TRUE(std::isfinite(camera->orthographicSize));
}

TEST_F(MatchCamera, WeightsThatSumToZeroFallBackToThePlainAverage) {
    auto* a = fighter({-6.f, 0.f}, true);
    fighter({6.f, 0.f}, true);
    // With both weights at 0 a weighted average would divide zero by zero, and the result would
    // not be finite.
    a->setCoeff(0.f);
    camera->rcCam.back()->setCoeff(0.f);
    begin(2);
    const eng::Vec2 c = camera->GetCenterPoint();
    EXPECT_TRUE(std::isfinite(c.x));
    EXPECT_NEAR(c.x, 0.f, 1e-5f);
}

TEST_F(MatchCamera, ASingleListedFighterIsFramedCloseAndAnEmptyListIsLeftAlone) {
    fighter({5.f, 3.f}, true);
    begin(1);
    engine->runFrames(1, kFrame);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 6.232357f);
    EXPECT_EQ(camera->GetCenterPoint(), (eng::Vec2{5.f, 3.f}));

    // With nobody listed there is no centre to follow, so the camera must hold its last position.
    camera->rcCam.clear();
    const eng::Vec2 before = camera->position();
    engine->runFrames(5, kFrame);
    EXPECT_EQ(camera->position(), before);
}

TEST_F(MatchCamera, DeathStepsEditTheListAndRecountTheHumans) {
    auto* a = fighter({0.f, 0.f}, true);
    auto* b = fighter({5.f, 0.f}, true);
    auto* c = fighter({10.f, 0.f}, false);
    begin(2);
    camera->leaveCam(a);  // three listed: the dying one leaves
    ASSERT_EQ(camera->rcCam.size(), 2u);
    // The fighters b and c remain, and only b is human.
    EXPECT_EQ(camera->numHuman, 1);
    EXPECT_FALSE(camera->onlyBot);
    camera->leaveCam(c);  // two listed: the other one leaves, the camera stays on the fallen
    ASSERT_EQ(camera->rcCam.size(), 1u);
    // With two listed, the fighter passed in is the one that stays and b is removed. The remaining
    // one is a computer fighter, so the human count falls to 0 and the camera switches to the
    // computer-only case.
    EXPECT_EQ(camera->rcCam[0].get(), c);
    EXPECT_EQ(camera->numHuman, 0);
    EXPECT_TRUE(camera->onlyBot);
    (void)b;

    // A destroyed fighter is skipped, never read.
    eng::Destroy(&c->gameObject());
    // The list still holds an entry for the destroyed fighter while these frames run, so the
    // camera has to check each entry before using it.
    engine->runFrames(3, kFrame);
    EXPECT_TRUE(std::isfinite(camera->position().x));
}

}  // namespace
