#include "body/RagdollPartInfo.h"

#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/RigidBody2D.h"

namespace body {

eng::Vec2 RagdollPartInfo::JointWorldPosition() const {
    eng::HingeJoint2D* hinge = joint.get();
    if (!hinge) return transform().position();
    // The anchor is in the piece's local space, and the piece's body moves its object.
    return transform().TransformPoint(hinge->anchor());
}

RagdollPartInfo* RagdollPartInfo::GetConnectedParentPart() const {
    eng::HingeJoint2D* hinge = joint.get();
    if (!hinge) return nullptr;
    eng::RigidBody2D* parent = hinge->connectedBody();
    return parent ? parent->gameObject().GetComponent<RagdollPartInfo>() : nullptr;
}

}  // namespace body
