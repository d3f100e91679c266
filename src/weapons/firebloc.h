#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {
class Collider2D;
class RigidBody2D;
class GameObject;
}  // namespace eng

namespace weapons {

// A fire patch: a small burning trigger that rides along with what it touches and burns the
// block parts it enters. It lives `burn` check periods; touching things tops it up.
class firebloc : public eng::Component {
public:
    static constexpr float CheckPeriod = 0.5f;
    static constexpr float WanderPeriod = 0.1f;
    static constexpr float WanderDelayMin = 0.3f, WanderDelayMax = 0.4f;
    static constexpr float StartBurn = 4.f;
    static constexpr float BurnMin = -1.f, BurnMax = 5.f;
    // The trigger is off this long after each entry, so a lasting touch counts again.
    static constexpr float ReleaseTime = 0.04f;
    // Riding along: the other's velocity times a factor drawn from this range.
    static constexpr float RideMin = 0.8f, RideMax = 1.f;
    // Below this squared speed the other is at rest.
    static constexpr float RestSpeedSq = 1e-4f;
    static constexpr float HopSpeed = 5.f;
    static constexpr float HopKeepX = 0.5f;
    // Gains of a touch: another patch, anything else.
    static constexpr float FireGain = 0.005f;
    static constexpr float TouchGain = 0.02f;
    static constexpr float PullFactor = 2.f;
    // One wander in this many heads away from the last body touched.
    static constexpr int AwayChance = 8;
    static constexpr float WanderTurn = 180.f;
    static constexpr float ProbeStep = 0.5f;
    static constexpr float ProbeLength = 1.f;

    float burn = StartBurn;
    eng::Ref<eng::RigidBody2D> rb;
    eng::Ref<eng::Collider2D> cl;
    uint32_t layerFire = eng::kAllLayers;
    // The object of the last body touched (its transform's position is used).
    eng::Ref<eng::GameObject> lastHit;
    bool connect = false;

    // Timed steps: one burn period; a look around.
    void check();
    void wanderStep();
    // Rides along with the first body with a collider that the line meets.
    void traceLaser(eng::Vec2 origin, eng::Vec2 direction, float length);

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(eng::Collider2D* other) override;

private:
    void releaseCollider();
};

}  // namespace weapons
