#pragma once
#include <array>
#include <memory>
#include <string>

#include "body/BITE_DATA.h"
#include "engine/object/Component.h"
#include "engine/object/Event.h"
#include "engine/object/Ref.h"

namespace eng {
class HingeJoint2D;
class RigidBody2D;
}  // namespace eng
namespace core {
class ROBOTCONT_CLASS;
}

namespace body {

class hitEffector;
class partRobot;

// A jaw bite driven by the punch event: a short dash of the head, the jaws opening and snapping
// shut, and a knock-back at the bite's middle. Jaw 0 is the lower jaw.
class biteAttack : public eng::Component {
public:
    // The punch listener is added this long after start.
    static constexpr float InitDelay = 0.1f;
    // The head dashes while more than maxBiteTime − DashWindow steps are left.
    static constexpr int DashWindow = 5;
    // A head slower than √SlowHeadSpeedSq units/s dashes twice as hard.
    static constexpr float SlowHeadSpeedSq = 10.f;
    // This many steps after the knock-back the jaws carry the damage tag in any case.
    static constexpr int LateDamageSteps = 6;

    eng::Ref<core::ROBOTCONT_CLASS> rc;
    std::array<eng::Ref<eng::HingeJoint2D>, 2> hjJaws{};
    std::array<eng::Ref<eng::RigidBody2D>, 2> rbJaws{};
    // Their facing (dirVal, +1 or -1) sets the sense in which each jaw turns.
    std::array<eng::Ref<partRobot>, 2> prJaws{};
    // The listener added to the controller's punch event.
    eng::EventToken biteCall{};
    std::shared_ptr<const BITE_DATA> biteDATA = std::make_shared<BITE_DATA>();
    bool isBitting = false;
    // Physics steps left in the bite; below zero when idle.
    int biteTime = -1;
    // Kept for diagnostics: the lower jaw's hinge angle and the range it went through.
    float angleJaw = 0.f;
    float minAngleJaw = 0.f;
    float maxAngleJaw = 0.f;
    eng::Ref<hitEffector> hitEff;

    // Subscribes startBite to the punch event (once).
    void init();
    // The listener: the bite starts (over) from maxBiteTime and the mouth grab is switched off.
    void startBite();
    bool biting() const { return biteTime >= 0; }

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void tagJaws();
    void untagJaws();
    void setMouthGrab(bool on);
    void turnJaws(float sense, float dt);
    void dash();
    void knockBack();
    std::array<std::string, 2> restTags_{};
    bool restTagsTaken_ = false;
};

}  // namespace body
