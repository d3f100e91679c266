#pragma once

namespace body {

// The tuning of a jaw bite (a data asset).
struct BITE_DATA {
    // Physics steps of one bite.
    int maxBiteTime = 40;
    // Jaw turn rate, degrees per second.
    float biteStrenght = 2000.f;
    // Force of the head dash per unit of remembered direction.
    float dashStrenght = 10000.f;
    // Effector magnitude and size at the bite's middle.
    float knockBackForce = 4000.f;
    float knockBackSize = 15.f;
    // The jaws carry the damage tag also outside the bite.
    bool damageEffect = true;
};

}  // namespace body
