#pragma once
#include "characters/common/LimitRecord.h"
#include "characters/common/creatureCont.h"

namespace eng {
class HingeJoint2D;
}

namespace characters {

// A creature with two steered arms (a shoulder piece and a hand piece each): every physics step
// both arms turn toward the stick at a rate held in a dead zone, the hand hinges face the
// stick's side, the first hand is pulled along the stick, and the arm hinges get a window around
// their present angle that closes the further the shoulder is from its aim; with the stick let
// go, the hands lock and the arms stay near where they were. Arm 1 strikes (the protocol's
// punch); arm 2 spins freely once the creature has lost its footing.
class armedCreatureCont : public creatureCont {
public:
    // Hand and arm windows while steering (degrees).
    static constexpr float HandWindow = 45.f;
    static constexpr float ArmWindow = 45.f;
    static constexpr float ArmHoldWindow = 30.f;
    // The force on hand 1 along the stick, and the arm strength the steering recovers toward.
    static constexpr float HandPull = 150.f;
    static constexpr float FullArmStrength = 10.f;
    static constexpr float ArmStrengthGain = 0.2f;
    static constexpr float ArmStrengthLoss = 0.1f;
    // A free arm 2 spins this fast (degrees per second) toward the stick's side.
    static constexpr float FreeArmSpin = 500.f;

    // ---- Arm steering (template) ------------------------------------------------------------------
    // The steering runs only while this is set.
    bool HAND = true;
    // Steps during which the shoulder rate of that arm is left unchanged.
    int contBras1 = 0, contBras2 = 0;
    // Shoulder turn rate of each arm this step, and the unsaturated angle to the stick.
    float diff1Bras = 0.f, diff2Bras = 0.f;
    float diff1BrasNoLimit = 0.f, diff2BrasNoLimit = 0.f;
    // Pointing offset of each shoulder's axis (degrees) and the factor on it.
    float epauleDir1 = -90.f, epauleDir2 = -90.f;
    float punchRat = 1.f;
    // Arm strength, recovering toward FullArmStrength.
    float strenghtMain1 = FullArmStrength, strenghtMain2 = FullArmStrength;
    // Arm 2 spins freely (no feet left).
    bool main2Mobility = false;
    // The arm hinge angles held while the stick is released.
    float memoAngleBras1 = 0.f, memoAngleBras2 = 0.f;
    eng::Ref<eng::RigidBody2D> bras2, epaule2;
    eng::Ref<eng::HingeJoint2D> hjBras2, hjMain1, hjMain2;
    LimitRecord jmMain1{}, jmMain2{}, jmBras1{}, jmBras2{};

    // ---- Contract ---------------------------------------------------------------------------------
    float getDiff1BrasNoLimit() override { return diff1BrasNoLimit; }
    float getDiff2BrasNoLimit() override { return diff2BrasNoLimit; }
    eng::RigidBody2D* getMain1() override { return bras1.get(); }
    eng::RigidBody2D* getMain2() override { return bras2.get(); }
    eng::RigidBody2D* getEpaule1() override { return epaule1.get(); }
    eng::RigidBody2D* getEpaule2() override { return epaule2.get(); }
    bool getMain2Mobility() override { return main2Mobility; }

protected:
    // Copies the hand and arm hinges' limits into their records and their angles into the held
    // angles (at start).
    void recordArmLimits();
    // One physics step of the steering (the caller checks HAND).
    void steerArms();
    // The last foot block is gone: where the match lets hands move freely, arm 2 spins freely
    // from now on and the pelvis takes the ground with that resistance.
    void loseFooting(body::partRobot* pelvisPart, float groundResistance);
};

}  // namespace characters
