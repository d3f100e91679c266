#pragma once
#include <cstdint>
#include <memory>

#include "body/WALK_DATA.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/HingeJoint2D.h"

namespace eng {
class RigidBody2D;
}
namespace core {
class ROBOTCONT_CLASS;
}

namespace body {

// The pose a leg pair was last driven in (the stand pose does not record itself).
enum class WalkState : int { stand = 0, kneel = 1, run = 2, air = 3 };

// Drives the two legs of a leg pair: each physics step it sets the thigh and shin limits of a
// pose (stand, kneel, run, air) and turns the thigh and shin bodies inside them, swinging the
// legs in opposition while the stick is held sideways; it jumps after the stick has been held up
// on the ground for a while, and pushes the whole body along the stick while airborne.
// Switches itself off for good once the fighter is dead.
class abstWalk : public eng::Component {
public:
    // A driven limb stops this many degrees short of the limit it turns toward.
    static constexpr float LimitMargin = 5.f;
    // Pelvis vertical speed from which the glide pushes sideways.
    static constexpr float GlideVerticalSpeed = 1.f;

    int cycleStep = 0;
    int timejump = 0;
    float velocityX = 0.f;  // kept with the component; not used
    WalkState state = WalkState::stand;
    bool isPlanning = false;
    eng::Ref<core::ROBOTCONT_CLASS> rc;
    std::shared_ptr<const WALK_DATA> WD;
    eng::Ref<eng::HingeJoint2D> cuisse, jambe, tip, cuisseBack, jambeBack, tipBack;
    eng::Ref<eng::RigidBody2D> rbCuisse, rbJambe, rbTip, rbCuisseBack, rbJambeBack, rbTipBack;
    uint32_t groundMask = 0;

    // The windows of one pose for the four joints.
    struct LegLimits {
        eng::JointAngleLimits2D cuisse, cuisseBack, jambe, jambeBack;
    };
    enum class Pose { stand, kneel, run, air };
    // A pose's windows for a facing value (negative: facing left), sorted.
    static LegLimits poseLimits(const WALK_DATA& data, Pose pose, float facing);
    // The windows set once at start by the side of the map the chest stands on.
    static LegLimits startLimits(const WALK_DATA& data, float chestX);
    // Whether moveMember turns a limb at `speed` with the joint at `angle` inside `limits`.
    static bool limbTurns(float speed, float angle, eng::JointAngleLimits2D limits);
    // The glide force on a body of force F (see glide).
    static eng::Vec2 glideForce(const WALK_DATA& data, eng::Vec2 d, float F, float m, float hp);

    void Start() override;
    void FixedUpdate() override;

    void moveMember(float speed, eng::RigidBody2D* body, eng::HingeJoint2D* joint);
    static void setLimits(eng::HingeJoint2D* joint, float a, float b);
    void setStandLimits();
    void standPose(float facing);
    void kneelPose(float facing);
    void runPose(float facing);
    void airPose(float facing);
    void glide(eng::Vec2 direction);
    void jump();
    bool groundCheck(eng::Vec2 origin, eng::Vec2 direction, float length);
    void lostStableLeg() {}

private:
    void apply(const LegLimits& limits);
    // Drives the four joints by the four speeds.
    void drive(float cuisseSpeed, float cuisseBackSpeed, float jambeSpeed, float jambeBackSpeed);
    bool firstHalf() const;
};

}  // namespace body
