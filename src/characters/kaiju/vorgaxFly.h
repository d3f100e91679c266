#pragma once
#include "characters/common/jetFlight.h"
#include "engine/object/Ref.h"

namespace characters {

class VorgaxCont;
class vorgaxLife;

// The kaiju's flying script (state 1): at half gravity it turns the body along the stick and
// thrusts it there on fuel, legs scissoring, until the stick is released, the fuel or the jets
// run out, or it has landed.
class vorgaxFly : public jetFlight {
public:
    // Without fingers the feet push back and the belly takes more of the thrust (HandlessShare).
    // A flight ends on the ground (LandedTouch) once the take-off's grace steps are over.
    static constexpr int LandedTouch = 50;
    static constexpr int TakeOffGrace = 20;
    static constexpr float StiffTail = 10.f;

    eng::Ref<VorgaxCont> rb;
    eng::Ref<vorgaxLife> rl;

    void FixedUpdate() override;

protected:
    jetCreatureCont* flier() const override;
    creatureLife* flierLife() const override;
};

}  // namespace characters
