#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "weapons/melee/meleeWeapon.h"

namespace eng {
class Collider2D;
}

namespace weapons {

class weapComp;
class weaponPart;

// The sword: a segmented blade (a weaponPart) hung on the hand's hinge within (-45, 45) degrees
// of it, swung by the owner's body. What it hits, but the ground and buildings, is thrown back by
// the weapon body's knock-back while that is ready. It is held until its hand is lost, and a
// piece of the blade falls off as it is dropped.
class sword : public meleeWeapon {
public:
    // Hinge offsets along the hand and on the sword, and the swing window written to the hinge
    // (minimum above maximum as the template has it; the hinge keeps them sorted).
    static constexpr float HandSideOffset = -0.45f;
    static constexpr float WeaponSideOffset = 4.f;
    static constexpr float LimitMin = 45.f;
    static constexpr float LimitMax = -45.f;
    // Hit particles: relative speed squared over this.
    static constexpr float SparkDivisor = 200.f;
    // The segments' break-up pace.
    static constexpr float BreakInterval = 0.5f;
    static constexpr int HandLossChildren = 1;

    // The colliders that take the weapon layer with the sword.
    std::vector<eng::Ref<eng::Collider2D>> cl;
    eng::Ref<weaponPart> weapPart;
    // The segments in break-up order and the next one to break.
    std::vector<eng::Ref<weapComp>> apt;
    int i = 0;

    sword() : meleeWeapon(HandLossChildren) {}

    void activateWeap(eng::RigidBody2D* hand, core::ROBOTCONT_CLASS* owner, bool firstHand) override;
    void removeWeap() override;
    // Breaks off apt[i] and goes on every BreakInterval seconds to the last. Nothing starts it.
    void breakNextSegment();

    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace weapons
