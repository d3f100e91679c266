#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}

namespace characters {

// Keeps a kinematic body (a push field of its own) on a fighter's body part: at the part's
// position plus an offset in the part's frame, turned with the part. Fields that sit on a body
// of their own do not report their overlaps to the part as its own triggers.
class followBody : public eng::Component {
public:
    eng::Ref<eng::RigidBody2D> target;
    eng::Vec2 offset{};

    void Awake() override;
    void FixedUpdate() override;

private:
    eng::Ref<eng::RigidBody2D> own_;
};

}  // namespace characters
