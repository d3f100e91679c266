#pragma once
#include <array>

#include "characters/common/LimitRecord.h"
#include "characters/common/bipedCreatureCont.h"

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
class brakkaCont : public bipedCreatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    // A held weapon's anchor sits at the fist: the forearm piece is 1.7 long about its centre, so
    // its end is 0.85 down the hand, and the weapons' own offsets (about -0.5) reach it from here.
    static constexpr float HandOffset = -0.35f;
    // The punch throws the hand and shoulder at this speed along the hand's down axis.
    static constexpr float StrikeSpeed = 18.f;
    // At start the head turns fully toward the middle of the field.
    static constexpr float StartHeadTurn = 90.f;
    // Losses.
    static constexpr int CabinDeathAt = 4;
    static constexpr float FreeFootGroundResistance = 0.2f;
    // The face goes once the head holds this many child objects or fewer.
    static constexpr int FaceLostAtChildren = 3;
    // Where the eye and the mouth sit in the face facing right (facing left mirrors y).
    static constexpr eng::Vec2 EyeAt{0.6412571f, 0.9857416f};
    static constexpr eng::Vec2 MouthAt{0.9179897f, -0.7605386f};

    // ---- Template ---------------------------------------------------------------------------------
    eng::Ref<brakkaLife> rl;
    eng::Ref<eng::HingeJoint2D> hjHead, hjBody, hjNeck;
    LimitRecord jmHead{}, jmBody{}, jmNeck{};
    eng::Ref<eng::render::SpriteRenderer> face, eye, mouth;
    // The feet's lift of the pelvis (units per second while a foot pushes).
    float force = 2.f;
    std::array<eng::Ref<brakkaFoot>, 2> foot{};

    brakkaCont();

    // ---- Contract ---------------------------------------------------------------------------------
    core::ROBOTLIFE_CLASS* getRobotLife() override;
    void increaseBootsSpLayer(int, int) override {}
    float getHandOffset() override { return HandOffset; }
    float getRatioHp() override { return 1.f; }
    void addPartRobot(int) override {}

    // ---- Own operations ---------------------------------------------------------------------------
    // Turns the face, the eye and the mouth to one side.
    void setDirFace(bool right);
    // Applies the foot, leg, head, trunk and neck records to their hinges.
    void setLimits() override;

    // ---- Loss handlers (bound by the template to block losses) -------------------------------------
    void Lostfinger1();
    void Lostfinger2();
    void Lostbras1();
    void Lostbras2();
    void lostCabinePLace();
    void lostBassin();
    void destroyEye();
    void piedDestroid();
    void propulsor1Destroid() {}
    void propulsor2Destroid() {}
    void lowerStrenght1(float) {}
    void lowerStrenght2(float) {}


protected:
    void recordHingeLimits() override;
    void scheduleCreatureSteps() override;
    void scaleForDifficulty(float factor) override;
    void recordFullValues() override;
    void releaseBodies() override;
    void faceStick() override;
};

}  // namespace characters
