#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/laserClashHandler.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/AnimationCurve.h"

namespace eng {
class AudioClip;
class AudioSource;
class Collider2D;
class GameObject;
class RigidBody2D;
namespace render {
class LineRenderer;
class SpriteRenderer;
}  // namespace render
}  // namespace eng
namespace core {
struct laserData;
}

namespace world {

// A laser emitter that belongs to no fighter. It hangs from its mount on a body of its own and
// runs an endless cycle: while it charges it first sweeps its aim, then stops and shows a thin
// aiming line and a growing glow; then it fires a beam along its own down axis until the charge
// has run out. The beam pushes every body it strikes, reflects off mirrors, shows an impact
// object where it ends and clashes with the other beams of the match; it deals no damage of
// its own.
class SpaceLaser : public eng::Component, public core::laserClashHandler {
public:
    static constexpr float BeamLength = 100.f;
    // The firing time advances this much a firing step.
    static constexpr float TimeStep = 0.01f;
    // A mirror takes this many times the push, and keeps this share of its speed and spin.
    static constexpr float MirrorPush = 50.f;
    static constexpr float MirrorSlow = 0.9f;
    // A body on the clash segment takes this share of the push.
    static constexpr float ClashShare = 0.5f;
    // A deflector mirrors only when struck further than this from the segment's start.
    static constexpr float DeflectorReach = 1.f;
    // A reflected segment starts this far off the mirror.
    static constexpr float ReflectStart = 0.5f;
    // The impact object's collider is a trigger one segment trace in this many.
    static constexpr int TriggerOdds = 3;
    // The emitter swings freely while charging and is held steady while firing.
    static constexpr float ChargeDamping = 0.05f;
    static constexpr float FireDamping = 10.f;
    // The next sweep turns back from beyond these angles, at up to SweepMax degrees a second.
    static constexpr float SweepBound = 45.f;
    static constexpr float SweepMax = 20.f;
    // The aim shows from this charge on.
    static constexpr float AimFrom = 0.5f;
    // The glow's scale at full charge.
    static constexpr float GlowScale = 3.f;
    static constexpr float SoundVolume = 0.04f;
    // The charge bar: its width, its height at full charge, and where it sits (it grows down).
    static constexpr float BarWidth = 0.15f;
    static constexpr float BarHeight = 0.6614715f;
    static constexpr float BarTop = -2.4727f;
    static constexpr float BarDrop = 1.18975f;
    // The fewest points the two lines can have.
    static constexpr int MinPoints = 2;

    eng::render::AnimationCurve forceGraf;
    float pushforce = 0.f;
    float pushforceMax = 0.f;
    float widthMax = 0.f;
    float addWidth = 0.f;
    float indicWidth = 0.f;
    // The beam, and the aiming line (charging) or the beam's outer glow (firing); both drawn
    // with a flat width curve, the width set through the multiplier.
    eng::Ref<eng::render::LineRenderer> laserLine;
    eng::Ref<eng::render::LineRenderer> laserLine2;
    uint32_t layerLaser = 0;
    uint32_t layerLaserMirror = 0;
    eng::Ref<eng::RigidBody2D> rbColl;
    eng::Ref<eng::GameObject> explosion;
    eng::Ref<eng::Collider2D> explosionCl;
    eng::Ref<eng::GameObject> shotPoint;
    eng::Ref<eng::RigidBody2D> rb;
    float chargeLaser = 0.f;
    float chargeInc = 0.f;
    float chargeDec = 0.f;
    eng::Ref<eng::GameObject> charge;
    eng::Ref<eng::render::SpriteRenderer> spIndic;
    bool stateCharge = true;
    float i = 0.f;
    float rot = 0.f;
    std::shared_ptr<const eng::AudioClip> laserSFX;
    // Where laserSFX is loaded from at start (map data; empty: keep laserSFX).
    std::string laserSFXAddress;
    // A hum looped on this source from start, loaded from humAddress (map data; may be empty).
    eng::Ref<eng::AudioSource> humSource;
    std::string humAddress;
    bool mirrorActive = true;
    // The beam's record: made at start, in the beam registry exactly while firing.
    std::shared_ptr<core::laserData> laser;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnClash(eng::Vec2, eng::Vec2, int, core::laserClashHandler*) override {}
    void OnNoClash() override {}

    // Traces segment `k` of the beam from `origin` along the unit `d` over `distance`, and the
    // reflected segments after it. True when the segment ended on a collider.
    bool traceLaser(eng::Vec2 origin, eng::Vec2 d, float distance, int k);
    // Draws the aiming line from `origin` to the first obstacle along `v`. True when it met one.
    bool traceIndic(eng::Vec2 origin, eng::Vec2 v);

    // The aim: the emitter's own down axis.
    eng::Vec2 aim() const;
    // The points both lines have.
    int points() const { return points_; }
    // Whether the beam's record is in the registry.
    bool registered() const;

private:
    eng::Vec2 shotPosition() const;
    void startFiring();
    void stopFiring();
    void enlist();
    void unlist();
    void showLines(bool on);
    void setGlow(float alpha, float scale);
    void loadSound(const std::string& address, bool hum);

    int points_ = MinPoints;
};

}  // namespace world
