#pragma once
#include <array>

#include "characters/common/LimitRecord.h"
#include "characters/common/armedCreatureCont.h"
#include "engine/math/Color.h"

namespace eng {
class GameObject;
class HingeJoint2D;
namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace characters {

// A two-armed creature that stands on two hinged legs and flies on six jets, three in each foot,
// with a fuel gauge over every jet: the kaiju and the robot fighter. It keeps the fuel, the
// gauges and the jet flames (hung on their jet blocks once the bodies are released, so they go
// with them), gives the hips and ankles their stored windows every physics step, and weakens as
// its fingers, arms, seats and jets break. What differs (the cabin, the feet, the extra bodies)
// stays with each fighter's own controller.
class jetCreatureCont : public armedCreatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    // Grip strength never falls below this through losses; a lost finger costs this much.
    static constexpr float MinGripStrength = 100.f;
    static constexpr float FingerGripLoss = 50.f;
    // A lost seat takes this many places; the cabin's places at the start.
    static constexpr int SeatsPerLoss = 2;
    static constexpr int StartCabinSpace = 12;
    // Each lost jet takes this much thrust (kept within [0, MaxThrust]) and fuel capacity.
    static constexpr float JetThrustLoss = 50.f;
    static constexpr float JetFuelLoss = 9.f;
    static constexpr float MaxThrust = 9999.f;
    // An emptied cabin no longer steadies the pelvis: its angular drag then.
    static constexpr float EmptyCabinPelvisDamping = 0.5f;
    // A stun lasts this many physics steps at least and at most.
    static constexpr float MinStun = 10.f, MaxStun = 50.f;
    // Limp windows of the hips and ankles after death (degrees).
    static constexpr float LimpHip = 90.f;
    static constexpr float LimpAnkle = 130.f;
    // The jets are these blocks of each foot part, the fingers these blocks of each hand part.
    static constexpr int JetBlocks[3] = {3, 4, 5};
    static constexpr int FingerBlocks[3] = {6, 7, 8};
    static constexpr int JetsPerFoot = 3;
    static constexpr int Jets = 2 * JetsPerFoot;
    // Full height of a gauge bar.
    static constexpr float GaugeHeight = 0.1f;

    // ---- Template -----------------------------------------------------------------------------------
    float grabHand1Strenght = 300.f, grabHand2Strenght = 300.f;
    int num1Finger = 3, num2Finger = 3;
    int num1Bras = 6, num2Bras = 6;
    eng::Ref<eng::HingeJoint2D> hjJambe1, hjJambe2, hjPied1, hjPied2;
    LimitRecord hmJambe1{}, hmJambe2{}, jmPied1{}, jmPied2{};
    eng::Ref<eng::RigidBody2D> tete, bassin, jambe1, jambe2, pied1, pied2;
    // Scaled by the difficulty like the drives.
    float forceDir = 1.f;
    float speed = 1.f;
    // Ground contact counter shared with the state scripts and the feet.
    int touch = 0;
    float fuel = 100.f, maxFuel = 100.f, MAX_FUEL = 100.f;
    float takeOff = 0.f;
    std::array<eng::Ref<eng::render::SpriteRenderer>, Jets> fuelBar{}, fuelBarBack{};
    // [0] below the take-off limit, [1] at or above it (the feet's colour, set at start).
    std::array<eng::Color, 2> colFuelBar{eng::Color{1.f, 0.25f, 0.2f, 1.f}, eng::Color{0.3f, 0.9f, 1.f, 1.f}};
    std::array<eng::Ref<eng::render::ParticleSystem>, Jets> propulsor{};
    int propulsor1 = JetsPerFoot, propulsor2 = JetsPerFoot;
    float flySpeed = 400.f, MaxFlySpeed = 400.f;
    int stun = 0;
    int sits = 2;
    float LIMIT_FUEL = 50.f;
    int cabineSpace = StartCabinSpace;
    int numPied = 12;
    int numBassin = 12;
    // The flame objects shown while flying.
    std::array<eng::Ref<eng::GameObject>, 2> pr{};
    eng::Ref<body::partRobot> bassinPart;
    std::array<eng::Ref<body::partRobot>, 2> footPart{}, handPart{};

    // ---- Contract ---------------------------------------------------------------------------------
    int getNumFinger1() override { return num1Finger; }
    int getNumFinger2() override { return num2Finger; }
    float getFuel() override { return fuel; }
    void setFuel(float amount) override { fuel += amount; }
    eng::RigidBody2D* getHead() override { return tete.get(); }
    eng::RigidBody2D* getBassin() override { return bassin.get(); }
    eng::RigidBody2D* getVentre() override { return ventre.get(); }
    eng::RigidBody2D* getCorps() override { return corps.get(); }
    eng::RigidBody2D* getFoot1() override { return pied1.get(); }
    eng::RigidBody2D* getFoot2() override { return pied2.get(); }
    eng::RigidBody2D* getLeg1() override { return jambe1.get(); }
    eng::RigidBody2D* getLeg2() override { return jambe2.get(); }
    body::partRobot* getHandPart(int hand) override;
    bool hand1_CanHaveWeapon() override { return num1Finger > 0; }
    bool hand2_CanHaveWeapon() override { return num2Finger > 0; }

    // ---- For the state scripts ---------------------------------------------------------------------
    // Plays or stops every jet flame.
    void setPropulsor(bool on);
    // Redraws the gauges from the fuel and the capacity.
    void setFuelBar();
    // Gives the ankles and the hips (and whatever else the fighter keeps) their stored windows.
    virtual void setLimits();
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
    void destroySit();
    void propulsor1Destroid();
    void propulsor2Destroid();
    void stunEffect(float x);

    // ---- Timed steps ----------------------------------------------------------------------------------
    // The full gauges take the feet's colour.
    void tintFuelBar();

    void FixedUpdate() override;

protected:
    // Records the hip, ankle, arm and hand windows (a fighter with more hinges adds its own).
    void recordHingeLimits() override;
    void recordFullValues() override;
    // Frees the pelvis and the feet, starts the walking script and hangs the jets on their blocks.
    void releaseBodies() override;
    void onDeath() override;
    void goLimp() override;
    // Recounts the live jet blocks of both feet.
    void recountJets();

private:
    // Moves each gauge back and jet flame onto its jet block, so they move and go with it.
    void attachJetsToBlocks();
    void lostArm(int hand);
    static void lowerGrip(float& strength, float x);
};

}  // namespace characters
