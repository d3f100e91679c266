#pragma once
#include <vector>

#include "characters/common/creatureCont.h"

namespace eng::render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace eng::render

namespace body {
class abstractLife;
class partRobot;
}  // namespace body

namespace characters {

// The shark's controller: a chain of three bodies (head, middle, tail end) with two jaws, two side
// fins and two tail fins. It swims toward the held direction by turning its head toward it and
// pushing the head along its heading (the reverse of the head's up axis; the middle and the tail
// end point their up axis forward and follow the head). It swims at full strength while it has
// swim time: a contact or water under a ground sensor gives 400 physics steps of it, a water-world
// map refills it every step; without it the shark pushes with a fifth and shows no bubbles. The
// bite listens to its punch. It dies when its head, middle or tail end is nearly gone.
class sharkCont : public creatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    static constexpr float PunchTime = 0.25f;
    static constexpr float RearmTime = 0.5f;
    // A computer shark's speed by difficulty 0, 1, 2.
    static constexpr float DifficultySpeed[3] = {0.7f, 0.85f, 1.f};
    // Each lost fin block takes this much of the speed (never below zero).
    static constexpr float SpeedLoss = 25.f;
    static constexpr int FingersOfHand1 = 3;
    // The boost: a head slower than √SlowSpeedSq pushes SlowBoost times; one moving more than
    // BackAngle degrees away from its heading pushes BackBoost times.
    static constexpr float SlowSpeedSq = 40.f;
    static constexpr float SlowBoost = 1.5f;
    static constexpr float BackAngle = 130.f;
    static constexpr float BackBoost = 2.f;
    // Without swim time the pushes are this share of their strength.
    static constexpr float TiredShare = 0.2f;
    // The tail end is pushed by this share of the head's push, backward.
    static constexpr float TailShare = -0.2f;
    // Bubbles per second and per unit of distance at full swim time.
    static constexpr float BubblesPerSecond = 5.f;
    static constexpr float BubblesPerUnit = 1.f;
    static constexpr float SwimGravity = 0.5f;
    // The middle and the tail end turn toward the body ahead at this gain.
    static constexpr float FollowGain = 5.f;
    // Vital parts (indices into parts) and the active blocks at which each one kills.
    static constexpr int HeadPart = 0, MiddlePart = 3, TailPart = 6;
    static constexpr int HeadDeathBlocks = 2, MiddleDeathBlocks = 1, TailDeathBlocks = 2;
    // The eye looking right (looking left mirrors x and the turn, and flips it).
    static constexpr eng::Vec2 EyeRight{0.543f, -0.7781f};
    static constexpr float EyeRightTurn = 153.944f;

    sharkCont();

    // ---- Template -------------------------------------------------------------------------------
    eng::Ref<body::abstractLife> rl;
    // Every body of the shark; the first one decides the side it starts on.
    std::vector<eng::Ref<eng::RigidBody2D>> rb;
    eng::Ref<eng::RigidBody2D> rbHead, rbBodyMid, rbBodyEnd;
    eng::Ref<eng::RigidBody2D> rbBodyJaw1, rbBodyJaw2;
    eng::Ref<eng::RigidBody2D> rbHand1, rbHand2;
    eng::Ref<eng::RigidBody2D> rbAileron1, rbAileron2;
    float speed = 10.f;
    float speedRotation = 10.f;
    eng::Ref<eng::render::SpriteRenderer> spEye;
    // The breakable parts; entries HeadPart, MiddlePart and TailPart are the vital ones.
    std::vector<eng::Ref<body::partRobot>> parts;
    // The jaw whose bottom blocks are the mouth's fingers.
    eng::Ref<body::partRobot> jawPart;
    int waterTimeMax = 400;
    eng::Ref<eng::render::ParticleSystem> propulse;
    float ratioGrabForce = 0.2f;
    float distHandOffster = -0.5f;

    // ---- State -----------------------------------------------------------------------------------
    // The signed turn the head still has to make (degrees), worked out each physics step.
    float angleHead = 0.f;
    // The eye looks right.
    bool eyeRight = true;

    // ---- Contract ---------------------------------------------------------------------------------
    int getNumFinger1() override { return FingersOfHand1; }
    int getNumFinger2() override { return 0; }
    float getDiff1BrasNoLimit() override { return angleHead * ratioGrabForce; }
    eng::RigidBody2D* getHead() override { return rbHead.get(); }
    eng::RigidBody2D* getBassin() override { return rbBodyEnd.get(); }
    eng::RigidBody2D* getVentre() override { return rbBodyMid.get(); }
    eng::RigidBody2D* getCorps() override { return rbBodyMid.get(); }
    eng::RigidBody2D* getMain1() override { return rbHead.get(); }
    eng::RigidBody2D* getMain2() override { return rbHead.get(); }
    eng::RigidBody2D* getFoot1() override { return rbAileron1.get(); }
    eng::RigidBody2D* getFoot2() override { return rbAileron2.get(); }
    eng::RigidBody2D* getEpaule1() override { return rbHand1.get(); }
    eng::RigidBody2D* getEpaule2() override { return rbHand2.get(); }
    eng::RigidBody2D* getLeg1() override { return rbAileron1.get(); }
    eng::RigidBody2D* getLeg2() override { return rbAileron2.get(); }
    // The mouth's one grab, whatever the hand.
    body::grabAbility* getGrab(int) override { return grab[0].get(); }
    body::partRobot* getHandPart(int) override { return jawPart.get(); }
    core::ROBOTLIFE_CLASS* getRobotLife() override;
    float getHandOffset() override { return distHandOffster; }
    bool getGroundTime() override { return timeGround > 0; }
    // A contact (or water) gives a whole swim time; the point is not kept.
    void setGroundColl(eng::Vec2) override { timeGround = waterTimeMax; }

    // ---- Own steps --------------------------------------------------------------------------------
    // The death, once a vital part is down to its count (the template binds every part's block
    // losses to it).
    void loseMainPart();
    void loseHead() {}
    // One fin block lost.
    void reduceSpeed();
    void changeDir() {}
    // The eye looking right or left (the eye rule).
    void setEye(bool right);
    // The boost for a head velocity v with heading h.
    static float boost(eng::Vec2 heading, eng::Vec2 v);
    // Active blocks of a part of `parts` (a missing part counts as none).
    int activeBlocks(int index) const;
    // The heading: the reverse of the head's up axis.
    eng::Vec2 heading() const;

    void Awake() override;
    void FixedUpdate() override;

protected:
    void scaleForDifficulty(float factor) override { speed *= factor; }
    void scheduleCreatureSteps() override;
    void releaseBodies() override;
    // The bite is the punch: the jaws listen to the punch event.
    void startStrike() override {}
    void finishStrike() override {}
    void finishPullBack() override {}
    void hideOnVitalDeath() override;
    eng::RigidBody2D* pilotSeat() override { return rbHead.get(); }

private:
    void setGravityScale(float scale);
    void setBubbles(bool on, float share);
    void steer(float dt);
};

}  // namespace characters
