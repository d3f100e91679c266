#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace core {
class ROBOTCONT_CLASS;
}

namespace body {

class hitEffector;
class partRobot;

// Makes a part dangerous when it rams at speed or spins fast: on contact with a fighter it fires
// the part's effector, a ram may shove the whole fighter hit, and the part can be invulnerable
// while it moves or spins fast.
class tankColl : public eng::Component {
public:
    // The part's own invulnerability is captured and managed from this long after start.
    static constexpr float InvincibilityDelay = 0.5f;
    // After a full-push ram, the next is possible this much later.
    static constexpr float FullPushRearm = 0.2f;
    // A ram shoves the whole fighter while the pelvis moves within this angle of its direction.
    static constexpr float FullPushAngle = 45.f;
    // A contact while the part turns more than this per step is a spin hit.
    static constexpr float SpinHitRotation = 8.f;
    // Effector size of a ram.
    static constexpr float RamSize = 20.f;
    static constexpr float TinyLength = 1e-15f;

    eng::Ref<partRobot> pr;
    eng::Ref<hitEffector> hitEffect;
    // Degrees the part's body turned during the last physics step (absolute).
    float angularSpeed = 0.f;
    float prevRotation = 0.f;
    // The part's recorded speed squared.
    float vel = 0.f;
    eng::Ref<core::ROBOTCONT_CLASS> rc_hit;
    // A full push is pending for the next physics step.
    bool impact = false;
    float force = 0.f;
    // Speed squared above which a contact counts as a ram.
    float impactToPush = 100.f;
    // Per-step rotation and speed squared above which the part is invulnerable.
    float invincibRot = 10000.f;
    float invincibSpeed = 10000.f;
    bool activeInvincibilty = false;
    bool invincibilityReady = false;
    // Share of the part's velocity added to every body of the fighter hit.
    float strenghtFullPush = 0.f;
    bool hasFullPush = false;
    // Degrees by which the part's up axis is turned to give the ram direction.
    float refUpAngle = 0.f;
    bool fullPushReady = true;

    // Timed steps.
    void armInvincibility();
    void rearmFullPush() { fullPushReady = true; }

    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    void fullPush();
    void fire(eng::Vec2 point, float size);
};

}  // namespace body
