#pragma once
#include <array>
#include <vector>

#include "characters/common/LimitRecord.h"
#include "characters/common/jetCreatureCont.h"

namespace characters {

class VorgaxFoot;
class vorgaxLife;

// The kaiju's controller: a hand-built ragdoll monster with two arms, two legs, a three-piece
// tail, a head with an eye, a pilot cabin with seats and two jet feet that fly it on fuel. It
// steers both arms toward the stick every physics step, punches with arm 1, switches between
// its walking and flying scripts, keeps the fuel and the gauges, and weakens or dies as its
// block parts lose blocks (the template binds the loss handlers below to those losses).
class VorgaxCont : public jetCreatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    static constexpr float HandOffset = -0.25f;
    // The cabin kills at this many places left.
    static constexpr int CabinDeathAt = 5;
    // A lost foot block weakens the ground push this much; without feet the pelvis takes the
    // ground with this resistance.
    static constexpr float FootForceLoss = 0.25f;
    static constexpr float FreeFootGroundResistance = 0.2f;
    // Gauges: depth of a bar in its back.
    static constexpr float GaugeDepth = -0.2f;
    static constexpr float StartStepDelay = 0.02f;
    static constexpr float PauseWalkDelay = 0.1f;
    // Where the eye and the decals sit facing right (facing left mirrors x).
    static constexpr eng::Vec2 EyeAt{-0.22f, 0.05f};
    static constexpr eng::Vec2 DecalAt[4] = {{-0.7972f, 0.3813f}, {-0.7972f, -0.326f}, {-0.765f, 0.313f}, {-0.7004f, -0.2388f}};

    // ---- Template -----------------------------------------------------------------------------------
    eng::Ref<vorgaxLife> rl;
    eng::Ref<eng::RigidBody2D> leg1, leg2, foot1, foot2;
    std::vector<eng::Ref<eng::RigidBody2D>> tail;
    eng::Ref<eng::GameObject> eye;
    std::array<eng::Ref<eng::render::SpriteRenderer>, 4> pics{};
    std::vector<eng::Ref<eng::HingeJoint2D>> hj_tail;
    eng::Ref<eng::HingeJoint2D> hj_head;
    std::vector<LimitRecord> hm_tail;
    LimitRecord jm_head{};
    // The feet's ground push (units per second the pelvis rises while a foot drives).
    float force = 2.f;
    std::array<eng::Ref<VorgaxFoot>, 2> foot{};
    int headHp = 5;

    // ---- Contract ---------------------------------------------------------------------------------
    core::ROBOTLIFE_CLASS* getRobotLife() override;
    void increaseBootsSpLayer(int a, int b) override;
    float getHandOffset() override { return HandOffset; }
    float getRatioHp() override { return 1.f; }
    void addPartRobot(int) override {}

    // ---- Own operations ---------------------------------------------------------------------------
    // Copies the stored foot, leg, head and tail records into their hinges.
    void setLimits() override;
    // The eye and the four decals follow the head's facing (walking and flying alike).
    void setDecalFacing();

    // ---- Loss handlers (bound by the template to block losses) -------------------------------------
    void destroyEye();
    void lostBassin();
    void lostCabinePLace();
    void piedDestroid();

    // ---- Timed steps --------------------------------------------------------------------------------
    void pauseWalk();

protected:
    void recordHingeLimits() override;
    void scheduleCreatureSteps() override;
    void scaleForDifficulty(float factor) override;
};

}  // namespace characters
