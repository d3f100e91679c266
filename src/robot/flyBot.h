#pragma once
#include <memory>

#include "characters/common/jetFlight.h"
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"

namespace eng {
class AudioClip;
class HingeJoint2D;
class RigidBody2D;
}  // namespace eng

namespace robot {

class RobotController;
class robotLife;

// The robot fighter's state script in flight (state 1). At half gravity it turns the chest
// toward the stick and thrusts along it on fuel, the pelvis, legs and feet following the chest
// with the legs spread and swapping; falling fast with the stick held sideways it dives instead.
// It lands (back to state 0 and full gravity) once the stick is released, the jets are lost or
// the fuel is gone.
class flyBot : public characters::jetFlight {
public:
    static constexpr int State = 1;
    // Dive: the stick held sideways past DiveStick while the pelvis falls faster than DiveFall,
    // moves sideways slower than DiveSideways and the chest was not upside down.
    static constexpr float DiveStick = 0.9f;
    static constexpr float DiveFall = -10.f;
    static constexpr float DiveSideways = 15.f;
    static constexpr float DiveChestUp = -0.5f;
    static constexpr float DiveMaxTurn = 30.f;
    static constexpr float DiveFarAnkle = 90.f;
    static constexpr float DiveNearAnkle = 5.f;
    static constexpr float DiveLimbRate = 1000.f;
    static constexpr float LimbMargin = 5.f;

    eng::Ref<RobotController> rb;
    eng::Ref<robotLife> rl;
    std::shared_ptr<const eng::AudioClip> fly;

    void FixedUpdate() override;

    // The thrust of a hover step on fuel, summed per body: the chest gets the thrust and the
    // pelvis twice it; without fingers on either hand each foot also pushes back with half the
    // plain thrust and the chest gets two more half pushes. The pelvis assist is not in it.
    struct HoverPushes {
        eng::Vec2 chest, pelvis, foot;
    };
    static HoverPushes hoverPushes(eng::Vec2 stick, float flySpeed, float speedRatio, float add, bool fingerless);

    // Turns a limb toward the window end the speed heads for, stopping 5 degrees short of it.
    static void moveMember(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* joint);
    void hoverFlight(RobotController& c);
    void diveFlight(RobotController& c);

protected:
    characters::jetCreatureCont* flier() const override;
    characters::creatureLife* flierLife() const override;
};

}  // namespace robot
