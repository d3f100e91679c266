#pragma once
#include "robot/partAbility.h"

namespace robot {

// Lift and steering on the owner's chest while it is off the ground: each physics step the chest
// is pushed along the stick and held up, the faster it moves sideways the more, and both fade as
// the part loses blocks against the most it has had. It needs to know when the owner stands on
// the ground; on a fighter kind that cannot tell, it says so once at start and stays off.
class flyingHelp : public partAbility {
public:
    // The vertical steering is this much stronger than the horizontal.
    static constexpr float VerticalShare = 1.5f;

    float flyFactor = 200.f;
    int numPartMax = -1;
    float antiFall = 50.f;

    void FixedUpdate() override;

protected:
    bool arms() const override { return false; }
    float setUp() override;
    void onOwnerPunch() override {}
};

}  // namespace robot
