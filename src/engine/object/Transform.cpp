/*
 * Keeps a tree of 2D poses, storing local values and deriving world values on demand. Setters
 * write the local fields, converting world input through the parent, and then call markChanged,
 * which dirties the cached matrices of the whole subtree and bumps the version stamps. worldMatrix
 * rebuilds a dirty matrix when it is next read. Rotation takes a separate path: it is summed up
 * the parent chain and never read back from the matrix.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"

namespace eng {

namespace {
// Maps an angle into [0, 360): -90 gives 270 and 725 gives 5.
float wrap360(float a) {
    float r = std::fmod(a, 360.f);
    if (r < 0.f) r += 360.f;
    // A tiny negative remainder such as -1e-9 rounds to exactly 360 when 360 is added in float,
    // which would break the half-open range.
    if (r >= 360.f) r = 0.f;
    return r;
}
}  // namespace

Transform::~Transform() = default;

// Children always get a pose bump, even when this node does not, because their world pose follows
// from this one. The recursion must reach the whole subtree: worldMatrix trusts a clean flag
// without checking its ancestors.
void Transform::markChanged(bool bumpSelfPose, bool scaleChanged) {
    worldDirty_ = true;
    if (bumpSelfPose) ++poseVersion_;
    if (scaleChanged) ++scaleVersion_;
    onTransformChanged();
    for (Transform* c : children_) c->markChanged(true, scaleChanged);
}

void Transform::setLocalPosition(Vec2 p) {
    localPosition_ = p;
    markChanged(true, false);
}

float Transform::localRotation() const { return wrap360(localRotationRaw_); }

void Transform::setLocalRotation(float degrees) {
    localRotationRaw_ = degrees;
    markChanged(true, false);
}

void Transform::setLocalScale(Vec2 s) {
    localScale_ = s;
    markChanged(true, true);
}

void Transform::setLocalYaw(float degrees) {
    localYaw_ = degrees;
    // Yaw is not part of the matrix, so this node's pose stamp stays as it is.
    markChanged(false, false);
}

float Transform::yaw() const { return localYaw_ + (parent_ ? parent_->yaw() : 0.f); }

// Recurses upward only as far as the first clean ancestor, then caches the result at each level on
// the way back.
const Affine2& Transform::worldMatrix() const {
    if (worldDirty_) {
        Affine2 local = Affine2::TRS(localPosition_, localRotationRaw_, localScale_);
        world_ = parent_ ? parent_->worldMatrix() * local : local;
        worldDirty_ = false;
    }
    return world_;
}

Vec2 Transform::position() const {
    const Affine2& m = worldMatrix();
    return {m.tx, m.ty};
}

void Transform::setPosition(Vec2 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    markChanged(true, false);
}

float Transform::parentWorldRotation() const {
    float r = 0.f;
    for (Transform* t = parent_; t; t = t->parent_) r += t->localRotationRaw_;
    return r;
}

float Transform::rotation() const { return wrap360(parentWorldRotation() + localRotationRaw_); }

void Transform::setRotation(float degrees) {
    // The raw angle is stored unwrapped: under parents that sum to 30, a world angle of 90 is kept
    // as 60, and a target of 10 as -20.
    localRotationRaw_ = degrees - parentWorldRotation();
    markChanged(true, false);
}

void Transform::setPositionAndRotation(Vec2 p, float degrees) {
    localRotationRaw_ = degrees - parentWorldRotation();
    worldDirty_ = true;
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    markChanged(true, false);
}

void Transform::setWorldPoseFromSimulation(Vec2 p, float degrees) {
    localRotationRaw_ = degrees - parentWorldRotation();
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    // Leaving this node's poseVersion alone keeps the simulation's own result from looking like a
    // write by game code.
    markChanged(false, false);
}

// Multiplies the scales per axis and ignores rotation, so it can differ from the matrix when a
// rotated node sits under a non-uniform scale.
Vec2 Transform::lossyScale() const {
    Vec2 s = localScale_;
    for (Transform* t = parent_; t; t = t->parent_) s = Vec2::Scale(s, t->localScale_);
    return s;
}

Vec2 Transform::right() const { return Vec2::Rotate({1.f, 0.f}, parentWorldRotation() + localRotationRaw_); }
Vec2 Transform::up() const { return Vec2::Rotate({0.f, 1.f}, parentWorldRotation() + localRotationRaw_); }
void Transform::setRight(Vec2 dir) { setRotation(std::atan2(dir.y, dir.x) * Mathf::Rad2Deg); }
// Up lies 90 degrees ahead of right, hence the subtraction: direction (0, 1) has angle 90 and
// gives rotation 0.
void Transform::setUp(Vec2 dir) { setRotation(std::atan2(dir.y, dir.x) * Mathf::Rad2Deg - 90.f); }

Vec2 Transform::TransformDirection(Vec2 local) const {
    return Vec2::Rotate(local, parentWorldRotation() + localRotationRaw_);
}
Vec2 Transform::InverseTransformDirection(Vec2 world) const {
    return Vec2::Rotate(world, -(parentWorldRotation() + localRotationRaw_));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A null parent makes this node a root. An unchanged parent, or one inside this node's own
// subtree, leaves everything as it was.
void Transform::SetParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // The world pose has to be read before the links change, since all three values depend on the
    // old parent chain.
    Vec2 wp = position();
    float wr = parentWorldRotation() + localRotationRaw_;
    Vec2 ws = lossyScale();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1.f, 1.f};
        // World scale 6 under a parent scale of 2 becomes local 3. An axis on which the parent's
        // scale is 0 cannot be divided out, so it takes the world scale as its local one.
        localScale_ = {ps.x != 0.f ? ws.x / ps.x : ws.x, ps.y != 0.f ? ws.y / ps.y : ws.y};
        localRotationRaw_ = wr - parentWorldRotation();
        worldDirty_ = true;
        localPosition_ = parent_ ? parent_->InverseTransformPoint(wp) : wp;
    }
    markChanged(true, true);
    // The owner hears of the change last, when links, local values and stamps already agree.
    owner_->onParentChanged();
}

Transform* Transform::GetChild(int i) const {
    return i >= 0 && i < childCount() ? children_[static_cast<size_t>(i)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& v = parent_->children_;
    // The node is removed first, so the index counts positions among the other siblings: moving A
    // to 1 in [A, B, C] gives [B, A, C]. The clamp lets SetAsLastSibling pass a huge index.
    std::erase(v, this);
    index = std::clamp(index, 0, static_cast<int>(v.size()));
    v.insert(v.begin() + index, this);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

// Follows one path part per level and takes the first child with that name. It does not backtrack:
// if two children are called "arm", "arm/hand" is looked up only under the first.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

// Checks a child before its descendants, and those before the next sibling; this node itself is
// not tested.
Transform* Transform::FindDeep(const std::string& name) const {
    for (Transform* c : children_) {
        if (c->gameObject().name() == name) return c;
        if (Transform* t = c->FindDeep(name)) return t;
    }
    return nullptr;
}

}  // namespace eng
