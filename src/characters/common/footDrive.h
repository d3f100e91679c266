#pragma once
#include "characters/common/pelvisDrive.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"

namespace eng {
struct Collision2D;
class RigidBody2D;
struct ContactPoint2D;
}  // namespace eng

namespace characters {

class bipedCreatureCont;

// One foot of a two-legged creature, asleep until a ground contact wakes it: for the next
// DriveSteps physics steps it carries the pelvis along the stick and holds it up by the lift it
// took from the controller (not while the creature is stunned), then sleeps again. Each fighter's
// foot says which contacts wake it and how its drive carries the pelvis.
class footDrive : public eng::Component {
public:
    // Steps of one drive (it ends on the step the clock passes this), and the ground counter a
    // waking contact gives the controller.
    static constexpr int DriveSteps = 10;
    static constexpr int ContactTouch = 50;

    int time = 0;
    float groundForce = 0.f;
    // The drive's speed factor this step (1 while it does not carry).
    float addSpeed = 1.f;
    float speedWalk = 0.3f;

    void FixedUpdate() override;

protected:
    // The controller the foot drives for.
    virtual bipedCreatureCont* owner() const = 0;
    // How the drive carries the pelvis this step.
    virtual PelvisDrive pelvisDrive(const eng::RigidBody2D& pelvis) const = 0;

    // The first contact point of a collision with ground a foot walks on; none when the other
    // object is no such ground or the collision has no contact point.
    static const eng::ContactPoint2D* groundContact(const eng::Collision2D& collision);
    // A face at least `steepAngle` from the foot's own up axis (or from up, without a foot
    // body) while the stick rests: it does not count as ground.
    static bool steepUnderRestingStick(const eng::ContactPoint2D& contact, const eng::RigidBody2D* foot, eng::Vec2 stick,
                                       float steepAngle);
};

}  // namespace characters
