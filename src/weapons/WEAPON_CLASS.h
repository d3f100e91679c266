#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "core/WeaponId.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace eng {
class HingeJoint2D;
class RigidBody2D;
namespace render {
class SpriteRenderer;
}
}  // namespace eng
namespace core {
class ROBOTCONT_CLASS;
}
namespace body {
class grabAbility;
}

namespace weapons {

// A held weapon. A pick-up item builds the weapon's template ahead (held back, out of the world)
// and prepares it; at the take it brings it to one of a fighter's hands, switches it on and calls
// activateWeap once, before the weapon's own Start; the weapon then hangs on that hand's grab
// hinge until removeWeap drops it (spent, timed out, hand lost, launch over).
//
// Writing a weapon: derive from this, set `rb` (the template does) and WeapType; build in
// prepareWeap what needs no owner (it runs in the frame pass, where making objects is fine), and in
// activateWeap call attachToHand with the weapon's two hinge offsets (and its punch handler, if
// it acts on the punch), then do the weapon's own set-up. removeWeap calls dropFromHand (or
// writes its own order of the same steps behind beginDrop). The handler added through
// attachToHand leaves the owner's onPunch by itself when the weapon becomes disabled.
class WEAPON_CLASS : public eng::Component {
public:
    // `hand` is the holding hand's body, `owner` the fighter, `firstHand` true for hand 1
    // (getMain1, grab 0), false for hand 2 (getMain2, grab 1).
    virtual void activateWeap(eng::RigidBody2D* hand, core::ROBOTCONT_CLASS* owner, bool firstHand) = 0;
    // Drops the weapon. A second call does nothing.
    virtual void removeWeap() = 0;
    // Makes, ahead of the take, what the attach needs that does not hang on the owner (a gun's
    // bullets, the pictures a weapon draws over the hand, the punch listener's room), so that the
    // take in the physics step only moves, switches on and links. Runs once, on a weapon built
    // and awake (active or held back); the attach runs it itself when nobody did.
    void prepare();
    bool prepared() const { return prepared_; }

    // ---- Held state --------------------------------------------------------------------------
    eng::Ref<core::ROBOTCONT_CLASS> rc;
    eng::Ref<eng::RigidBody2D> hand;
    bool firstHand = true;
    eng::Ref<body::grabAbility> grabAb;
    // The weapon's own body (set by the template).
    eng::Ref<eng::RigidBody2D> rb;
    core::WeaponId WeapType = core::WeaponId::glasses;

    // The weapon has been dropped (removeWeap ran).
    bool dropped() const { return dropped_; }
    // The hand's grab still holds this weapon's body (so the hand-side steps of a drop apply).
    bool heldByHand() const;
    // The hand's grab hinge (null when the weapon has no grab service).
    eng::HingeJoint2D* grabHinge() const;
    // The layer of this side's weapons for an owner on `ownerLayer`; other layers are kept.
    static int weaponLayerFor(int ownerLayer, int currentLayer);
    // The collision mask of the other teams' fighter and weapon layers (all four teams for a
    // layer that is no team's).
    static uint32_t otherTeamsMask(int ownLayer);

    void OnDisable() override;

protected:
    // The weapon's own part of prepare (nothing by default).
    virtual void prepareWeap() {}
    // The common attach step: stores the held state, adds `onPunch` (if given) to the owner's
    // punch event, moves the weapon object to its side's weapon layer, fills the grab of the same
    // hand (grabbed object, body, layer, grab type 10), shapes the hinge (anchor at the owner's
    // hand offset + `handSideOffset`, connected anchor (0, `weaponSideOffset`) on the weapon,
    // no automatic anchor, unbreakable) and enables it. Returns false (with a warning) when the
    // hand has no grab service or hinge, leaving the weapon loose.
    bool attachToHand(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand, float handSideOffset,
                      float weaponSideOffset, std::function<void()> onPunch = {});
    // Writes the hinge's angle limits and switches them on or off.
    void setHingeLimits(float min, float max, bool use);
    // Marks the drop; false when the weapon was dropped already (the caller then does nothing).
    bool beginDrop();
    // The common drop step behind the guard: hinge off and the grab released (only while the
    // hand still holds this weapon, so a late drop never lets go of what the hand holds now),
    // layer 7, component off, object inactive.
    void dropFromHand();
    // Takes the punch handler off the owner's event (done on disable).
    void removePunchHandler();
    // Draws the weapon's picture just over the holding hand's own picture (the fighters' sprites
    // take their slot's sorting band at spawn, so a fixed order would hide the weapon).
    void drawOverHand(eng::render::SpriteRenderer* picture) const;

private:
    eng::EventToken punchToken_{};
    // Made by prepare and handed to the owner's punch event at the attach, so that subscribing
    // makes nothing.
    std::shared_ptr<std::function<void()>> punchListener_;
    bool dropped_ = false;
    bool prepared_ = false;
};

}  // namespace weapons
