#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace eng {
class Collider2D;
class HingeJoint2D;
class RigidBody2D;
}  // namespace eng
namespace body {
class partRobot;
}

namespace weapons {

// An ice block. In its first 0.1 s it freezes the first fighter piece or freezable thing it
// touches: it pins itself to it with its hinge and makes a fighter's part a hundred times more
// brittle until it melts. From 1.4 s it shrinks every 0.15 s; small, it turns neutral; smaller
// still, it gives the part its resistances back and goes.
class iceBloc : public eng::Component {
public:
    static constexpr float ColliderDelay = 0.02f;
    static constexpr float GrabTime = 0.1f;
    static constexpr float MeltDelay = 1.4f;
    static constexpr float MeltPeriod = 0.15f;
    static constexpr float MeltFactor = 0.7f;
    static constexpr float NeutralBelow = 0.2f;
    static constexpr float GoneBelow = 0.1f;
    // A frozen part's resistances are multiplied by this.
    static constexpr float Brittleness = 100.f;
    // Past this squared distance from the block the held body breaks free.
    static constexpr float LetGoDistanceSq = 50.f;
    // The layer of a block that holds something.
    static constexpr int HoldingLayer = 1;

    eng::Ref<eng::HingeJoint2D> hj;
    eng::Ref<eng::RigidBody2D> rb;
    eng::Ref<eng::Collider2D> cl;
    bool canGrab = false;
    eng::Ref<body::partRobot> pr;

    // Timed step: the block shrinks.
    void meltStep();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnCollisionEnter2D(const eng::Collision2D& collision) override;

private:
    void releaseHinge();
    // Gives the frozen part its resistances back (once) and forgets it.
    void restorePart();
};

}  // namespace weapons
