#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class GameObject;
class RigidBody2D;
}  // namespace eng

namespace body {

// Keeps a free-standing object (a force field) glued to a body part: detached at start, then
// placed each physics step along the part's up axis and turned with it.
class forceFieldAttached : public eng::Component {
public:
    // The part followed (its object).
    eng::Ref<eng::GameObject> attachedPart;
    // Not used.
    eng::Ref<eng::RigidBody2D> rb;
    // Distance along the part's up axis.
    float localPos = 0.f;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace body
