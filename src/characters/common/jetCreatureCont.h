#pragma once
#include <array>

#include "characters/common/LimitRecord.h"
#include "characters/common/bipedCreatureCont.h"
#include "engine/math/Color.h"

namespace eng {
class GameObject;
namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace characters {

// A two-legged creature that flies on six jets, three in each foot, with a fuel gauge over every
// jet: the kaiju and the robot fighter. It keeps the fuel, the gauges and the jet flames (hung on
// their jet blocks once the bodies are released, so they go with them), and weakens as its
// fingers, arms and jets break. What differs (the cabin, the feet, the extra bodies)
// stays with each fighter's own controller.
class jetCreatureCont : public bipedCreatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    // Grip strength never falls below this through losses; a lost finger costs this much.
    static constexpr float MinGripStrength = 100.f;
    static constexpr float FingerGripLoss = 50.f;
    // Each lost jet takes this much thrust (kept within [0, MaxThrust]) and fuel capacity.
    static constexpr float JetThrustLoss = 50.f;
    static constexpr float JetFuelLoss = 9.f;
    static constexpr float MaxThrust = 9999.f;
    // The jets are these blocks of each foot part.
    static constexpr int JetBlocks[3] = {3, 4, 5};
    static constexpr int JetsPerFoot = 3;
    static constexpr int Jets = 2 * JetsPerFoot;
    // Full height of a gauge bar.
    static constexpr float GaugeHeight = 0.1f;

    // ---- Template -----------------------------------------------------------------------------------
    float grabHand1Strenght = 300.f, grabHand2Strenght = 300.f;
    int num1Bras = 6, num2Bras = 6;
    // Scaled by the difficulty like the drives.
    float forceDir = 1.f;
    float speed = 1.f;
    float maxFuel = 100.f, MAX_FUEL = 100.f;
    float takeOff = 0.f;
    std::array<eng::Ref<eng::render::SpriteRenderer>, Jets> fuelBar{}, fuelBarBack{};
    // [0] below the take-off limit, [1] at or above it (the feet's colour, set at start).
    std::array<eng::Color, 2> colFuelBar{eng::Color{1.f, 0.25f, 0.2f, 1.f}, eng::Color{0.3f, 0.9f, 1.f, 1.f}};
    std::array<eng::Ref<eng::render::ParticleSystem>, Jets> propulsor{};
    int propulsor1 = JetsPerFoot, propulsor2 = JetsPerFoot;
    float flySpeed = 400.f, MaxFlySpeed = 400.f;
    float LIMIT_FUEL = 50.f;
    // The flame objects shown while flying.
    std::array<eng::Ref<eng::GameObject>, 2> pr{};
    std::array<eng::Ref<body::partRobot>, 2> footPart{};

    // ---- For the state scripts ---------------------------------------------------------------------
    // Plays or stops every jet flame.
    void setPropulsor(bool on);
    // Redraws the gauges from the fuel and the capacity.
    void setFuelBar();
    // Switches jet flame i, gauge bar i and its back off.
    void disablePropulsor(int i);
    // Live jet blocks of both feet.
    int liveJets() const { return propulsor1 + propulsor2; }

    // ---- Loss handlers (bound by the template to block losses) -------------------------------------
    void Lostfinger1();
    void Lostfinger2();
    void lowerStrenght1(float x);
    void lowerStrenght2(float x);
    void Lostbras1();
    void Lostbras2();
    void propulsor1Destroid();
    void propulsor2Destroid();

    // ---- Timed steps ----------------------------------------------------------------------------------
    // The full gauges take the feet's colour.
    void tintFuelBar();

protected:
    // Records the hip, ankle, arm and hand windows (a fighter with more hinges adds its own).
    void recordHingeLimits() override;
    void recordFullValues() override;
    // Frees the pelvis and the feet, starts the walking script and hangs the jets on their blocks.
    void releaseBodies() override;
    void onDeath() override;
    // Recounts the live jet blocks of both feet.
    void recountJets();

private:
    // Moves each gauge back and jet flame onto its jet block, so they move and go with it.
    void attachJetsToBlocks();
    void lostArm(int hand);
    static void lowerGrip(float& strength, float x);
};

}  // namespace characters
