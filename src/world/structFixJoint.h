#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class FixedJoint2D;
class RigidBody2D;
}  // namespace eng

namespace world {

class structureManager;

// A fixed tie between a building and its neighbour, kept idle: nothing schedules its connect
// step and no fixed joint is made. Once connected it watches its own building as the hinge
// connector does and retires when that building is held whole or has split.
class structFixJoint : public eng::Component {
public:
    eng::Ref<structureManager> strManag;
    eng::Ref<structureManager> strConnected;
    eng::Ref<eng::RigidBody2D> rb;
    eng::Ref<eng::RigidBody2D> rbConnect;
    eng::Ref<eng::FixedJoint2D> fj;
    eng::Vec2 vel{};
    bool init = false;

    // Takes its own body and the neighbour's first piece's body, and sets `init`.
    void initBody();
    void checkReleased();

    void FixedUpdate() override;

private:
    void retire();
};

}  // namespace world
