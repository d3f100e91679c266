#pragma once
#include "engine/object/Ref.h"
#include "weapons/WEAPON_CLASS.h"

namespace eng::render {
class SpriteRenderer;
}
namespace body {
class hitEffector;
}

namespace weapons {

// The plain held weapon: a club (or any melee object) hung on the hand's hinge within its angle
// limits. It sparks on every contact and pushes what it hits with its knock-back effector, never
// the ground or buildings. It drops itself once the hand is gone (the hand's object keeps at
// most one child: its blocks have broken away). It adds no punch handler.
class weaponBaseCont : public WEAPON_CLASS {
public:
    // Hit particles: strength is the relative speed squared over this.
    static constexpr float SparkDivisor = 200.f;
    // A hand object with at most this many children has lost its hand.
    static constexpr int HandLostChildren = 1;

    eng::Ref<eng::render::SpriteRenderer> sp;
    // The knock-back effector, a separate object that stays inactive until a hit.
    eng::Ref<body::hitEffector> hitEffect;
    // Hinge offsets: along the hand (added to the owner's hand offset) and on the weapon.
    float anchor = -0.45f;
    float connectedAnchor = 0.4f;
    bool useLimits = true;
    float limMin = 0.f;
    float limMax = 0.f;
    float knockbackForce = 5000.f;
    float knockbackSize = 20.f;

    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void removeWeap() override;
    // Fires the knock-back effector at a world point.
    void activatePushAtPos(float x, float y);

    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnDestroy() override;

    // The hand has been lost (its body is gone, or its object keeps at most one child).
    bool handLost() const;
};

}  // namespace weapons
