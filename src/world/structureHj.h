#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class HingeJoint2D;
}

namespace world {

class structureManager;

// Ties a building to its neighbour: shortly after the start it puts a breakable hinge between the
// first pieces of the two, so that they stand and sway together. The hinge goes slack for good
// when the neighbour splits or is almost gone, or when it is pulled or twisted too hard; the
// connector retires when its own building is held whole or, at its regular check, has split.
class structureHj : public eng::Component {
public:
    // The regular check: first after CheckFirstMin .. CheckFirstMax seconds, then every CheckPeriod.
    static constexpr float CheckFirstMin = 0.9f, CheckFirstMax = 1.f, CheckPeriod = 0.1f;

    eng::Ref<structureManager> strManag;
    // The neighbour; none: the connector only watches its own building.
    eng::Ref<structureManager> stConnected;
    float delayToConnect = 0.1f;
    bool init = false;
    bool connected = false;
    eng::Ref<eng::HingeJoint2D> hj;
    float breakForce = 150000.f;
    // The hinge's point in the own building's first piece.
    eng::Vec2 anchor{-2.56f, 0.f};
    bool useLimits = false;
    // Degrees either way.
    float angleLimits = 0.f;

    // The connect step: the hinge when there is a neighbour, and `init` in any case. A building
    // still being cut has no first piece yet: the step is then tried again at the next physics step.
    void initBody();
    // The regular check: the own building split, or held whole, retires the connector.
    void checkReleased();

    void Start() override;
    void FixedUpdate() override;

private:
    void retire();
    bool retry_ = false;
};

}  // namespace world
