#pragma once
#include "robot/partAbility.h"

namespace robot {

// A marker on a fist: shown from the start, hidden for good by the owner's first punch. It has
// no other effect.
class rocketPunch : public partAbility {
public:
    bool used() const { return used_; }

protected:
    bool arms() const override { return false; }
    bool hidesIndicatorAtStart() const override { return false; }
    void onOwnerPunch() override;

private:
    bool used_ = false;
};

}  // namespace robot
