#pragma once
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}

namespace body {

// A prototype that keeps arm pieces turned with a torso: while switched on, every forearm and
// then every upper arm is moved to the torso's rotation each physics step.
class testArmMovement : public eng::Component {
public:
    // Kept with the component; nothing reads it.
    eng::Vec2 bts{};
    bool state = false;
    std::vector<eng::Ref<eng::RigidBody2D>> avantBras;
    std::vector<eng::Ref<eng::RigidBody2D>> Bras;
    eng::Ref<eng::RigidBody2D> corp;

    void FixedUpdate() override;
};

}  // namespace body
