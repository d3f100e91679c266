#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace characters {

class jetCreatureCont;

// The walking script of a creature that flies on jets (the kaiju, the robot fighter), in its
// share that both walk the same way: the stick held above FlyStick for more than FlyHold steps
// takes off once the fuel and a jet allow it, or else jumps an upright creature off the ground;
// a take-off that finds ground under the trunk keeps the creature on it unless the stick points
// up. Each fighter's script adds its own gait, balance and air control.
class jetWalk : public eng::Component {
public:
    // Jump and take-off.
    static constexpr float FlyStick = 0.9f;
    static constexpr int FlyHold = 30;
    static constexpr int LostTouch = -41;
    static constexpr int JumpTouch = -39;
    static constexpr float UprightChest = 0.9f;
    static constexpr int JumpTouchAfter = -50;
    static constexpr int GroundTouch = 50;
    static constexpr float GroundCheckLength = 2.f;
    static constexpr float StayOnGroundStick = 0.7f;

    int timeToFly = 0;
    int jumpForce = 200;
    uint32_t groundMask = 1u;

    // Throws the chest and the belly along the stick.
    void jump();
    // Keeps a creature that stands on something on the ground unless the stick points up; takes
    // off otherwise.
    void takeOffCheck();

protected:
    // The creature the script walks.
    virtual jetCreatureCont* walker() const = 0;
    // Ground within GroundCheckLength straight under the point.
    virtual bool groundUnder(eng::Vec2 from) const = 0;
    // One step of the count toward a jump or a take-off: it runs while the stick is held up and
    // starts again once the stick is let go (or once no jet is left or the creature has been off
    // the ground too long).
    void jumpOrTakeOff(jetCreatureCont& c, eng::Vec2 stick);
};

}  // namespace characters
