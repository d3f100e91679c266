#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class AudioClip;
class GameObject;
class RigidBody2D;
namespace render {
class ParticleSystem;
}
}  // namespace eng

namespace body {
class AutoAssembleRagdoll2D;
class partRobot;
}  // namespace body

namespace core {
class ROBOTCONT_CLASS;
}

namespace robot {

// What every punch-fired ability on a body part shares: it finds its part and the owner's
// controller up the hierarchy, shows a charge indicator while it is ready, listens to the
// owner's punches for good, fires a moment after an accepted punch and re-arms on its own
// timers, and stops offering itself once its part has lost every block. Set-up that depends on
// the owner's team layer runs at start, after the spawn has put the fighter on its layer.
class partAbility : public eng::Component {
public:
    // Seconds from an accepted punch to the firing step; between part checks; from start to
    // the indicator's drawing order; from a release to the effect object's return.
    static constexpr float FireDelay = 0.15f;
    static constexpr float CheckPartPeriod = 1.f;
    static constexpr float SortIndicatorDelay = 0.5f;
    static constexpr float ReattachDelay = 0.5f;

    eng::Ref<body::partRobot> pr;
    eng::Ref<core::ROBOTCONT_CLASS> rc;
    eng::Ref<body::AutoAssembleRagdoll2D> autoRg;
    eng::Ref<eng::GameObject> indic;
    eng::Vec2 localPosIndic{};
    bool isReady = false;
    std::shared_ptr<const eng::AudioClip> laserSFX;
    // Where the firing sound is loaded from when no clip was given.
    std::string laserSFXAddress;

    void Start() override;

    // The shared timer steps.
    virtual void armAbility();
    void checkPartAlive();
    virtual void fireAbility() {}

    // The owner's weapon layer (6 -> 10, 9 -> 11, 14 -> 12, 15 -> 13), or -1 for a layer that is
    // no team's fighter layer.
    static int weaponLayerOf(int ownerLayer);
    // The fighter and weapon layers of every team but the owner's; 0 for a layer that is no
    // team's fighter layer.
    static uint32_t otherTeamsLayers(int ownerLayer);
    // The owner's own fighter and weapon layers; 0 for a layer that is no team's.
    static uint32_t ownTeamLayers(int ownerLayer);

protected:
    // The owner's fighter layer, or -1 without an owner.
    int ownerLayer() const;
    bool partAlive() const;
    void showIndicator(bool on);
    void playSound(float volume) const;
    void armAfter(float seconds);
    void fireAfter(float seconds);
    // The four trunk bodies of the owner (any may be null).
    void addToTrunk(eng::Vec2 velocity) const;
    // Where the indicator is in the world (the part's point at localPosIndic without one).
    eng::Vec2 indicatorPosition() const;
    // Puts `ps` just behind the part's sprite, 0.5 s after start (by sortIndicator).
    void sortIndicatorAfterStart(eng::Ref<eng::render::ParticleSystem> ps);
    virtual void sortIndicator();
    // An effect object leaves the part where the indicator is and shows; 0.5 s later it goes
    // back under the part.
    void releaseEffect(eng::Ref<eng::GameObject> effect);
    // The effect object under the part at localPosIndic, not turned.
    void reattachEffect(eng::GameObject* effect) const;

    // Hooks of each ability.
    virtual bool arms() const { return true; }
    virtual bool hidesIndicatorAtStart() const { return true; }
    // Ability-specific set-up; returns the delay of the first arming.
    virtual float setUp() { return 0.f; }
    // The punch handler; the default refuses on an emptied part and fires 0.15 s after an
    // accepted punch.
    virtual void onOwnerPunch();

private:
    eng::Ref<eng::render::ParticleSystem> sorted_;
    eng::Ref<eng::GameObject> released_;
};

}  // namespace robot
