#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/laserClashHandler.h"
#include "engine/object/Ref.h"
#include "engine/object/Registries.h"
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

// The ice beam: the first punch lights the charge glow at the muzzle, and 0.15 s later a
// 2-second beam leaves the barrel (along the gun's down). Whatever it touches is slowed; ice
// blocks it meets grow while small and are pushed back, and on anything else it now and then
// seeds a new block (more often on fighters). It never reflects, stops at another fighter's
// beam, and its owner is always pushed back along it (fully with the stick held down, half
// otherwise). The gun drops 2.15 s after the punch.
class iceLaser : public WEAPON_CLASS, public core::laserClashHandler {
public:
    static constexpr float HandSideOffset = -0.5f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float BeamLength = 100.f;
    static constexpr float FireDelay = 0.15f;
    static constexpr float DropDelay = 2.15f;
    static constexpr float LifeStep = 0.015f;
    static constexpr float WidthShare = 0.7f;
    static constexpr float BeamAngularDamping = 10.f;
    static constexpr float SoundVolume = 0.05f;

    eng::Ref<eng::Collider2D> cl;
    eng::Ref<eng::render::SpriteRenderer> sp;
    // The muzzle; its object is also the charge glow, off until the punch.
    eng::Ref<eng::GameObject> shotPoint;
    eng::Ref<eng::render::LineRenderer> laserLine;
    eng::Ref<eng::GameObject> explosion;
    eng::Ref<eng::render::ParticleSystem> psExp;
    std::shared_ptr<const eng::AudioClip> laserSFX;
    std::string laserSFXAddress;
    uint32_t layerLaser = 0;
    uint32_t layerLaserMirror = 0;
    eng::render::AnimationCurve forceGraf;
    // The share of speed and spin what the beam touches keeps each step.
    float freezeforce = 0.9f;
    // The ice block made when the match's pool has none idle.
    eng::TemplateRegistry::Builder iceBloc;
    float knockback = 0.f;
    float i = 0.f;
    bool laserOn = false;
    bool fired = false;
    std::shared_ptr<core::laserData> laser;
    BeamTrace beam;

    void Start() override;
    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void removeWeap() override;
    void onPunchCharge();
    void showChargeGlow();
    void fireLaser();
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClash(eng::Vec2, eng::Vec2, int, core::laserClashHandler*) override {}
    void OnNoClash() override {}

    // The beam's way: the gun's right turned a quarter turn clockwise.
    eng::Vec2 beamDirection() const;

private:
    void unregister();
};

}  // namespace weapons::beams
