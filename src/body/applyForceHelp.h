#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {
class ROBOTCONT_CLASS;
}

namespace body {

class partRobot;

// A movement assist on one piece: while the stick is held it pushes the piece's body toward the
// stick with a constant force, and optionally turns it toward the stick (by a torque, by a
// rotation step, or both). Nothing once the piece has lost every block. It asks its fighter only
// for the stick, so it serves any fighter, not only the assembled one.
class applyForceHelp : public eng::Component {
public:
    // A stick closer to the centre than this (squared length) gives no help.
    static constexpr float MinStickSq = 0.01f;

    eng::Ref<core::ROBOTCONT_CLASS> rc;
    eng::Ref<partRobot> pr;
    float force = 0.f;
    int rotForce = 0;
    int rotTorque = 0;

    // The torque for a body at `rotation` (unbounded degrees) whose piece is `aim` degrees off
    // the stick. The rotation is taken wrapped into (-180, 180], so a body that has spun round
    // gets the torque of its present attitude.
    static float assistTorque(float rotation, float aim, int rotTorque);

    void FixedUpdate() override { applyHelp(); }
    void applyHelp();
};

}  // namespace body
