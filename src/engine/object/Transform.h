#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/math/Affine2.h"
#include "engine/math/Vec2.h"

namespace eng {

class GameObject;

// Position, rotation (degrees, counter-clockwise) and scale of an object relative to its
// parent. World rotation is the sum of the rotations up the chain (scale does not skew it);
// world positions go through the full parent matrices, non-uniform scale included.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    virtual ~Transform();
    ENG_POOLED_ALLOCATION
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    Vec2 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec2 p);
    // Rotation relative to the parent, reported in [0, 360).
    float localRotation() const;
    void setLocalRotation(float degrees);
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s);
    // Turn about the vertical axis (degrees); drawn as an x-scale of cos(yaw).
    float localYaw() const { return localYaw_; }
    void setLocalYaw(float degrees);
    float yaw() const;

    Vec2 position() const;
    void setPosition(Vec2 p);
    // World rotation in [0, 360).
    float rotation() const;
    void setRotation(float degrees);
    void setPositionAndRotation(Vec2 p, float degrees);
    Vec2 lossyScale() const;

    Vec2 right() const;
    Vec2 up() const;
    void setRight(Vec2 dir);
    void setUp(Vec2 dir);

    Vec2 TransformPoint(Vec2 local) const { return worldMatrix().apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }
    // Directions turn with the rotation only; vectors also take the scale.
    Vec2 TransformDirection(Vec2 local) const;
    Vec2 InverseTransformDirection(Vec2 world) const;
    Vec2 TransformVector(Vec2 local) const { return worldMatrix().applyVector(local); }
    Vec2 InverseTransformVector(Vec2 world) const { return worldMatrix().inverse().applyVector(world); }
    void Translate(Vec2 delta) { setPosition(position() + delta); }
    void Rotate(float degrees) { setLocalRotation(localRotationRaw_ + degrees); }

    const Affine2& worldMatrix() const;

    Transform* parent() const { return parent_; }
    Transform* root();
    // Re-parents; keepWorld keeps the world pose (the default), otherwise the local values stay.
    void SetParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const;
    using ChildList = std::vector<Transform*, BlockAllocator<Transform*>>;
    const ChildList& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    bool IsChildOf(const Transform* other) const;
    // A direct child by name, or a descendant by a path such as "arm/hand".
    Transform* Find(const std::string& path) const;
    // Depth-first search of the whole subtree by name.
    Transform* FindDeep(const std::string& name) const;

    // Change stamps for the physics wrapper: a write by game code bumps poseVersion for this
    // node and everything below; a scale change bumps scaleVersion the same way.
    uint64_t poseVersion() const { return poseVersion_; }
    uint64_t scaleVersion() const { return scaleVersion_; }
    // Sets the world pose from the simulation: children are told they moved, this node is not.
    void setWorldPoseFromSimulation(Vec2 p, float degrees);

protected:
    virtual void onTransformChanged() {}

private:
    void markChanged(bool bumpSelfPose, bool scaleChanged);
    float parentWorldRotation() const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    ChildList children_;
    Vec2 localPosition_{};
    float localRotationRaw_ = 0.f;
    Vec2 localScale_{1.f, 1.f};
    float localYaw_ = 0.f;
    mutable Affine2 world_{};
    mutable bool worldDirty_ = true;
    uint64_t poseVersion_ = 1;
    uint64_t scaleVersion_ = 1;

    friend class GameObject;
    friend class Engine;
};

}  // namespace eng
