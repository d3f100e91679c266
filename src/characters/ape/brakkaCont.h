#pragma once
#include <array>

#include "characters/common/LimitRecord.h"
#include "characters/common/armedCreatureCont.h"

namespace eng {
class HingeJoint2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace characters {

class brakkaFoot;
class brakkaLife;

// The giant ape's controller: a hand-built ragdoll (head, chest, belly, pelvis, two two-piece
// arms, two legs with feet). It steers both arms toward the stick every physics step, punches
// with arm 1, turns its face to the stick's side, applies the leg, foot, head and trunk windows
// its walking script writes, and weakens or dies as its block parts lose blocks (the template
// binds the loss handlers below to those losses). It does not fly.
class brakkaCont : public armedCreatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    // A held weapon's anchor sits at the fist: the forearm piece is 1.7 long about its centre, so
    // its end is 0.85 down the hand, and the weapons' own offsets (about -0.5) reach it from here.
    static constexpr float HandOffset = -0.35f;
    // The punch throws the hand and shoulder at this speed along the hand's down axis.
    static constexpr float StrikeSpeed = 18.f;
    // At start the head turns fully toward the middle of the field.
    static constexpr float StartHeadTurn = 90.f;
    // Death windows of the legs and feet.
    static constexpr float LimpLeg = 90.f;
    static constexpr float LimpFoot = 130.f;
    // Losses.
    static constexpr int StartCabinSpace = 12;
    static constexpr int CabinDeathAt = 4;
    static constexpr int SeatsPerLoss = 2;
    static constexpr float FreeFootGroundResistance = 0.2f;
    static constexpr float EmptyCabinPelvisDamping = 0.5f;
    // The face goes once the head holds this many child objects or fewer.
    static constexpr int FaceLostAtChildren = 3;
    static constexpr int MinStun = 10, MaxStun = 50;
    // The fingers are these blocks of each hand part.
    static constexpr int FingerBlocks[3] = {6, 7, 8};
    // Where the eye and the mouth sit in the face facing right (facing left mirrors y).
    static constexpr eng::Vec2 EyeAt{0.6412571f, 0.9857416f};
    static constexpr eng::Vec2 MouthAt{0.9179897f, -0.7605386f};

    // ---- Template ---------------------------------------------------------------------------------
    eng::Ref<brakkaLife> rl;
    eng::Ref<eng::RigidBody2D> tete, bassin, jambe1, jambe2, pied1, pied2;
    eng::Ref<eng::HingeJoint2D> hjJambe1, hjJambe2, hjPied1, hjPied2, hjHead, hjBody, hjNeck;
    LimitRecord hmJambe1{}, hmJambe2{}, jmPied1{}, jmPied2{}, jmHead{}, jmBody{}, jmNeck{};
    int num1Finger = 3, num2Finger = 3;
    std::array<eng::Ref<body::partRobot>, 2> handPart{};
    int sits = 2;
    int cabineSpace = StartCabinSpace;
    int numBassin = 12;
    int numPied = 12;
    // Physics steps of stun left; while above 0 the feet do not push.
    int stun = 0;
    eng::Ref<body::partRobot> bassinPart;
    eng::Ref<eng::render::SpriteRenderer> face, eye, mouth;
    // Ground-contact counter shared with the walking script and the feet.
    int touch = 0;
    // The feet's lift of the pelvis (units per second while a foot pushes).
    float force = 2.f;
    std::array<eng::Ref<brakkaFoot>, 2> foot{};
    // The ape does not fly; the fuel is only read and added to.
    float fuel = 100.f;

    brakkaCont();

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
    void increaseBootsSpLayer(int, int) override {}
    bool hand1_CanHaveWeapon() override { return num1Finger > 0; }
    bool hand2_CanHaveWeapon() override { return num2Finger > 0; }
    float getHandOffset() override { return HandOffset; }
    float getRatioHp() override { return 1.f; }
    void addPartRobot(int) override {}

    // ---- Own operations ---------------------------------------------------------------------------
    // Turns the face, the eye and the mouth to one side.
    void setDirFace(bool right);
    // Applies the foot, leg, head, trunk and neck records to their hinges.
    void setLimits();
    void stunEffect(float s);

    // ---- Loss handlers (bound by the template to block losses) -------------------------------------
    void Lostfinger1();
    void Lostfinger2();
    void Lostbras1();
    void Lostbras2();
    void destroySit();
    void lostCabinePLace();
    void lostBassin();
    void destroyEye();
    void piedDestroid();
    void propulsor1Destroid() {}
    void propulsor2Destroid() {}
    void lowerStrenght1(float) {}
    void lowerStrenght2(float) {}

    void Start() override;
    void FixedUpdate() override;

protected:
    void recordHingeLimits() override;
    void scheduleCreatureSteps() override;
    void scaleForDifficulty(float factor) override;
    void recordFullValues() override;
    void releaseBodies() override;
    void goLimp() override;
};

}  // namespace characters
