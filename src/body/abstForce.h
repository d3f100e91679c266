#pragma once
#include <vector>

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

// A chain push: while the stick is held, each body of the list is pushed toward the stick,
// later bodies less; with setRot each also turns toward the body before it (the first toward the
// stick), later bodies faster, so the chain follows the stick.
class abstForce : public eng::Component {
public:
    eng::Ref<core::ROBOTCONT_CLASS> rc;
    float force = 0.f;
    float speedRot = 0.f;
    bool setRot = false;
    // +1 or -1 per body: which way its up axis points along the chain (a body without an entry
    // counts as +1).
    std::vector<float> reversed;
    float ratioPerPart = 0.f;
    std::vector<eng::Ref<eng::RigidBody2D>> rb;
    // Kept with the component; no effect.
    bool hasRef = false;
    eng::Ref<eng::RigidBody2D> rbRef;

    // The factor of body i: its push is divided by it and its turn rate multiplied by it.
    static float partFactor(float ratioPerPart, int i) { return 1.f + ratioPerPart * static_cast<float>(i); }

    void FixedUpdate() override;
};

}  // namespace body
