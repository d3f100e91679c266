#pragma once
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/tween/Tweens.h"
#include "weapons/WEAPON_CLASS.h"

namespace eng {
class AudioClip;
class PointEffector2D;
}  // namespace eng

namespace weapons {

// The bubble shield. Taken, a bubble swells round the hand, pulses for `visibleTime` seconds and
// shrinks away; while it shows, its effector pushes the other sides off and any fast body that
// flies into it is sent back the way it came, the bubble flashing red.
class energyShield : public WEAPON_CLASS {
public:
    static constexpr float WeaponSideOffset = 0.f;
    static constexpr float ShowTime = 0.35f;
    static constexpr float PulseUp = 1.1f, PulseDown = 0.92f;
    static constexpr float PulseUpTime = 0.18f, PulseDownTime = 0.22f, PulseBackTime = 0.18f;
    static constexpr float HideTime = 0.25f;
    // Bodies faster than this (squared speed) are sent back at this share of their speed, plus
    // a push straight out of the bubble.
    static constexpr float DeflectAbove = 50.f;
    static constexpr float Rebound = -0.9f;
    static constexpr float OutwardPush = 10.f;
    static constexpr int FlashSteps = 5;
    static constexpr float DeflectVolume = 0.2f;

    eng::Color baseColor = eng::Color::white();
    eng::Color activeColor{1.f, 0.f, 0.f, 1.f};
    eng::Ref<eng::render::SpriteRenderer> spShield;
    eng::Ref<eng::PointEffector2D> eff;
    std::shared_ptr<const eng::AudioClip> explodeSFX;
    std::string explodeSFXAddress;
    int time = 0;
    // The object the show animation scales; its deactivation ends the bubble (the template
    // makes it the bubble's own object).
    eng::Ref<eng::GameObject> target;
    float visibleTime = 5.f;

    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;
    void OnDisable() override;
    void removeWeap() override;
    void Play();

private:
    eng::tween::SequencePtr sequence_;
    eng::tween::SequencePtr pulse_;
};

}  // namespace weapons
