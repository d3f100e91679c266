#pragma once
#include <array>
#include <vector>

#include "characters/common/tentacleCreatureCont.h"

namespace eng::render {
class SpriteRenderer;
}

namespace characters {

class starLife;

// The starfish's controller: a head body carrying tentacles, each a chain of three segments
// (root, middle, tip) on limited hinges, every tip with a grab and a block part of its own. It
// pulls its head toward the stick and turns itself so that its main tentacle points there; the
// main tentacle is its hand (it holds weapons and grabs) and strikes what it touches. Its punch
// whips every tentacle and thrusts the head along the last direction held; its appearance adds
// an eye beam fired by the punch. It dies when its head part is nearly destroyed, and its
// tentacles come loose then (even once the match is over).
class starCont : public tentacleCreatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    static constexpr float PunchTime = 0.25f;
    static constexpr float RearmTime = 0.6f;
    // The start pose: the segments curl one set after the other, then are let go.
    static constexpr float CurlStep = 0.02f;
    static constexpr float StartPoseTime = 1.8f;
    static constexpr float MidFollowShare = 0.3f;
    static constexpr float MidFollowLimit = 160.f;
    static constexpr float TipBendLimit = 10.f;
    // Choosing the main tentacle: the angle off the stick over the tip's blocks (plus this).
    static constexpr float FirstBestScore = 1e11f;
    static constexpr float BlockBias = 0.1f;
    // A head scaled to this or less no longer turns itself nor whips.
    static constexpr float SmallHead = 0.47f;
    // The punch thrust only while the head is slower than this (squared) or off course by more.
    static constexpr float ThrustSpeedSq = 250.f;
    static constexpr float ThrustOffCourse = 45.f;
    // A ground contact counts this many steps; above the firm mark the head is pushed up.
    static constexpr int GroundSteps = 100;
    static constexpr int FirmGround = 60;
    // The death: the head part down to fewer active blocks than this.
    static constexpr int HeadAliveBlocks = 7;
    // A lost piece weakens the punch.
    static constexpr float PunchHeadLoss = 80.f;
    static constexpr float PunchShare = 0.96f;
    // The head part's blocks loseHead looks at.
    static constexpr int EyeBlocks[3] = {6, 7, 8};
    // The eye sprites: 0 and 1 follow the gaze (1 is the beam's origin), 2 goes at death.
    static constexpr size_t EyeSprites = 3;

    starCont();

    // ---- Template -------------------------------------------------------------------------------
    eng::Ref<starLife> rl;
    eng::Ref<eng::RigidBody2D> headEye;
    std::vector<eng::Ref<eng::HingeJoint2D>> hjbigTent, hjmidTent, hjsmallTent;
    std::vector<eng::Ref<body::grabAbility>> grabs;
    std::vector<eng::Ref<body::partRobot>> smallTentParts;
    eng::Ref<body::partRobot> headPr;
    float speedTorque = 50.f;
    float ratioCounterTorque = 0.2f;
    float forceHead = 0.f;
    float forceGround = 0.f;
    float forcePunch = 0.f;
    float forcePunchHead = 0.f;
    std::array<eng::Ref<eng::render::SpriteRenderer>, EyeSprites> spEye{};
    float distEye = 1.f;
    eng::Ref<eng::render::SpriteRenderer> spIndic;
    float handDist = -0.5f;

    // ---- State -----------------------------------------------------------------------------------
    int mainTent = 0;
    float sizeHead = 0.f;
    bool startPos = false;
    eng::Vec2 groundPoint{};

    // ---- Contract ---------------------------------------------------------------------------------
    eng::RigidBody2D* getHead() override { return headEye.get(); }
    eng::RigidBody2D* getBassin() override { return headEye.get(); }
    eng::RigidBody2D* getVentre() override { return headEye.get(); }
    eng::RigidBody2D* getCorps() override { return headEye.get(); }
    eng::RigidBody2D* getEpaule1() override { return headEye.get(); }
    eng::RigidBody2D* getEpaule2() override { return headEye.get(); }
    // The tip of the tentacle that would be chosen now, passing over the ones that hold something.
    eng::RigidBody2D* getMain1() override;
    // The grab of getMain1's tentacle, whatever the hand.
    body::grabAbility* getGrab(int hand) override;
    core::ROBOTLIFE_CLASS* getRobotLife() override;
    float getHandOffset() override { return handDist; }
    void setGroundColl(eng::Vec2 point) override;

    // ---- Own operations ---------------------------------------------------------------------------
    // The main tentacle for the stick remembered: the lowest angle off it over the tip's blocks;
    // a tentacle that holds something is taken at once (skipGrabbing 0) or passed over (1).
    // Once started, a tip with no block left is never chosen. -1 when none qualifies.
    int getMainTent(int skipGrabbing);
    // Tentacles the template gave whole (every array as long); 0 when one is empty.
    int tentacleCount() const;
    // The start pose's steps.
    void curlBigSegments();
    void curlMidSegments();
    void curlSmallSegments();
    void endStartPose() { startPos = true; }

    // ---- Loss handlers (bound by the template to block losses) -------------------------------------
    // The death, once the head part is down to six active blocks.
    void loseMainPart();
    // A lost piece: the punch weakens.
    void reduceSpeed();
    // Looks whether the head's eye-row blocks are all gone; nothing follows from it.
    bool loseHead() const;

    void FixedUpdate() override;

protected:
    void scheduleCreatureSteps() override;
    void releaseBodies() override;
    void startStrike() override { dirPunch = dirMemo; }
    void finishStrike() override {}
    void finishPullBack() override {}
    // The tentacles come loose: root joints off, every grab off and empty.
    void beforeVitalDeath() override;
    void hideOnVitalDeath() override;
    eng::RigidBody2D* pilotSeat() override { return headEye.get(); }

    // A random tip, middle or root of the whole tentacles (the head when there is none).
    eng::RigidBody2D* pick(const std::vector<eng::Ref<eng::RigidBody2D>>& set) const override;

private:
    int handTentacle();
    bool holds(int i) const;
    int tipBlocks(int i) const;
    void curl(const std::vector<eng::Ref<eng::RigidBody2D>>& segments, const std::vector<eng::Ref<eng::HingeJoint2D>>& joints);
    void holdStartPose();
    void whip();
    void followStick();
    void steer();
    void tagTips();
};

}  // namespace characters
