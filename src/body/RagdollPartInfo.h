#pragma once
#include "body/BodyPartType.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class FixedJoint2D;
class HingeJoint2D;
class RigidBody2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace body {

// The assembly's record of one body piece: its kind and index (from its tag), its body, its
// joint to the parent piece and its sprite.
class RagdollPartInfo : public eng::Component {
public:
    BodyPartType partType = BodyPartType::Undefined;
    int partIndex = 0;
    eng::Ref<eng::RigidBody2D> rb;
    eng::Ref<eng::HingeJoint2D> joint;
    eng::Ref<eng::FixedJoint2D> fixedJoint;
    eng::Ref<eng::render::SpriteRenderer> sp;

    // The hinge's anchor in world space, or the piece's own position without a hinge.
    eng::Vec2 JointWorldPosition() const;
    // The record of the body the hinge connects to (a fixed joint is not followed); null without
    // a hinge or a connected body.
    RagdollPartInfo* GetConnectedParentPart() const;
};

}  // namespace body
