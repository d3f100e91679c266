#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "weapons/WEAPON_CLASS.h"

namespace eng {
class AudioClip;
class BoxCollider2D;
}  // namespace eng
namespace body {
class hitEffector;
}

namespace weapons {

// The held shield. It swings toward its holder's stick against the holder's chest, stalls for a
// moment when a blow lands on it, knocks back the fighters and striking things that hit it and,
// after its first second, loses strength by the hardness of each such hit; it is dropped after
// 15 s or when its strength is gone.
class shield : public WEAPON_CLASS {
public:
    static constexpr float HandSideOffset = -0.47f;
    static constexpr float WeaponSideOffset = 1.5f;
    static constexpr float Duration = 15.f;
    static constexpr float GraceTime = 1.f;
    // A striking or beam-damage contact stalls the steering this many steps.
    static constexpr int StallSteps = 5;
    // Squared relative speeds above which a hit sounds (the louder the harder), and the cap.
    static constexpr float LoudAbove = 400.f;
    static constexpr float LoudDivisor = 500.f;
    static constexpr float SoundAbove = 50.f;
    static constexpr float MaxVolume = 0.5f;
    static constexpr float KnockSize = 15.f;
    // A hit costs v^2 / HitDivisor, held between these bounds.
    static constexpr float HitDivisor = 10.f;
    static constexpr float MinHit = 2.f, MaxHit = 8.f;
    // The collider's shape once dropped.
    static constexpr eng::Vec2 DroppedSize{0.44f, 2.0924f};
    static constexpr eng::Vec2 DroppedOffset{0.f, 3.335743f};

    eng::Ref<eng::render::SpriteRenderer> sp;
    eng::Ref<eng::BoxCollider2D> bc;
    float colforce = 0.f;
    // The hit sounds, one drawn at random.
    std::vector<std::shared_ptr<const eng::AudioClip>> punchSound;
    std::vector<std::string> punchSoundAddresses;
    eng::Ref<body::hitEffector> hitEffect;
    int stuckTime = 0;
    float speedMove = 0.f;
    float pushForce = 0.f;
    float hp = 100.f;
    bool canDamage = false;

    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void removeWeap() override;
    void OnDestroy() override;

private:
    void playHit(float volume) const;
};

}  // namespace weapons
