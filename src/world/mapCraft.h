#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Collider2D;
class RigidBody2D;
}  // namespace eng

namespace world {

class structure;
class structureManager;

// What the armed craft share: a destructible building that drives its own body, feels ahead of
// a random block ten times a second and steers away from what it meets, and fires the first of
// its bullets from its nose every few seconds. It gives up for good once its building has split
// or its second block is destroyed. The submarine and the space ship differ only in how they
// steer and drive.
class mapCraft : public eng::Component {
public:
    // The craft takes its body this long after start.
    static constexpr float InitDelay = 0.5f;
    // The feeler starts between these times after start, then runs each period.
    static constexpr float FirstProbeMin = 2.f, FirstProbeMax = 3.f;
    static constexpr float ProbePeriod = 0.1f;
    // The first shot comes between these times after start; the period is drawn once in the
    // second range.
    static constexpr float FirstShotMin = 0.01f, FirstShotMax = 0.3f;
    static constexpr float ShotPeriodMin = 3.f, ShotPeriodMax = 8.f;
    // A bullet that hit nothing is taken back this long after launch.
    static constexpr float BulletLife = 3.f;
    // A fired bullet's layer and mass; the layer the bullets wait on.
    static constexpr int FlyingLayer = 2;
    static constexpr float BulletMass = 5.f;
    static constexpr int IdleLayer = 8;
    // The feeler starts this far ahead of its block and counts hits beyond MinHitDistance.
    static constexpr float FeelerStart = 3.f;
    static constexpr float MinHitDistance = 0.1f;
    // The spin damping of the steering torque.
    static constexpr float SpinDamping = 4.f;
    // The boost: a steering error above BoostAngle drives BoostFactor times harder while the
    // velocity is damped by BoostDamping each step.
    static constexpr float BoostAngle = 50.f;
    static constexpr float BoostFactor = 5.f;
    static constexpr float BoostDamping = 0.99f;

    eng::Ref<structureManager> strManag;
    eng::Ref<eng::RigidBody2D> rb;
    uint32_t layerCheck = 0;
    float distRay = 10.f;
    float motorSpeed = 100.f;
    bool init = false;
    float DiffAngle = 0.f;
    float speedBullet = 0.f;
    std::vector<eng::Ref<eng::RigidBody2D>> Bullet;
    eng::Color bulletCol{1.f, 0.f, 0.f, 1.f};

    void initBody();
    void initBullets();
    void probeAhead();
    void fireBullet();
    void hideBullet();
    // The feeler's line cast and the steering reaction to a counted hit.
    bool traceLaser(eng::Vec2 origin, eng::Vec2 direction, float distance);

    // The building's pieces that still exist, and the first of them (the main body while whole).
    int pieceCount() const;
    structure* firstPiece() const;
    // True once the craft has given up for good.
    bool gaveUp() const { return gaveUp_; }
    // The period between shots, drawn at start.
    float shotPeriod() const { return shotPeriod_; }

    void Start() override;
    void FixedUpdate() override;

protected:
    // The submarine's torque decay, before the stop checks.
    virtual void beforeProbe() {}
    // The feeler's direction from the picked block's up axis, and its length.
    virtual eng::Vec2 feelerDirection(eng::Vec2 up) const = 0;
    virtual float feelerLength() = 0;
    // Whether a trigger hit counts.
    virtual bool feelsTriggers() const = 0;
    // Steers away from a counted hit at `point` with `normal`, felt along `direction`.
    virtual void steer(eng::Vec2 direction, eng::Vec2 point, eng::Vec2 normal) = 0;
    // One physics step's motion with the main body `piece`.
    virtual void drive(structure& piece) = 0;
    // Applies the steering torque, the boost for `DiffAngle`, and the motor along `axis` (the
    // body's own frame).
    void push(float torque, structure& piece, eng::Vec2 axis);

private:
    void giveUp(bool disable);
    void ignoreOwnColliders(const eng::Collider2D& bullet);
    bool gaveUp_ = false;
    float shotPeriod_ = 0.f;
    std::vector<eng::Collider2D*> own_;
};

}  // namespace world
