#pragma once
#include <span>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "weapons/WEAPON_CLASS.h"

namespace eng {
class Collider2D;
struct Collision2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng

namespace weapons {

class weaponPart;

// What the held melee weapons share: they hang on the hand's grab hinge, listen to no punch and
// are steered by the owner's stick. Each drops once its hand is lost, which it reads from the
// hand's number of child objects (its blocks and what hangs on it): a weapon whose hand keeps
// `handLossChildren` children or fewer has lost it.
class meleeWeapon : public WEAPON_CLASS {
public:
    // The stick's angle to the weapon's down axis, 0 to 180 degrees (0 when either vector is
    // about zero).
    static float stickAngle(eng::Vec2 up, eng::Vec2 stick);
    // Signed by the turn from the weapon's up axis to the stick: the drill's sign (+ for a
    // counter-clockwise turn or none) and the hammer's (the opposite, + when there is none).
    static float drillStickAngle(eng::Vec2 up, eng::Vec2 stick);
    static float hammerStickAngle(eng::Vec2 up, eng::Vec2 stick);

    // The holding hand has been lost: no hand, or at most handLossChildren children left.
    bool handGone() const;

protected:
    explicit meleeWeapon(int handLossChildren) : handLossChildren_(handLossChildren) {}

    // The owner's stick, or none while the owner is gone.
    eng::Vec2 ownerStick() const;
    // Hit particles at the contact's first point with the strength of its relative speed
    // squared over `divisor`.
    static void sparkAt(const eng::Collision2D& collision, float divisor);
    // The drop that every melee weapon shares: the grab released (while it still holds this
    // weapon), the body's object to the loose layer, the component off. Returns false when the
    // weapon was dropped already.
    bool releaseFromHand();
    // The colliders' objects join the weapon on its layer, and every picture of the weapon is
    // drawn over the holding hand.
    void takeWeaponLayer(std::span<const eng::Ref<eng::Collider2D>> colliders = {});
    // Gathers the weapon's pictures for takeWeaponLayer.
    void prepareWeap() override;
    // Reads the hinge's current limit switch, writes (min, max) and leaves the switch as it was.
    void writeHingeLimits(float min, float max);
    // The drop of a bladed weapon whose hand is lost: removeWeap, then the first segment of its
    // body breaks off with no impulse, as a piece of the blade falling away.
    void dropWithPiece(weaponPart* body);

private:
    int handLossChildren_;
    // Every picture of the weapon (its inactive parts too), gathered ahead.
    std::vector<eng::Ref<eng::render::SpriteRenderer>> pictures_;
};

}  // namespace weapons
