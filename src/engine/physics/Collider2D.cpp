/*
 * Links a collider component to the physics world. Enabling it finds the world and registers the
 * collider; setters store a value and then tell the world either that the shape changed or that
 * only the material did. Queries are forwarded to the world and return a neutral result while
 * there is none. Bounds are computed here from the outline and the transform, without the world's
 * fixtures.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/World.h"

namespace eng {

using physics::detail::kNoIndex;

Collider2D::Collider2D() = default;

// world_ stays set after a disable, so the native index shows whether the collider still has to be
// removed. Its id is dropped separately, if one was ever given out.
Collider2D::~Collider2D() {
    if (!world_) return;
    if (native_ && native_->index != kNoIndex) world_->removeCollider(*this);
    if (id_ != 0) world_->forgetCollider(id_);
}

// The number is assigned on first request and then kept. Without a world the result is 0, and a
// later call tries again.
uint32_t Collider2D::colliderId() const {
    if (id_ == 0) {
        physics::World* w = world_ ? world_ : physics::World::find(engine());
        if (w) id_ = w->nextColliderId();
    }
    return id_;
}

void Collider2D::OnEnable() {
    if (!world_) world_ = physics::World::find(engine());
    if (world_) world_->addCollider(*this);
}

void Collider2D::OnDisable() {
    if (world_) world_->removeCollider(*this);
}

void Collider2D::shapeChanged() {
    // Before the collider has joined a world there is nothing to rebuild, so the stored values are
    // enough.
    if (world_ && native_) world_->colliderChanged(*this);
}

void Collider2D::setIsTrigger(bool on) {
    if (on == isTrigger_) return;
    isTrigger_ = on;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 o) {
    if (o == offset_) return;
    offset_ = o;
    shapeChanged();
}

void Collider2D::setDensity(float d) {
    if (d == density_) return;
    density_ = d;
    shapeChanged();
}

// The collider's own material wins, then the material of its body, then the local value. A value
// set with setFriction therefore has no effect on the result while either material is present.
float Collider2D::friction() const {
    if (material_) return material_->friction();
    if (RigidBody2D* rb = attachedRigidbody(); rb && rb->sharedMaterial()) return rb->sharedMaterial()->friction();
    return friction_;
}

void Collider2D::setFriction(float f) {
    friction_ = f;
    if (world_ && native_) world_->colliderMaterialChanged(*this);
}

float Collider2D::bounciness() const {
    if (material_) return material_->bounciness();
    if (RigidBody2D* rb = attachedRigidbody(); rb && rb->sharedMaterial()) return rb->sharedMaterial()->bounciness();
    return bounciness_;
}

void Collider2D::setBounciness(float b) {
    bounciness_ = b;
    if (world_ && native_) world_->colliderMaterialChanged(*this);
}

void Collider2D::setSharedMaterial(std::shared_ptr<PhysicsMaterial2D> m) {
    material_ = std::move(m);
    if (world_ && native_) world_->colliderMaterialChanged(*this);
}

RigidBody2D* Collider2D::attachedRigidbody() const {
    // Once the world has placed the collider, its record answers directly, and a null body there
    // means static scenery. Otherwise the hierarchy is searched from this object upward for the
    // first active and enabled body.
    if (native_ && native_->index != kNoIndex && !native_->pending && (native_->body || native_->carrier)) return native_->body;
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& comp : t->gameObject().components())
            if (auto* rb = dynamic_cast<RigidBody2D*>(comp.get()); rb && rb->isActiveAndEnabled()) return rb;
    return nullptr;
}

std::vector<ColliderShape> Collider2D::shapes() const {
    ShapeList list;
    buildShapes(list);
    return std::vector<ColliderShape>(list.begin(), list.end());
}

// The scratch list is reused to save allocations, so a sink must not start another outline visit
// on the same collider while this one is iterating.
void Collider2D::visitOutline(const OutlineSink& sink) const {
    boundsShapes_.clear();
    buildShapes(boundsShapes_);
    for (const ColliderShape& s : boundsShapes_) {
        if (s.kind == ColliderShape::Kind::Circle) {
            sink.round(sink.context, s.center, s.radius);
            continue;
        }
        for (Vec2 p : s.points) sink.corner(sink.context, p);
    }
}

// Corners go through the full world matrix, while a circle stays round and takes the larger axis
// scale: radius 0.5 under scale (2, 3) reaches 1.5 each way.
Bounds2D Collider2D::bounds() const {
    struct Box {
        const Affine2& m;
        float scale;
        Bounds2D b;
        bool any = false;
        void add(Vec2 lo, Vec2 hi) {
            Bounds2D o{lo, hi};
            // The first piece replaces the starting box instead of growing it, so the object's
            // position counts only when the outline is empty.
            if (!any) b = o;
            else b.Encapsulate(o);
            any = true;
        }
    };
    const Affine2& m = transform().worldMatrix();
    const float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    Box box{m, std::max(sx, sy), Bounds2D{transform().position(), transform().position()}};
    // The callbacks are plain function pointers and cannot capture, so the box travels through the
    // context pointer.
    OutlineSink sink{&box,
                     [](void* c, Vec2 p) {
                         auto& bx = *static_cast<Box*>(c);
                         const Vec2 w = bx.m.apply(p);
                         bx.add(w, w);
                     },
                     [](void* c, Vec2 centre, float radius) {
                         auto& bx = *static_cast<Box*>(c);
                         const Vec2 w = bx.m.apply(centre);
                         const float r = radius * bx.scale;
                         bx.add(w - Vec2{r, r}, w + Vec2{r, r});
                     }};
    visitOutline(sink);
    return box.b;
}

bool Collider2D::hasSimulation() const {
    // Pending changes are settled first, so the answer reflects the latest edits and not the
    // previous fixtures.
    if (world_ && world_->hasPending()) world_->settle();
    return native_ && native_->index != kNoIndex && !native_->fixtures.empty();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const { return world_ && world_->colliderContains(*this, worldPoint); }

// Without a world the query point itself comes back, which is also the answer for a point inside
// the collider.
Vec2 Collider2D::ClosestPoint(Vec2 worldPoint) const { return world_ ? world_->closestPoint(worldPoint, *this) : worldPoint; }

std::vector<Collider2D*> Collider2D::Overlap(const ContactFilter2D& filter) const {
    return world_ ? world_->overlapCollider(*this, filter) : std::vector<Collider2D*>{};
}

ColliderDistance2D Collider2D::Distance(const Collider2D* other) const {
    return world_ && other ? world_->distance(*this, *other) : ColliderDistance2D{};
}

// Reads the world's contact records, whereas Overlap and Distance run a query.
bool Collider2D::IsTouching(const Collider2D* other) const { return world_ && world_->contacts().touching(this, other); }

bool Collider2D::IsTouchingLayers(uint32_t mask) const { return world_ && world_->contacts().touchingLayers(this, mask); }

}  // namespace eng
