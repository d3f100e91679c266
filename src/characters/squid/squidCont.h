#pragma once
#include <vector>

#include "characters/common/tentacleCreatureCont.h"

namespace eng::render {
class SpriteRenderer;
}

namespace characters {

class squidLife;

// The squid's controller: a head of three bodies stacked top to bottom (HeadTop, headMid, head)
// and three sets of tentacle segments (big, middle, small). It drives nothing itself: the body
// behaviours of its template swim and strike with it, asking it for the stick and for bodies. It
// answers a hand with a random segment of the big tentacles, a foot with one of the small and a
// leg with one of the middle, drawn anew at every call, so the behaviours' pulls spread over the
// tentacles. Its eye looks to the stick's side once it fights; it dies at the loss of its twelfth
// vital part (the template binds the loss handlers below to block losses).
class squidCont : public tentacleCreatureCont {
public:
    // ---- Rules -----------------------------------------------------------------------------------
    static constexpr float HandOffset = -0.5f;
    static constexpr float PunchTime = 0.25f;
    static constexpr float RearmTime = 0.5f;
    // A computer squid's speed by difficulty 0, 1, 2.
    static constexpr float DifficultySpeed[3] = {0.7f, 0.85f, 1.f};
    static constexpr float SpeedLoss = 15.f;
    // The eye sits here facing right (facing left mirrors it).
    static constexpr eng::Vec2 EyeAt{0.45f, -0.04f};
    // The head part's blocks that hold the eye.
    static constexpr int EyeBlocks[3] = {6, 7, 8};

    squidCont();

    // ---- Template -------------------------------------------------------------------------------
    eng::Ref<squidLife> rl;
    eng::Ref<eng::RigidBody2D> HeadTop, headMid, head;
    float speed = 10.f;
    float speedRotation = 10.f;
    float factorByPart = 1.f;
    eng::Vec2 posPunch{};
    std::vector<eng::Ref<body::partRobot>> vitalPart;
    eng::Ref<eng::render::SpriteRenderer> spEye;
    eng::Ref<body::partRobot> headPr;
    float speedTailHit = 0.f;
    float baseDistTongue = -0.5f;
    float speedDash = 50.f;
    // The behaviours that swim and strike with the squid; switched off at its death.
    std::vector<eng::Ref<eng::Component>> moves;

    // ---- State -----------------------------------------------------------------------------------
    // Vital parts left.
    int numMainPart = 12;

    // ---- Contract ---------------------------------------------------------------------------------
    eng::RigidBody2D* getHead() override { return HeadTop.get(); }
    eng::RigidBody2D* getBassin() override { return head.get(); }
    eng::RigidBody2D* getVentre() override { return headMid.get(); }
    eng::RigidBody2D* getCorps() override { return HeadTop.get(); }
    eng::RigidBody2D* getMain1() override { return pick(bigTent); }
    eng::RigidBody2D* getEpaule1() override { return head.get(); }
    eng::RigidBody2D* getEpaule2() override { return head.get(); }
    // The squid's one grab, whatever the hand.
    body::grabAbility* getGrab(int hand) override;
    core::ROBOTLIFE_CLASS* getRobotLife() override;
    float getHandOffset() override { return HandOffset; }

    // ---- Loss handlers (bound by the template to block losses) -------------------------------------
    // Hides the eye once the head part's three eye blocks are all gone.
    void loseHead();
    // One vital part lost; the twelfth kills.
    void loseMainPart();
    // One tentacle block lost.
    void reduceSpeed();

    // A random element of a tentacle set (the head when the set is empty).
    eng::RigidBody2D* pick(const std::vector<eng::Ref<eng::RigidBody2D>>& set) const override;
    // The eye on the right (or mirrored on the left).
    void setEyeFacing(bool right);

    void FixedUpdate() override;

protected:
    void scaleForDifficulty(float factor) override { speed *= factor; }
    // The squid's bodies are never held; the release only arms it.
    void releaseBodies() override {}
    // Its punch is the common cycle and the punch event: the template's behaviours strike.
    void startStrike() override {}
    void finishStrike() override {}
    void finishPullBack() override {}
    // The eye goes with the squid.
    void hideOnVitalDeath() override;
    // The behaviours stop and the grab lets go.
    void onDeath() override;
    // No pilot.
    eng::RigidBody2D* pilotSeat() override { return nullptr; }
};

}  // namespace characters
