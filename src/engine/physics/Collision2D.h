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
// only: keep a Ref if the other object is needed later.
struct Collision2D {
    Collider2D* collider = nullptr;        // the other collider
    RigidBody2D* rigidbody = nullptr;      // the other collider's body; null for static scenery
    GameObject* gameObject = nullptr;      // the other collider's object
    Collider2D* ownCollider = nullptr;     // the receiver's collider
    RigidBody2D* ownRigidbody = nullptr;   // the receiver's body, if any
    std::vector<ContactPoint2D> contacts;  // empty on exit
    // Velocity of the other body relative to the receiver's, taken before the step's solver.
    Vec2 relativeVelocity{};

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

}  // namespace eng
