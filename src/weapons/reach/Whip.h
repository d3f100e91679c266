#pragma once
#include <vector>

#include "engine/object/Ref.h"
#include "weapons/WEAPON_CLASS.h"

namespace eng {
class HingeJoint2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace weapons {

class whipTip;

// The whip: a handle and a chain of hinged links that the stick stands out straight in its own
// direction, the hand pulled along the stick and the chest against it. Its tip (whipTip) knocks
// back or latches what it meets; a latch turns the chain into a stiff red rod. A hinge the hand's
// grab service switched off is hung again at the next step. It drops after 6 s (or when its latch
// tears) and its object is destroyed 15 s after it was taken.
//
// The held body is the handle: the template sets both `rbMain` and the weapon's own body to it.
class Whip : public WEAPON_CLASS {
public:
    static constexpr float HandSideOffset = -0.82f;
    static constexpr float WeaponSideOffset = 3.47f;
    static constexpr float DropDelay = 6.f;
    static constexpr float DestroyDelay = 15.f;
    // The pull of the hand along the stick, and the chest's against it.
    static constexpr float HandForce = 1000.f;
    // The drop handles this many links.
    static constexpr int DroppedLinks = 4;
    // A latched chain: its links' damping and tint.
    static constexpr float StiffDamping = 1.f;
    // A chain taken in static ground is swung out of it by turns of this size.
    static constexpr float GroundTurnStep = 15.f;

    eng::Ref<eng::RigidBody2D> rbMain;
    eng::Ref<eng::render::SpriteRenderer> spMain;
    // The links from the handle on, their pictures and their hinges (hinge i joins link i to the
    // one before it, the first to the handle).
    std::vector<eng::Ref<eng::RigidBody2D>> rb;
    std::vector<eng::Ref<eng::render::SpriteRenderer>> sp;
    std::vector<eng::Ref<eng::HingeJoint2D>> hj;
    eng::Ref<whipTip> whiptip;

    void activateWeap(eng::RigidBody2D* hand, core::ROBOTCONT_CLASS* owner, bool firstHand) override;
    void removeWeap() override;
    // true drops the whip; false makes the links a stiff red chain on the dropped weapons' layer.
    void tangible(bool flag);
    // Timed: the whip's object is destroyed.
    void destroyWeapon();

    void FixedUpdate() override;

private:
    // The whole chain is moved (not turned) so that its grip sits on the hand's pin, which the
    // hinge would otherwise snap it to, flinging the links round each other.
    void placeOnHand();
    // A chain that would start in static ground is swung round its grip to the nearest clear way.
    void layOutClear();
    bool clearAlong(eng::Vec2 grip, float degrees) const;
    eng::Vec2 grip() const;
    void rehang();
    // From the grip to the tip's end, measured when taken.
    float reach_ = 0.f;
};

}  // namespace weapons
