#pragma once
#include <array>
#include <vector>

#include "characters/common/LimitRecord.h"
#include "characters/common/armedCreatureCont.h"
#include "engine/math/Color.h"

namespace eng {
class HingeJoint2D;
namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace characters {

class VorgaxFoot;
class vorgaxLife;

// The kaiju's controller: a hand-built ragdoll monster with two arms, two legs, a three-piece
// tail, a head with an eye, a pilot cabin with seats and two jet feet that fly it on fuel. It
// steers both arms toward the stick every physics step, punches with arm 1, switches between
// its walking and flying scripts, keeps the fuel and the gauges, and weakens or dies as its
// block parts lose blocks (the template binds the loss handlers below to those losses).
class VorgaxCont : public armedCreatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    static constexpr float HandOffset = -0.25f;
    // Grip strength never falls below this through losses; a lost finger costs this much.
    static constexpr float MinGripStrength = 100.f;
    static constexpr float FingerGripLoss = 50.f;
    // Death windows of the legs and feet.
    static constexpr float LimpLeg = 90.f;
    static constexpr float LimpFoot = 130.f;
    // Losses.
    static constexpr int CabinDeathAt = 5;
    static constexpr int SeatsPerLoss = 2;
    static constexpr float PropulsorThrustLoss = 50.f;
    static constexpr float PropulsorFuelLoss = 9.f;
    static constexpr float MaxThrust = 9999.f;
    static constexpr float FootForceLoss = 0.25f;
    static constexpr float FreeFootGroundResistance = 0.2f;
    static constexpr float EmptyCabinPelvisDamping = 0.5f;
    static constexpr int MinStun = 10, MaxStun = 50;
    // The jets are these blocks of each foot part; the fingers these blocks of each hand part.
    static constexpr int JetBlocks[3] = {3, 4, 5};
    static constexpr int FingerBlocks[3] = {6, 7, 8};
    static constexpr int JetsPerFoot = 3;
    // Gauges: full height, offset of the bar in its back, depth.
    static constexpr float GaugeHeight = 0.1f;
    static constexpr float GaugeDepth = -0.2f;
    static constexpr float StartStepDelay = 0.02f;
    static constexpr float PauseWalkDelay = 0.1f;
    static constexpr int StartCabinSpace = 12;
    // Where the eye and the decals sit facing right (facing left mirrors x).
    static constexpr eng::Vec2 EyeAt{-0.22f, 0.05f};
    static constexpr eng::Vec2 DecalAt[4] = {{-0.7972f, 0.3813f}, {-0.7972f, -0.326f}, {-0.765f, 0.313f}, {-0.7004f, -0.2388f}};

    // ---- Template -----------------------------------------------------------------------------------
    float grabHand1Strenght = 300.f, grabHand2Strenght = 300.f;
    int num1Finger = 3, num2Finger = 3;
    int num1Bras = 6, num2Bras = 6;
    eng::Ref<vorgaxLife> rl;
    eng::Ref<eng::RigidBody2D> leg1, leg2, foot1, foot2;
    std::vector<eng::Ref<eng::RigidBody2D>> tail;
    eng::Ref<eng::GameObject> eye;
    std::array<eng::Ref<eng::render::SpriteRenderer>, 4> pics{};
    std::vector<eng::Ref<eng::HingeJoint2D>> hj_tail;
    eng::Ref<eng::HingeJoint2D> hj_head, hjJambe1, hjJambe2, hjPied1, hjPied2;
    std::vector<LimitRecord> hm_tail;
    LimitRecord jm_head{}, hmJambe1{}, hmJambe2{}, jmPied1{}, jmPied2{};
    eng::Ref<eng::RigidBody2D> tete, bassin, jambe1, jambe2, pied1, pied2;
    float forceDir = 1.f;
    float speed = 1.f;
    // The feet's ground push (units per second the pelvis rises while a foot drives).
    float force = 2.f;
    // Ground-contact counter shared with the state scripts and the feet.
    int touch = 0;
    float fuel = 100.f, maxFuel = 100.f, MAX_FUEL = 100.f;
    float takeOff = 0.f;
    std::array<eng::Ref<eng::render::SpriteRenderer>, 6> fuelBar{}, fuelBarBack{};
    // [0] the gauges below the take-off limit, [1] the normal colour.
    std::array<eng::Color, 2> colFuelBar{eng::Color{1.f, 0.25f, 0.2f, 1.f}, eng::Color{0.3f, 0.9f, 1.f, 1.f}};
    std::array<eng::Ref<eng::render::ParticleSystem>, 6> propulsor{};
    int propulsor1 = 3, propulsor2 = 3;
    float flySpeed = 400.f, MaxFlySpeed = 400.f;
    int stun = 0;
    int sits = 2;
    float LIMIT_FUEL = 50.f;
    int cabineSpace = StartCabinSpace;
    int numPied = 12;
    int numBassin = 12;
    std::array<eng::Ref<eng::GameObject>, 2> pr{};
    std::array<eng::Ref<VorgaxFoot>, 2> foot{};
    eng::Ref<body::partRobot> bassinPart;
    std::array<eng::Ref<body::partRobot>, 2> footPart{}, handPart{};
    int headHp = 5;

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
    float getHandOffset() override { return HandOffset; }
    float getRatioHp() override { return 1.f; }
    void addPartRobot(int) override {}

    // ---- Own operations ---------------------------------------------------------------------------
    // Copies the stored foot, leg, head and tail records into their hinges.
    void setLimits();
    void setPropulsor(bool on);
    void setFuelBar();
    void disablePropulsor(int i);
    // The eye and the four decals follow the head's facing (walking and flying alike).
    void setDecalFacing();

    // ---- Loss handlers (bound by the template to block losses) -------------------------------------
    void Lostfinger1();
    void Lostfinger2();
    void lowerStrenght1(float x);
    void lowerStrenght2(float x);
    void Lostbras1();
    void Lostbras2();
    void destroyEye();
    void lostBassin();
    void lostCabinePLace();
    void destroySit();
    void propulsor1Destroid();
    void propulsor2Destroid();
    void piedDestroid();
    void stunEffect(float x);

    // ---- Timed steps --------------------------------------------------------------------------------
    void tintFuelBar();
    void pauseWalk();

    void Start() override;
    void FixedUpdate() override;

protected:
    void recordHingeLimits() override;
    void scheduleCreatureSteps() override;
    void scaleForDifficulty(float factor) override;
    void recordFullValues() override;
    void releaseBodies() override;
    void onDeath() override;
    void goLimp() override;

private:
    // Moves each gauge, jet flame and back gauge under its jet block (they travel with it).
    void attachJetsToBlocks();
    void recountJets();
    static void lowerGrip(float& strength, float x);
};

}  // namespace characters
