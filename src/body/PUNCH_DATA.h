#pragma once

namespace body {

// How the first hand's stroke direction is chosen.
enum class PunchType : int { basePunch = 0, dirPunch = 1 };
// Which arm a punch entry moves.
enum class PunchHand : int { hand1 = 0, hand2 = 1 };

// Tuning of the assembled fighter's punch (abstPunch and the controller's punch cycle).
struct PUNCH_DATA {
    // The arms are thrown; when false only the timers and flags run.
    bool canPunch = true;
    // basePunch: along the hand's down axis; dirPunch: along the remembered stick direction.
    PunchType punchTyp = PunchType::basePunch;
    // Seconds of the forward stroke, of the pull-back, and from the start until re-armed.
    float punchDuration = 0.15f;
    float punchReturn = 0.1f;
    float punchCooldown = 1.f;
    // Stroke speed (units/s) on top of the chest's velocity.
    float punchSpeed = 15.f;
};

}  // namespace body
