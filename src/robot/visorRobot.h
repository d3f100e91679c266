#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng::render {
class SpriteRenderer;
}

namespace robot {

class RobotController;

// The robot fighter's visor: it looks toward the side the stick points to (mirrored to the other
// side of the head when it looks left) and breaks off after so many hits.
class visorRobot : public eng::Component {
public:
    // The stick must lean this far to turn the visor.
    static constexpr float TurnDeadZone = 0.1f;

    eng::Ref<RobotController> rc;
    eng::Ref<eng::render::SpriteRenderer> sp;
    float visorOffsetX = 0.f;
    int visorLife = 4;

    // One hit on the visor (bound to a part's block losses); the last one switches it off.
    void BrockVisor();

    void Start() override;
    void FixedUpdate() override;

private:
    void face(bool left);
};

}  // namespace robot
