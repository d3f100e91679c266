#pragma once
#include "engine/object/Ref.h"
#include "robot/partAbility.h"

namespace eng {
class PointEffector2D;
}

namespace robot {

// A boost of the trunk on the punch: a moment later the owner's trunk gains `speedIncrease` along
// the facing every physics step for `MaxTimeTurbo` steps, the part kept from turning meanwhile,
// and an effect object with a push of its own is thrown out where the indicator is. The boost
// waits switched off from start (a fresh one does not boost at spawn); it charges again 5 to 10 s
// after each boost.
class turboAb : public partAbility {
public:
    static constexpr float FirstArmShare = 1.5f;
    static constexpr float SoundVolume = 0.15f;

    float speedIncrease = 0.f;
    int timeTurbo = 50;
    int MaxTimeTurbo = 50;
    eng::Ref<eng::GameObject> ObjInstance;
    eng::Ref<eng::PointEffector2D> pushEffect;
    float minTime = 5.f;
    float maxTime = 10.f;

    void FixedUpdate() override;
    void fireAbility() override;

protected:
    float setUp() override;

private:
    // Whether the part's body was kept from turning before the boost froze it.
    bool rotationWasFrozen_ = false;
};

}  // namespace robot
