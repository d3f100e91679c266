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

// The chainsaw: a toothed segmented blade (a weaponPart) hung free on the hand's hinge and driven
// by the owner's stick. It throws back hands, weapons and beam-struck things it touches (never a
// fighter's body piece directly, nor the ground or buildings) and sparks at every contact. It is
// held until its hand is lost; a dropped chainsaw stays where it falls.
class chainsaw : public meleeWeapon {
public:
    static constexpr float HandSideOffset = -0.6f;
    static constexpr float WeaponSideOffset = 4.9f;
    // The stick's pull on the blade.
    static constexpr float StickForce = 100.f;
    static constexpr float SparkDivisor = 100.f;
    static constexpr float BreakInterval = 0.5f;
    static constexpr int HandLossChildren = 1;

    std::vector<eng::Ref<eng::Collider2D>> cl;
    eng::Ref<weaponPart> weapPart;
    std::vector<eng::Ref<weapComp>> apt;
    int i = 0;

    chainsaw() : meleeWeapon(HandLossChildren) {}

    void activateWeap(eng::RigidBody2D* hand, core::ROBOTCONT_CLASS* owner, bool firstHand) override;
    void removeWeap() override;
    // Breaks off apt[i] and goes on every BreakInterval seconds to the last. Nothing starts it.
    void breakNextSegment();

    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
};

}  // namespace weapons
