#pragma once
#include <array>

#include "characters/common/LimitRecord.h"
#include "characters/common/armedCreatureCont.h"

namespace eng {
class HingeJoint2D;
}

namespace characters {

// A two-armed creature that stands on two hinged legs with feet and carries its pilot in a
// cabin with seats: the ape, the kaiju and the robot fighter. It keeps the bodies the match
// reads (head, trunk, legs, feet), the hip and ankle windows it gives their hinges every physics
// step, the finger and seat counts, the stun and the limp legs of its death. What differs (the
// face, the jets, the extra bodies) stays with each fighter's own controller.
class bipedCreatureCont : public armedCreatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    // A lost seat takes this many places; the cabin's places at the start.
    static constexpr int SeatsPerLoss = 2;
    static constexpr int StartCabinSpace = 12;
    // An emptied cabin no longer steadies the pelvis: its angular drag then.
    static constexpr float EmptyCabinPelvisDamping = 0.5f;
    // A stun lasts this many physics steps at least and at most.
    static constexpr float MinStun = 10.f, MaxStun = 50.f;
    // Limp windows of the hips and ankles after death (degrees).
    static constexpr float LimpHip = 90.f;
    static constexpr float LimpAnkle = 130.f;
    // The fingers are these blocks of each hand part.
    static constexpr int FingerBlocks[3] = {6, 7, 8};

    // ---- Template -----------------------------------------------------------------------------------
    eng::Ref<eng::RigidBody2D> tete, bassin, jambe1, jambe2, pied1, pied2;
    eng::Ref<eng::HingeJoint2D> hjJambe1, hjJambe2, hjPied1, hjPied2;
    LimitRecord hmJambe1{}, hmJambe2{}, jmPied1{}, jmPied2{};
    int num1Finger = 3, num2Finger = 3;
    std::array<eng::Ref<body::partRobot>, 2> handPart{};
    eng::Ref<body::partRobot> bassinPart;
    int sits = 2;
    int cabineSpace = StartCabinSpace;
    int numPied = 12;
    int numBassin = 12;
    // Physics steps of stun left (lowered by 1 each step).
    int stun = 0;
    // Ground contact counter shared with the state scripts and the feet.
    int touch = 0;
    // The jets' fuel (a fighter without jets only reads it and adds to it).
    float fuel = 100.f;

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

    // Gives the ankles and the hips (and whatever else the fighter keeps) their stored windows.
    virtual void setLimits();

    // ---- Loss handlers (bound by the template to block losses) -------------------------------------
    void destroySit();
    void stunEffect(float x);

    void Start() override;
    void FixedUpdate() override;

protected:
    // Copies the hip and ankle hinges' limits into their records (at start).
    void recordLegLimits();
    // Turns the fighter's features toward the stick; runs each physics step between the
    // protocol's share and the arm steering.
    virtual void faceStick() {}
    void goLimp() override;
};

}  // namespace characters
