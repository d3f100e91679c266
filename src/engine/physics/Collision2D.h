#pragma once
#include <vector>

#include "engine/math/Vec2.h"

namespace eng {

class Collider2D;
class RigidBody2D;
class GameObject;

// One point of a contact, as the receiver sees it.
struct ContactPoint2D {
    Vec2 point{};
    Vec2 normal{};  // unit, pointing from the other collider toward the receiver
    float normalImpulse = 0.f;
    float tangentImpulse = 0.f;
    float separation = 0.f;  // negative while overlapping
};

// What OnCollisionEnter2D/Stay2D/Exit2D receive. The pointers are valid during the callback
// only: keep a Ref if the other object is needed later. The contact points are gathered when
// first asked for (a copy takes them along); on exit there are none.
struct Collision2D {
    using Filler = void (*)(const Collision2D&, std::vector<ContactPoint2D>& out);

    Collision2D() = default;
    Collision2D(const Collision2D& o) { *this = o; }
    Collision2D& operator=(const Collision2D& o) {
        if (this == &o) return *this;
        collider = o.collider;
        rigidbody = o.rigidbody;
        gameObject = o.gameObject;
        ownCollider = o.ownCollider;
        ownRigidbody = o.ownRigidbody;
        relativeVelocity = o.relativeVelocity;
        points_ = o.contacts();
        filled_ = true;
        filler_ = nullptr;
        source_ = nullptr;
        return *this;
    }

    Collider2D* collider = nullptr;       // the other collider
    RigidBody2D* rigidbody = nullptr;     // the other collider's body; null for static scenery
    GameObject* gameObject = nullptr;     // the other collider's object
    Collider2D* ownCollider = nullptr;    // the receiver's collider
    RigidBody2D* ownRigidbody = nullptr;  // the receiver's body, if any
    // Velocity of the other body relative to the receiver's, taken before the step's solver.
    Vec2 relativeVelocity{};

    const std::vector<ContactPoint2D>& contacts() const {
        if (!filled_) {
            filled_ = true;
            if (filler_) filler_(*this, points_);
        }
        return points_;
    }
    int contactCount() const { return static_cast<int>(contacts().size()); }
    const ContactPoint2D& GetContact(int i) const { return contacts().at(static_cast<size_t>(i)); }

    // For the physics wrapper: where the points come from.
    void setSource(const void* source, Filler filler) {
        points_.clear();
        filled_ = false;
        source_ = source;
        filler_ = filler;
    }
    const void* source() const { return source_; }
    // For the physics wrapper: room for the points of a touching pair at once.
    void reservePoints(size_t n) { points_.reserve(n); }

private:
    mutable std::vector<ContactPoint2D> points_;
    mutable bool filled_ = true;
    const void* source_ = nullptr;
    Filler filler_ = nullptr;
};

}  // namespace eng
