#pragma once
#include <functional>
#include <optional>

#include "core/PhysicsLayers.h"

namespace weapons {

class WEAPON_CLASS;

// The timed throw that thrown and launched weapons share. The punch (or a short delay after it)
// runs the weapon's prepareLaunch; 0.02 s later its launchFromHand frees it from the hand and
// sends it off along minus its up axis (a held weapon hangs with its up axis toward the hand);
// after the neutral delay its becomeNeutral puts it on the neutral layer, where it meets every
// side, its thrower's included. The weapon keeps its own steps; this helper schedules them and
// does their common part:
//
//     ThrowSequence throwing{.punchDelay = 0.05f, .speed = 15.f, .gravityScale = 1.5f};
//     onPunch:        throwing.punch(*this, [this] { prepareLaunch(); });
//     prepareLaunch:  throwing.arm(*this, [this] { launchFromHand(); }, [this] { becomeNeutral(); });
//     launchFromHand: throwing.launch(*this);   // flight set up, removeWeap, the hand pushed along
//     becomeNeutral:  ThrowSequence::becomeNeutral(*this);
struct ThrowSequence {
    static constexpr float LaunchDelay = 0.02f;
    // Angular damping from the arming on.
    static constexpr float SpinDamping = 5.f;
    static constexpr int NeutralLayer = core::PhysicsLayers::Building;

    // Punch to prepareLaunch (0: at once).
    float punchDelay = 0.f;
    float speed = 15.f;
    // The flight's gravity scale and mass (none: unchanged) and the scale factor at the throw.
    std::optional<float> gravityScale;
    std::optional<float> mass;
    float scaleFactor = 1.f;
    // prepareLaunch to becomeNeutral.
    float neutralDelay = 0.5f;

    // Runs `prepare` at once, or after the punch delay as the weapon's timed prepareLaunch.
    void punch(WEAPON_CLASS& weapon, std::function<void()> prepare) const;
    // The common part of prepareLaunch: spin stopped and damped, `launch` scheduled 0.02 s
    // later and `neutral` after the neutral delay.
    void arm(WEAPON_CLASS& weapon, std::function<void()> launch, std::function<void()> neutral) const;
    // The common part of launchFromHand: the flight's velocity, gravity scale, mass and scale,
    // spin stopped and damped; then the weapon's own removeWeap, and the hand takes the weapon's
    // velocity.
    void launch(WEAPON_CLASS& weapon) const;
    // Puts the weapon on the neutral layer.
    static void becomeNeutral(WEAPON_CLASS& weapon);
};

}  // namespace weapons
