#pragma once
#include <array>

#include "characters/common/creatureCont.h"

namespace eng {
class HingeJoint2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace characters {

class snakeLife;

// The snake's controller: a chain of seven segments without limbs, segment 0 the head and
// segment 6 the tail end. Every physics step it pulls the head along the stick, turns the head
// toward the stick and makes each following segment turn after the one before it, switches the
// chain's gravity off for a moment after it lands on a floor, and lashes its tongue as its
// punch. The head is its only hand: it grabs, and weapons attach to it. It dies when its
// twelfth vital block breaks (the template binds the loss handlers below to block losses).
//
// A segment's forward axis is its up axis negated. The head and the tail end are set in the
// chain the other way round from the segments between them, so at rest every forward axis
// points along the chain toward the head and beyond.
class snakeCont : public creatureCont {
public:
    static constexpr int Segments = 7;
    static constexpr int Head = 0;
    static constexpr int Tail = Segments - 1;
    // ---- Rules -----------------------------------------------------------------------------------
    static constexpr float HandOffset = -0.5f;
    // The lash: strike, pull-back and re-arm (its own cooldown, not the punch cooldown).
    static constexpr float StrikeTime = 0.25f;
    static constexpr float PullBackTime = 0.1f;
    static constexpr float RearmTime = 0.5f;
    // While the tongue comes back, it closes this share of the gap to the head each step.
    static constexpr float TonguePullBack = 0.2f;
    // A computer snake's speed by difficulty 0, 1, 2.
    static constexpr float DifficultySpeed[3] = {0.7f, 0.85f, 1.f};
    static constexpr float HoldSpawnDelay = 0.02f;
    // Floor contacts: the counter they set, and the count at which gravity comes back on.
    static constexpr int FloorTime = 100;
    static constexpr int GravityBackAt = 75;
    // The head pull doubles while segment 1 moves slower than this (squared); above it, it
    // halves once the counter has fallen this far (long after the last floor contact).
    static constexpr float SlowSpeedSq = 40.f;
    static constexpr int LongAirborne = -351;
    static constexpr float SlowPull = 2.f;
    static constexpr float AirbornePull = 0.5f;
    // The tail end's drag: strong while it points away from the stick by more than the angle.
    static constexpr float TailTurnAngle = 120.f;
    static constexpr float TailTurnFactor = 0.9f;
    static constexpr float TailFollowFactor = 0.2f;
    // Before release the head looks up once the neck is bent this many times past its limits.
    static constexpr float NeckBentRatio = 2.5f;
    // Turn gains of segment 1 and of the tail end.
    static constexpr float NeckFollowGain = -5.f;
    static constexpr float TailFollowGain = 15.f;
    // A head spinning faster than this (degrees a second) is slowed by the factor each step.
    static constexpr float HeadSpinLimit = 400.f;
    static constexpr float HeadSpinBrake = 1.1f;
    static constexpr float SpeedLoss = 15.f;
    // The eye sits here facing right (facing left mirrors it).
    static constexpr eng::Vec2 EyeAt{0.45f, -0.04f};
    // The head's blocks that hold the eye.
    static constexpr int EyeBlocks[3] = {6, 7, 8};
    // The segments held at spawn, and the tail segments that start coiled on segment 3.
    static constexpr int HeldAtSpawn[3] = {2, 3, 5};
    static constexpr int CoiledAtSpawn[3] = {6, 5, 4};
    static constexpr int CoilOn = 3;

    snakeCont();

    // ---- Template -------------------------------------------------------------------------------
    eng::Ref<snakeLife> rl;
    std::array<eng::Ref<eng::RigidBody2D>, Segments> rb{};
    eng::Ref<eng::HingeJoint2D> hjNeck;
    eng::Ref<eng::render::SpriteRenderer> spEye;
    eng::Ref<body::partRobot> headPr;
    // Head pull, head and chain turn gain, and the gain factor per segment down the chain.
    float speed = 10.f;
    float speedRotation = 10.f;
    float factorByPart = 1.f;
    float ratioGrabForce = 0.2f;
    // The lash speed.
    float speedDash = 50.f;

    // ---- State -----------------------------------------------------------------------------------
    // The head's turn error this step (degrees).
    float angleHead = 0.f;
    // timeGround (the protocol's ground countdown) counts the physics steps since the last floor
    // contact down from FloorTime.
    // Vital blocks left.
    int numMainPart = 12;

    // ---- Contract ---------------------------------------------------------------------------------
    float getDiff1BrasNoLimit() override { return ratioGrabForce * angleHead; }
    float getDiff2BrasNoLimit() override { return 0.f; }
    eng::RigidBody2D* getHead() override { return segment(0); }
    eng::RigidBody2D* getMain1() override { return segment(0); }
    eng::RigidBody2D* getMain2() override { return segment(0); }
    eng::RigidBody2D* getCorps() override { return segment(1); }
    eng::RigidBody2D* getVentre() override { return segment(2); }
    eng::RigidBody2D* getEpaule1() override { return segment(2); }
    eng::RigidBody2D* getEpaule2() override { return segment(2); }
    eng::RigidBody2D* getBassin() override { return segment(3); }
    eng::RigidBody2D* getLeg1() override { return segment(5); }
    eng::RigidBody2D* getLeg2() override { return segment(5); }
    eng::RigidBody2D* getFoot1() override { return segment(6); }
    eng::RigidBody2D* getFoot2() override { return segment(6); }
    // The head grabs, whatever the hand.
    body::grabAbility* getGrab(int hand) override;
    // The snake has no hand part.
    body::partRobot* getHandPart(int) override { return nullptr; }
    core::ROBOTLIFE_CLASS* getRobotLife() override;
    float getHandOffset() override { return HandOffset; }

    // ---- Own operations ---------------------------------------------------------------------------
    // Every segment's gravity scale 1 (on) or 0 (off).
    void GravitySet(bool on);
    // Launches the tongue tip from the head with the lash velocity.
    void changeDir();
    void holdSpawnPose();

    // ---- Loss handlers (bound by the template to block losses) -------------------------------------
    void loseMainPart();
    // Killed from outside: every vital part it has left is lost.
    void destroyBot() override;
    void loseHead();
    void reduceSpeed();

    eng::RigidBody2D* segment(int i) const;

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    void scheduleCreatureSteps() override;
    void scaleForDifficulty(float factor) override { speed *= factor; }
    void releaseBodies() override;
    float punchCooldown() const override { return RearmTime; }
    void startStrike() override;
    void finishStrike() override {}
    void finishPullBack() override;
    // The snake shows its readiness with the tongue indicator: shown once re-armed.
    void setFingerColor(eng::Color32 colour) override;
    void onDeath() override;
    eng::RigidBody2D* pilotSeat() override { return segment(0); }

private:
    void setEyeFacing(bool right);
    void driveTongue();
    void pullHead();
    // A turn of the reared head whose arc passes straight down, taken the other way round, over
    // the top: the short way a head facing one side and steered to the other swung down through
    // the ground and broke its blocks there.
    static float overTheTop(eng::Vec2 forwardAxis, float turn);
    void steerChain();
    void drawTongue();
    void showTongueIndic(bool on);
};

}  // namespace characters
