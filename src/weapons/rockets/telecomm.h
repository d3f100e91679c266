#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/render/Gradient.h"
#include "weapons/WEAPON_CLASS.h"

namespace eng {
class AudioClip;
class Collider2D;
class GameObject;
namespace render {
class ParticleSystem;
}
}  // namespace eng

namespace weapons {

class MiniMissileBehavior;

// The air-strike remote. The punch lights its aiming light and fires a beacon; where the beacon
// comes to rest it stays as a marker, and mini missiles of the remote's type fall from above it,
// one every half second for four seconds, each a little wider of the mark than the last. The
// remote is dropped a second after the beacon lands, or seven seconds after the punch when the
// beacon never lands (no strike then).
class telecomm : public WEAPON_CLASS {
public:
    static constexpr float HandSideOffset = -0.6f;
    static constexpr float WeaponSideOffset = 0.49f;
    static constexpr float BeaconDelay = 0.1f;
    static constexpr float GiveUpTime = 7.f;
    static constexpr float ShotVolume = 0.1f;
    // The beacon's look-ahead along its flight.
    static constexpr float LookAhead = 1.f;
    static constexpr float MinSpeed = 1e-5f;
    // A beacon that starts inside something is lifted this far.
    static constexpr float Lift = 5.f;
    static constexpr float DropAfterLanding = 1.f;
    static constexpr float StrikeTime = 4.f;
    static constexpr float CallInFirst = 0.1f;
    static constexpr float CallInEvery = 0.5f;
    // The probe above the beacon, and how far under what it meets the missiles appear.
    static constexpr float ProbeLength = 30.f;
    static constexpr float UnderCeiling = 1.f;
    // Each called-in missile may fall this much wider of the mark than the last.
    static constexpr float SpreadStep = 2.f;

    core::WeaponId missileType = core::WeaponId::minimissiles;
    // What the beacon's look-ahead meets, and what the probe above it meets.
    uint32_t layerCol = 0;
    uint32_t layerPos = 0;
    eng::Ref<eng::Collider2D> cl;
    float speedBullet = 20.f;
    // The muzzle; its object is the aiming light.
    eng::Ref<eng::GameObject> shotPoint;
    eng::Ref<eng::render::SpriteRenderer> sp;
    eng::Color colButton = eng::Color::white();
    eng::Ref<eng::render::ParticleSystem> ps;
    std::shared_ptr<const eng::AudioClip> shotSFX;
    std::string shotSFXAddress;
    // The beacon's body, an object of its own once the remote is taken.
    eng::Ref<eng::RigidBody2D> Bullet;
    eng::Color colMissile = eng::Color::white();
    eng::render::Gradient colFuse;
    std::vector<eng::Ref<eng::render::SpriteRenderer>> spMissile;
    // The missiles the strike drops.
    std::vector<eng::Ref<MiniMissileBehavior>> miniMiss;
    eng::Vec2 posLaunch{};
    // The punch handler has run.
    bool active = false;
    float dropSpread = 0.f;

    void activateWeap(eng::RigidBody2D* handBody, core::ROBOTCONT_CLASS* owner, bool isFirstHand) override;
    void removeWeap() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void onPunchCall();
    void indic();
    void fireBeacon();
    void callInMissile();
    void stopCallIn();
    // The beacon's look-ahead: the nearest hit on layerCol along `dir` over LookAhead.
    eng::RaycastHit2D traceLaser(eng::Vec2 origin, eng::Vec2 dir) const;
    // The probe from the beacon along `dir` (straight up) over ProbeLength on layerPos: where the
    // called-in missiles appear (the nearest hit, or the probe's end, one unit lower).
    eng::Vec2 tracePos(eng::Vec2 origin, eng::Vec2 dir) const;

private:
    void land(const eng::RaycastHit2D& hit);
};

}  // namespace weapons
