#pragma once
#include <vector>

#include "characters/common/creatureCont.h"

namespace characters {

// A creature that answers the match's limbs with its tentacles' segments (the squid, the
// starfish): an arm 2 with one of the big (root) segments, a leg with one of the middle ones and
// a foot with one of the small ones, drawn anew at every call so that pulls spread over the
// tentacles. It has one hand of three fingers that holds weapons, steered by the head's turn;
// the second hand holds none and never swings freely, and no hand is a block part.
class tentacleCreatureCont : public creatureCont {
public:
    static constexpr int FingersOfHand1 = 3;

    std::vector<eng::Ref<eng::RigidBody2D>> bigTent, midTent, smallTent;
    float ratioGrabForce = 0.2f;
    // The head's turn error this step (degrees).
    float angleHead = 0.f;

    int getNumFinger1() override { return FingersOfHand1; }
    int getNumFinger2() override { return 0; }
    float getDiff1BrasNoLimit() override { return angleHead * ratioGrabForce; }
    float getDiff2BrasNoLimit() override { return 0.f; }
    eng::RigidBody2D* getMain2() override { return pick(bigTent); }
    eng::RigidBody2D* getFoot1() override { return pick(smallTent); }
    eng::RigidBody2D* getFoot2() override { return pick(smallTent); }
    eng::RigidBody2D* getLeg1() override { return pick(midTent); }
    eng::RigidBody2D* getLeg2() override { return pick(midTent); }
    body::partRobot* getHandPart(int) override { return nullptr; }
    bool hand1_CanHaveWeapon() override { return true; }
    bool hand2_CanHaveWeapon() override { return false; }
    bool getMain2Mobility() override { return false; }

protected:
    // A random segment of a set (each creature says what answers when none can be drawn).
    virtual eng::RigidBody2D* pick(const std::vector<eng::Ref<eng::RigidBody2D>>& set) const = 0;
};

}  // namespace characters
