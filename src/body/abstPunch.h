#pragma once
#include <memory>
#include <vector>

#include "body/PUNCH_DATA.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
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

// The punch of an assembled fighter. When the controller's punch event fires it frees each
// punching arm from its shoulder joint and throws hand and shoulder at a fixed speed (on top of
// the chest's motion) for the stroke, pulls them back toward their rest offsets from the belly,
// restores the joints, and shows on the first hand's fingers whether the punch has recharged.
class abstPunch : public eng::Component {
public:
    // The hand's share of the belly's motion is added unless the belly runs at this angle or more
    // from the stroke.
    static constexpr float CarryOverAngle = 110.f;
    // Share of the gap to the rest offset closed per step of the pull-back.
    static constexpr float ReturnShare = 0.2f;
    static constexpr eng::Color32 NotReadyColour{130, 130, 130, 255};
    static constexpr eng::Color32 ReadyColour{255, 255, 255, 255};

    eng::Ref<core::ROBOTCONT_CLASS> rc;
    std::shared_ptr<const body::PUNCH_DATA> PUNCH_DATA;
    std::vector<PunchHand> partPunch{PunchHand::hand1};
    std::vector<eng::Ref<eng::RigidBody2D>> rb;  // kept with the component; not used
    std::vector<eng::Ref<eng::HingeJoint2D>> hj;
    bool punching = false;
    bool unPunching = false;
    eng::Vec2 dirPunchHand1{};
    eng::Vec2 dirPunchHand2{};
    eng::Vec2 posArmRelativeToBody{};
    eng::Vec2 posHandRelativeToBody{};
    eng::Vec2 posPunch{};
    eng::EventToken punchCall;

    // The stroke velocity of a hand: `stroke` plus the belly's motion along the hand's axis
    // (`handUp`), unless the belly runs CarryOverAngle degrees or more from the stroke line.
    static eng::Vec2 carryOver(eng::Vec2 stroke, eng::Vec2 handUp, eng::Vec2 bellyVelocity);

    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    // The reaction to the controller's punch event.
    void punch();
    void endPunchStroke();
    void endPunchReturn();
    void endPunchCooldown();

private:
    // The bodies the punch froze, freed again at the end of the stroke: a fighter may answer
    // another body for a hand at every call (the squid's tentacles).
    std::vector<eng::Ref<eng::RigidBody2D>> frozen_;

    eng::RigidBody2D* handOf(PunchHand h) const;
    eng::RigidBody2D* shoulderOf(PunchHand h) const;
    eng::HingeJoint2D* jointOf(size_t entry) const;
    eng::Vec2 strokeOf(PunchHand h) const { return h == PunchHand::hand1 ? dirPunchHand1 : dirPunchHand2; }
    bool armsThrown() const;
};

}  // namespace body
