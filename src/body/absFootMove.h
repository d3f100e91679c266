#pragma once
#include <memory>

#include "body/SPEED_DATA.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}
namespace core {
class ROBOTCONT_CLASS;
}

namespace body {

// On a foot or toe piece: a qualifying ground contact reports the contact point to the
// controller and switches the foot drive on, which for timePush + 1 physics steps moves the
// chosen trunk body along the stick at a limited speed (and a little upward), then switches
// itself off. The component starts switched on, so a new fighter drives once at start.
class absFootMove : public eng::Component {
public:
    // Holding the stick below this drops the drive's upward term.
    static constexpr float LiftStickLimit = -0.7f;
    // Below this speed in the held direction the starting factor applies.
    static constexpr float StartSpeed = 2.f;

    eng::Ref<core::ROBOTCONT_CLASS> rc;
    int time = 0;
    eng::Vec2 lastContactPoint{};
    float speedRatio = 0.f;
    std::shared_ptr<const SPEED_DATA> SD;

    // The speed factor for a stick x and the pushed body's horizontal speed.
    static float speedFactor(const SPEED_DATA& data, float stickX, float bodySpeedX);
    // Whether a contact counts: its normal against straight up and against the foot's up axis.
    static bool contactCounts(const SPEED_DATA& data, eng::Vec2 normal, eng::Vec2 footUp, bool stickHeld);

    // The trunk body named by SD.legPos (none for any other value).
    eng::RigidBody2D* getPushedBody();

    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace body
