#pragma once
#include <memory>
#include <string>

#include "weapons/WEAPON_CLASS.h"

namespace eng {
class AudioClip;
class Collider2D;
class GameObject;
class PointEffector2D;
}  // namespace eng

namespace weapons {

// The repulsion glove: for 6 s, whatever body it touches sets off its blast, which throws the
// other sides back (never twice while the last blast still shows); dropped, it blasts once more.
class repulsiveGloves : public WEAPON_CLASS {
public:
    static constexpr float HandSideOffset = 0.f;
    static constexpr float WeaponSideOffset = 1.36f;
    static constexpr float Duration = 6.f;
    static constexpr float BlastVolume = 0.2f;

    eng::Ref<eng::Collider2D> cl;
    // The blast object, following the glove.
    eng::Ref<eng::GameObject> explosion;
    std::shared_ptr<const eng::AudioClip> explodeSFX;
    std::string explodeSFXAddress;
    eng::Ref<eng::PointEffector2D> peff;

    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void removeWeap() override;
    void releaseBlast();
};

}  // namespace weapons
