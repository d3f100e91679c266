#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/laserClashHandler.h"
#include "engine/object/Ref.h"
#include "engine/render/AnimationCurve.h"
#include "weapons/WEAPON_CLASS.h"
#include "weapons/beams/traceLaser.h"

namespace eng {
class AudioClip;
class Collider2D;
class GameObject;
namespace render {
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace render
}  // namespace eng
namespace core {
struct laserData;
}

namespace weapons::beams {

// The laser cannon: the first punch lights a 2-second beam out of its barrel (along the cannon's
// down) that shoves what it hits, reflects off striking weapons, burning tips and ice, and stops
// where it meets another fighter's beam. The beam's width and push follow `forceGraf` over its
// life; the cannon drops when the beam is over. With the stick held down the owner is pushed
// back along the beam.
class laserCannon : public WEAPON_CLASS, public core::laserClashHandler {
public:
    static constexpr float HandSideOffset = -0.5f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float BeamLength = 100.f;
    static constexpr float DropDelay = 2.15f;
    static constexpr float LifeStep = 0.015f;
    static constexpr float WidthShare = 0.7f;
    static constexpr float BeamAngularDamping = 10.f;
    static constexpr float SoundVolume = 0.05f;

    eng::Ref<eng::Collider2D> cl;
    eng::Ref<eng::render::SpriteRenderer> sp;
    eng::Ref<eng::GameObject> shotPoint;
    eng::Ref<eng::render::LineRenderer> laserLine;
    eng::Ref<eng::GameObject> explosion;
    eng::Ref<eng::render::ParticleSystem> psExp;
    std::shared_ptr<const eng::AudioClip> laserSFX;
    std::string laserSFXAddress;
    uint32_t layerLaser = 0;
    uint32_t layerLaserMirror = 0;
    eng::render::AnimationCurve forceGraf;
    float pushforce = 0.f;
    float pushforceMax = 0.f;
    float knockback = 0.f;
    float i = 0.f;
    bool laserOn = false;
    bool fired = false;
    std::shared_ptr<core::laserData> laser;
    // The tracer's view of this cannon (its step counter and last hit body live there).
    BeamTrace beam;

    void Start() override;
    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void removeWeap() override;
    void onPunchCharge();
    void fireLaser();
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClash(eng::Vec2, eng::Vec2, int, core::laserClashHandler*) override {}
    void OnNoClash() override {}

    // The beam's way: the cannon's right turned a quarter turn clockwise.
    eng::Vec2 beamDirection() const;

private:
    void unregister();
};

}  // namespace weapons::beams
