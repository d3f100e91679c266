#pragma once
#include <cstdint>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class RigidBody2D;
}

namespace world {

class structureManager;

// What every map vehicle shares: it is a destructible building that drives one of its rigid
// bodies. At start the drive follows the building picture's flips; half a second later the
// vehicle takes the first body under it, and from about a second on it probes the ground ten
// times a second from a random intact block. It gives up for good once the building has broken
// into pieces or a fighter holds it. The kinds differ only in how they drive.
class mapVehicle : public eng::Component {
public:
    // The vehicle takes its body this long after start.
    static constexpr float InitDelay = 0.5f;
    // The first probe comes between these two times after start, then one each period.
    static constexpr float FirstProbeMin = 0.9f, FirstProbeMax = 1.f;
    static constexpr float ProbePeriod = 0.1f;

    eng::Ref<structureManager> strManag;
    eng::Ref<eng::RigidBody2D> rb;
    // The drive: a force in the body's own frame, or the velocity the saucer sets.
    eng::Vec2 vel{};
    // What the ground probe can hit, and how far down it reaches.
    uint32_t layerCheck = 0;
    float distRay = 1.f;
    bool init = false;

    void initBody();
    void probeGround();
    // The probe's line cast from `origin` along `direction`; the vehicle's own body is passed over.
    bool traceLaser(eng::Vec2 origin, eng::Vec2 direction, float distance) const;

    // The building's pieces that still exist.
    int pieceCount() const;
    // Whether a fighter holds the building's single piece.
    bool held() const;
    // True once the vehicle has given up for good.
    bool gaveUp() const { return gaveUp_; }

    void Start() override;
    void FixedUpdate() override;

protected:
    // Runs before the body is taken (the train's coupling) and after it (the saucer's start).
    virtual void beforeInit() {}
    virtual void afterInit() {}
    // The result of a probe.
    virtual void storeProbe(bool hit) = 0;
    // A probe hit counts only on a collider with a body.
    virtual bool probeNeedsBody() const { return false; }
    // The helicopter, car and train switch themselves off when they give up; the saucer stays on.
    virtual bool disablesOnGiveUp() const { return true; }
    // Every physics step after init, before the common gate: the train's coupling, the saucer
    // carrying its laser.
    virtual void beforeGate() {}
    // The building has split (every step from then on).
    virtual void onSplit() {}
    // The motion of one physics step, once the gate has let it through.
    virtual void drive() = 0;
    // Adds `vel` to the body as a force in its own frame.
    void pushBody();

private:
    void giveUp();
    bool gaveUp_ = false;
};

}  // namespace world
