#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "weapons/WEAPON_CLASS.h"
#include "weapons/thrown/ThrowSequence.h"

namespace eng {
class AudioClip;
class Collider2D;
namespace render {
class Renderer;
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace weapons {

// What the thrown weapons share: held with their collider off, thrown by the owner's punch
// through the timed throw (ThrowSequence), and a sound for when they go off. A kind sets its
// hinge offsets and its throw in its constructor, and adds to the steps it changes:
// prepareLaunch (armed: `GigaDrill` set, collider on), launchFromHand (freed from the hand) and
// becomeNeutral (on the neutral layer). Its punch gate is throwGate (by default: not armed yet).
class ThrownWeapon : public WEAPON_CLASS {
public:
    // The weapon's own collider, off while it is held.
    eng::Ref<eng::Collider2D> cl;
    // The weapon's picture, drawn over the holding hand, and what is drawn over the picture.
    eng::Ref<eng::render::SpriteRenderer> sp;
    std::vector<eng::Ref<eng::render::Renderer>> overlays;
    // Armed: prepareLaunch has run.
    bool GigaDrill = false;
    std::shared_ptr<const eng::AudioClip> explodeSFX;
    // Loaded at start when no clip is set.
    std::string explodeSFXAddress;

    ThrowSequence throwing;
    float handSideOffset = -0.5f;
    float weaponSideOffset = 0.49f;

    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void Start() override;

    // The owner's punch: through the gate, then prepareLaunch (at once or after the delay).
    void onPunchThrow();
    virtual bool throwGate() const { return !GigaDrill; }
    virtual void prepareLaunch();
    virtual void launchFromHand();
    virtual void becomeNeutral();

    // Plays a clip once on the match's shared effects source (nothing without one).
    static void playOnce(const std::shared_ptr<const eng::AudioClip>& clip, float volume);
    // Loads `address` into `clip` at start (a warning when it is missing).
    void loadClip(const std::string& address, std::shared_ptr<const eng::AudioClip>& clip);
    // Where a weapon that sticks to what it hits faces: the first contact's normal (up without
    // one), and the turn that stands its up axis along that normal (degrees).
    static eng::Vec2 stickNormal(const eng::Collision2D& collision);
    static float standingAngle(eng::Vec2 normal);

protected:
    // The hand-side steps of a drop: the grab hinge off and the grab released, while the hand
    // still holds this weapon.
    void releaseHand();
    void setColliderOn(bool on);
};

}  // namespace weapons
