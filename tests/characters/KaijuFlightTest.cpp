// The kaiju's fuel, take-off, flight and gauges: walking fills the tank, holding the stick up
// takes off above the fuel limit (and jumps below it or without jets), flying burns fuel at
// half gravity, a released stick lands it, and the gauges show the level and the limit.
#include <algorithm>
#include <cmath>

#include "characters/KaijuFixture.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace kaijutest {
namespace {

// The fixture supplies a settled kaiju, a way to keep the stick held, and a check on the jet
// flames. The tests write public fields such as fuel, touch and the jet counts straight onto the
// controller, run physics steps, then read the outcome back from the controller, its joints and
// its gauges.
class KaijuFlight : public KaijuTest {
protected:
    // A kaiju released on the ground and left to settle.
    characters::VorgaxCont* standing() {
        ground();
        auto* k = spawn({0.f, 4.9f});
        releaseMap();
        seconds(3.f);
        return k;
    }
    // The direction is written again before each step. The stick is not centred on return, so a
    // caller that wants a release holds a zero stick for one step.
    void hold(characters::VorgaxCont* k, eng::Vec2 stick, int physicsSteps) {
        for (int i = 0; i < physicsSteps; ++i) {
            k->setDirection(stick);
            steps(1);
        }
    }
    // One playing flame is enough, and empty slots are skipped, so false means that no jet burns.
    static bool flamesOn(characters::VorgaxCont* k) {
        for (auto& p : k->propulsor)
            if (p && p->isPlaying()) return true;
        return false;
    }
};

TEST_F(KaijuFlight, SetFuelAddsAndWalkingRefillsUpToTheCeiling) {
    auto* k = standing();
    k->fuel = 10.f;
    k->setFuel(5.f);
    EXPECT_FLOAT_EQ(k->getFuel(), 15.f) << "setFuel adds to the level";

    struct Case {
        int touch;
        float gain;
    };
    // Fuel goes back to 10 for each case, so the gains do not add up: one step gives 10.2 with
    // touch at 45 and 10.3 with touch at 10.
    for (const Case c : {Case{45, 0.2f}, Case{10, 0.3f}}) {
        k->fuel = 10.f;
        k->touch = c.touch;
        steps(1);
        EXPECT_NEAR(k->fuel, 10.f + c.gain, 1e-4f) << "touch " << c.touch;
    }
    // Only 0.05 of room is left, less than either gain above, so an unclamped step would
    // overshoot.
    k->fuel = k->maxFuel - 0.05f;
    steps(1);
    EXPECT_FLOAT_EQ(k->fuel, k->maxFuel) << "never above the ceiling";
}

TEST_F(KaijuFlight, HoldingTheStickUpTakesOffAboveTheFuelLimitAndFliesOnFuel) {
    auto* k = standing();
    ASSERT_EQ(k->StateRobot, 0);
    const float y0 = k->getBassin()->position().y;
    hold(k, {0.f, 1.f}, 30);
    EXPECT_EQ(k->StateRobot, 0) << "thirty steps are not enough";
    // The two holds bracket the take-off: still grounded after 30 steps, flying by 32. The exact
    // step is left open.
    hold(k, {0.f, 1.f}, 2);
    ASSERT_EQ(k->StateRobot, 1);
    EXPECT_TRUE(fly(k).enabled());
    EXPECT_FALSE(walk(k).enabled());
    EXPECT_TRUE(flamesOn(k));
    ASSERT_TRUE(k->pr[0]);
    EXPECT_TRUE(k->pr[0]->activeSelf()) << "the jet glow shows while flying";

    // Read after take-off, so the 20 steps that follow are all flight and must cost exactly 20
    // times costFuel, with no refill mixed in.
    const float fuel = k->fuel;
    hold(k, {0.f, 1.f}, 20);
    EXPECT_NEAR(k->fuel, fuel - 20.f * fly(k).costFuel, 1e-3f);
    EXPECT_FLOAT_EQ(k->getHead()->gravityScale(), characters::vorgaxFly::FlightGravity);
    EXPECT_GT(k->getBassin()->position().y, y0 + 1.f) << "it climbs";

    hold(k, {0.f, 0.f}, 1);
    EXPECT_EQ(k->StateRobot, 0) << "a released stick ends the flight at once";
    EXPECT_FLOAT_EQ(k->getHead()->gravityScale(), 1.f);
    EXPECT_FALSE(flamesOn(k));
    EXPECT_FALSE(k->pr[0]->activeSelf());
    seconds(2.f);
    // Landed: for a whole second the pelvis stays low, as the feet bob it on the ground.
    float highest = 0.f;
    // The highest of 50 samples is compared, because a single one could catch a low moment of the
    // bobbing. The bound is the same y0 + 1 that the climb had to pass.
    for (int i = 0; i < 50; ++i) {
        steps(1);
        highest = std::max(highest, k->getBassin()->position().y);
    }
    EXPECT_LT(highest, y0 + 1.f) << "it lands";
    EXPECT_GT(k->touch, 0) << "on its feet";
}

TEST_F(KaijuFlight, BelowTheFuelLimitOrWithoutJetsTheSameHoldJumps) {
    auto* k = standing();
    for (int jets : {3, 0}) {
        SCOPED_TRACE(jets);
        // Each case removes one condition only: low fuel with all jets, then plenty of fuel with
        // none. Even at the 0.3 gain seen above, 31 steps add 9.3 to 40, which stays under 50.
        k->fuel = jets > 0 ? 40.f : 100.f;
        k->propulsor1 = k->propulsor2 = jets;
        // The jump of the previous pass leaves touch negative, so both counters are reset before
        // the next hold.
        k->touch = 50;
        walk(k).timeToFly = 0;
        hold(k, {0.f, 1.f}, 31);
        EXPECT_EQ(k->StateRobot, 0) << "no take-off";
        EXPECT_LE(k->touch, -49) << "a jump sets the counter to -50";
        EXPECT_GT(k->getCorps()->velocity().y, 2.f) << "and throws the body up";
        hold(k, {}, 1);
        seconds(3.f);
    }
}

TEST_F(KaijuFlight, GaugesShowTheLevelAndTurnToTheWarningColourBelowTheLimit) {
    auto* k = spawn();
    seconds(0.1f);
    EXPECT_EQ(k->colFuelBar[1], (eng::Color{life(k).getRobotColor()->pied.r, life(k).getRobotColor()->pied.g,
                                            life(k).getRobotColor()->pied.b, 1.f}))
        << "the normal colour is the colour set's feet";
    k->fuel = 40.f;
    // Called directly, with no physics step in between that could refill the tank and change the
    // level.
    k->setFuelBar();
    for (auto& bar : k->fuelBar) {
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->color(), k->colFuelBar[0]);
        EXPECT_FLOAT_EQ(bar->transform().localScale().y, 0.4f);
        // The bar slides down as it shrinks: at scale 0.4 its centre is at 0.04 - 0.1 = -0.06, and
        // at full scale it would be at 0.
        EXPECT_NEAR(bar->transform().localPosition().y, 0.1f * 0.4f - 0.1f, 1e-5f);
    }
    k->fuel = 50.f;
    k->setFuelBar();
    for (auto& bar : k->fuelBar) EXPECT_EQ(bar->color(), k->colFuelBar[1]) << "at the limit the colour is normal";
}

TEST_F(KaijuFlight, LostJetBlocksHalveTheCeilingsAndLostFeetFreeArmTwo) {
    auto* k = spawn();
    settle();
    body::partRobot* feet[2] = {k->footPart[0].get(), k->footPart[1].get()};
    ASSERT_TRUE(feet[0] && feet[1]);
    ASSERT_EQ(feet[0]->bloc.size(), 6u);
    breakBlock(feet[0], 3);
    EXPECT_EQ(k->propulsor1, 2);
    // Five of six jet blocks remain, so the ceiling is 0.5 + 0.5 * 5/6, about 0.917 of MAX_FUEL.
    // With none left, half of it still remains.
    EXPECT_FLOAT_EQ(k->maxFuel, k->MAX_FUEL * (0.5f + 0.5f * 5.f / 6.f));
    EXPECT_FALSE(k->propulsor[0]->gameObject().activeSelf()) << "its flame goes";
    EXPECT_FALSE(k->fuelBar[0]->gameObject().activeSelf()) << "and its gauge";
    for (int f = 0; f < 2; ++f)
        for (int b : {3, 4, 5})
            if (block(feet[f], b)->connected) breakBlock(feet[f], b);
    EXPECT_EQ(k->propulsor1 + k->propulsor2, 0);
    EXPECT_FLOAT_EQ(k->maxFuel, k->MAX_FUEL * 0.5f);
    EXPECT_FLOAT_EQ(k->flySpeed, k->MaxFlySpeed * 0.5f);
    // Blocks 3 to 5 of each foot part count as jets and 0 to 2 as feet, so losing every jet leaves
    // this count whole.
    EXPECT_EQ(k->numPied, 6);
    EXPECT_FALSE(k->getMain2Mobility());

    // Taken after the jets are gone, so the drop of 6 * 0.25 = 1.5 comes from the foot blocks
    // alone.
    const float force = k->force;
    for (int f = 0; f < 2; ++f)
        for (int b : {0, 1, 2})
            if (block(feet[f], b)->connected) breakBlock(feet[f], b);
    EXPECT_EQ(k->numPied, 0);
    EXPECT_FLOAT_EQ(k->force, force - 6.f * 0.25f);
    EXPECT_TRUE(k->getMain2Mobility()) << "no feet left: arm 2 spins free";
    EXPECT_FALSE(k->hjBras2->useLimits());
    EXPECT_FLOAT_EQ(k->bassinPart->solRes, 0.2f);
}

}  // namespace
}  // namespace kaijutest
