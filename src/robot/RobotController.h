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

namespace robot {

class pied;
class robotLife;

// The robot fighter's controller: a humanoid of hinged bodies that carries its pilot in a chest
// cabin, walks and flies on fuel from three jets in each foot through its two state scripts, and
// punches with its first arm. It steers both arms toward the stick every physics step, keeps the
// fuel gauges on its boots, and weakens or dies as its block parts lose blocks: the template binds
// the loss handlers below to those losses. Its bodies hang where the template drew them until the
// map has loaded.
class RobotController : public characters::armedCreatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    static constexpr float PunchTime = 0.15f;
    static constexpr float RearmTime = 0.6f;
    // Grip strength never falls below this through losses; a lost finger costs this much.
    static constexpr float MinGripStrength = 100.f;
    static constexpr float FingerGripLoss = 50.f;
    // The cabin kills at this many blocks left; a lost seat takes this many places.
    static constexpr int StartCabinSpace = 12;
    static constexpr int CabinDeathAt = 4;
    static constexpr int SeatsPerLoss = 2;
    // Each lost jet takes this much thrust (never below 0, never above the cap) and capacity.
    static constexpr float JetThrustLoss = 50.f;
    static constexpr float MaxThrust = 9999.f;
    static constexpr float JetFuelLoss = 9.f;
    // Without feet the robot crawls: its balance gain and the pelvis's ground resistance.
    static constexpr float CrawlBalance = 5.f;
    static constexpr float CrawlGroundResistance = 0.2f;
    static constexpr float EmptyCabinPelvisDamping = 0.5f;
    static constexpr float MinStun = 10.f, MaxStun = 50.f;
    // Limp windows after death (degrees).
    static constexpr float LimpHip = 90.f;
    static constexpr float LimpAnkle = 130.f;
    // The jets are these blocks of each foot part, the fingers these blocks of each hand part.
    static constexpr int JetBlocks[3] = {3, 4, 5};
    static constexpr int FingerBlocks[3] = {6, 7, 8};
    static constexpr int Jets = 6;
    // Gauges: full height of a bar, its depth in the gauge.
    static constexpr float GaugeHeight = 0.1f;
    static constexpr float TintDelay = 0.02f;

    RobotController();

    // ---- Template -----------------------------------------------------------------------------------
    float grabHand1Strenght = 300.f, grabHand2Strenght = 300.f;
    int num1Finger = 3, num2Finger = 3;
    int num1Bras = 6, num2Bras = 6;
    eng::Ref<robotLife> rl;
    eng::Ref<eng::HingeJoint2D> hjJambe1, hjJambe2, hjPied1, hjPied2;
    characters::LimitRecord hmJambe1{}, hmJambe2{}, jmPied1{}, jmPied2{};
    // Hip angles of the last step (written by the state scripts).
    float angleJambe1 = 0.f, angleJambe2 = 0.f;
    eng::Ref<eng::RigidBody2D> tete, bassin, jambe1, jambe2, pied1, pied2;
    // Scaled by the difficulty like the drives (no step of the robot reads it).
    float forceDir = 1.f;
    float speed = 1.f;
    // Ground contact counter: at or above 0 the robot stands on something.
    int touch = 0;
    // The feet's upward drive of the pelvis, and the chest's balance gain.
    float force = 10.f;
    float equilforce = 1.f;
    float fuel = 100.f, maxFuel = 100.f, MAX_FUEL = 100.f;
    float takeOff = 0.f;
    std::array<eng::Ref<eng::render::SpriteRenderer>, Jets> fuelBar{}, fuelBarBack{};
    // [0] below the take-off limit, [1] at or above it (the boots' colour, set at start).
    std::array<eng::Color, 2> colFuelBar{eng::Color{1.f, 0.25f, 0.2f, 1.f}, eng::Color{0.3f, 0.9f, 1.f, 1.f}};
    std::array<eng::Ref<eng::render::ParticleSystem>, Jets> propulsor{};
    int propulsor1 = 3, propulsor2 = 3;
    float MaxFlySpeed = 400.f;
    float flySpeed = 400.f;
    int stun = 0;
    int sits = 2;
    float LIMIT_FUEL = 50.f;
    int cabineSpace = StartCabinSpace;
    int numPied = 12;
    int numBassin = 12;
    // The flame objects shown while flying, and the two feet.
    std::array<eng::Ref<eng::GameObject>, 2> pr{};
    std::array<eng::Ref<pied>, 2> foot{};
    eng::Ref<body::partRobot> bassinPart;
    std::array<eng::Ref<body::partRobot>, 2> footPart{}, handPart{};
    // The pelvis's place at the last punch.
    eng::Vec2 posPunch{};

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
    core::ROBOTLIFE_CLASS* getRobotLife() override;
    void increaseBootsSpLayer(int a, int b) override;
    bool hand1_CanHaveWeapon() override { return num1Finger > 0; }
    bool hand2_CanHaveWeapon() override { return num2Finger > 0; }
    float getHandOffset() override { return 0.f; }

    // ---- For the state scripts and the appearance ------------------------------------------------------
    // Plays or stops every jet flame.
    void setPropulsor(bool on);
    // Redraws the gauges from the fuel and the capacity.
    void setFuelBar();
    // Gives the ankles and the hips their stored windows.
    void setLimits();
    // Switches jet flame i, gauge bar i and its back off.
    void disablePropulsor(int i);
    // Live jet blocks of both feet.
    int liveJets() const { return propulsor1 + propulsor2; }

    // ---- Loss handlers (bound by the template to block losses) ------------------------------------
    void lostCabinePLace();
    void destroySit();
    void lostBassin();
    void piedDestroid();
    void propulsor1Destroid();
    void propulsor2Destroid();
    void Lostbras1();
    void Lostbras2();
    void Lostfinger1();
    void Lostfinger2();
    void lowerStrenght1(float x);
    void lowerStrenght2(float x);
    void stunEffect(float x);

    // ---- Timed steps ----------------------------------------------------------------------------------
    // The full gauges take the boots' colour.
    void tintFuelBar();

    void FixedUpdate() override;

protected:
    void recordHingeLimits() override;
    void scheduleCreatureSteps() override;
    void scaleForDifficulty(float factor) override;
    void recordFullValues() override;
    void releaseBodies() override;
    void startStrike() override;
    void onDeath() override;
    void goLimp() override;

private:
    // Moves each gauge back and jet flame onto its jet block, so they move and go with it.
    void attachJetsToBlocks();
    void lostArm(int hand);
    static void lowerGrip(float& strength, float x);
};

}  // namespace robot
