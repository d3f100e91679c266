#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Registries.h"
#include "engine/render/Gradient.h"
#include "weapons/thrown/ThrownWeapon.h"

namespace eng {
class GameObject;
namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace weapons {

// The bomb, held by its fuse until the punch; thrown, it goes off 1.5 s after it was armed. By
// its type it explodes (`bomb`), explodes and spreads fire patches around (`bombFire`), or only
// spreads ice blocks (`bombIce`, which has no explosion); any other type just goes and sounds.
class Bomb : public ThrownWeapon {
public:
    static constexpr float HandSideOffset = -0.5f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float PunchDelay = 0.05f;
    static constexpr float ThrowSpeed = 15.f;
    static constexpr float FlightGravity = 1.5f;
    static constexpr float NeutralDelay = 0.5f;
    // prepareLaunch to detonate.
    static constexpr float FuseTime = 1.5f;
    // Its mass once it leaves the hand.
    static constexpr float ThrownMass = 100.f;
    static constexpr float FireScale = 0.3f;
    static constexpr float FireRadius = 1.f;
    static constexpr float IceRadius = 3.f;
    static constexpr float ExplodeVolume = 1.f;
    static constexpr float FuseVolume = 0.5f;

    eng::TemplateRegistry::Builder explosionTemplate;
    eng::TemplateRegistry::Builder fireTemplate;
    eng::TemplateRegistry::Builder iceTemplate;
    eng::Ref<eng::render::ParticleSystem> ps_Fuse;
    eng::render::Gradient colFuse;
    eng::Color col = eng::Color::white();
    eng::Ref<eng::render::SpriteRenderer> spIcon;
    // Made at start (bomb and bombFire only), inactive and without parent.
    eng::Ref<eng::GameObject> explosion;
    // One slot a fire patch or ice block spread; the template sets the count.
    std::vector<eng::Ref<eng::GameObject>> elementalExplosion;
    // Shown once the bomb is armed.
    eng::Ref<eng::GameObject> indicExplosion;
    bool exploded = false;
    // The fuse's hiss, once armed.
    std::shared_ptr<const eng::AudioClip> fuseSFX;
    std::string fuseSFXAddress;

    Bomb();
    void Start() override;
    void prepareLaunch() override;
    void removeWeap() override;
    void detonate();
    void explose();
    void fireExplose();
    void iceExplose();
    void OnDestroy() override;
};

}  // namespace weapons
