#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/WeaponId.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"

namespace eng {
class AudioClip;
class ConstantForce2D;
class GameObject;
class RigidBody2D;
namespace render {
class ParticleSystem;
class SpriteRenderer;
}  // namespace render
}  // namespace eng

namespace weapons {

// A mini missile, as a pod's salvo or a remote's air strike lets it go: it thrusts nose first
// (down its own axis) under its reactor, looks down its nose for a fighter every 0.3 s, turns
// away from what stands close in its way until it sees one, then points straight at it; its
// first contact sets it off by its type: a blast (`minimissiles`, `minimissilesFast`, the fast
// kind with four times the thrust), a fire patch (`minimissilesFire`) or an ice block
// (`minimissilesIce`).
class MiniMissileBehavior : public eng::Component {
public:
    static constexpr float FuseVolume = 0.1f;
    static constexpr float NeutralDelay = 0.4f;
    static constexpr float SearchFirst = 0.2f;
    static constexpr float SearchEvery = 0.3f;
    static constexpr float SearchLength = 50.f;
    // Obstacles nearer than this turn it.
    static constexpr float AvoidRange = 15.f;
    // Its turn, in degrees a second, is `rot` times this.
    static constexpr float TurnRate = 3.f;
    static constexpr float FastThrust = 4.f;
    static constexpr float TagDelay = 0.02f;
    static constexpr float FireScale = 0.2f;
    static constexpr float IceScaleMin = 0.5f, IceScaleMax = 0.8f;
    static constexpr float ExplodeVolume = 0.3f;
    static constexpr float HitStrength = 6.2f;

    core::WeaponId WeapType = core::WeaponId::minimissiles;
    eng::Ref<eng::render::SpriteRenderer> sp;
    eng::Ref<eng::RigidBody2D> rb;
    eng::Ref<eng::render::ParticleSystem> ps_Fuse;
    // The thrust, a force relative to the missile.
    eng::Ref<eng::ConstantForce2D> reactor;
    eng::TemplateRegistry::Builder explosionPrefab;
    eng::TemplateRegistry::Builder explosionFastPrefab;
    eng::TemplateRegistry::Builder firePrefab;
    eng::TemplateRegistry::Builder IcePrefab;
    eng::Ref<eng::GameObject> explosion;
    // Cleared each time the missile is switched on.
    bool exploded = false;
    std::shared_ptr<const eng::AudioClip> startFuserSFX;
    std::shared_ptr<const eng::AudioClip> explodeSFX;
    // Loaded at start when no clip is set.
    std::string startFuserSFXAddress;
    std::string explodeSFXAddress;
    // It steers.
    bool seek = true;
    bool hasTarget = false;
    eng::Ref<eng::RigidBody2D> rbTarget;
    // What the target search sees.
    uint32_t groundMask = 0;
    // The turn while it has no target, in degrees a second divided by TurnRate.
    float rot = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;
    void OnDestroy() override;

    // The fast kind thrusts four times as hard as its template (whatever the number of calls).
    void init();
    void checkTar();
    // One line cast from `origin` along `dir` over `length`: a fighter locks the missile on it
    // (true); anything else near enough sets its turn away from it.
    bool targetCheck(eng::Vec2 origin, eng::Vec2 dir, float length);
    void becomeNeutral();
    void explode();
    void tagExplosion();

private:
    eng::Ref<eng::GameObject> ownBlast_;
    eng::Vec2 baseThrust_{};
    bool baseKnown_ = false;
};

}  // namespace weapons
