#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace characters {

class VorgaxCont;
class vorgaxLife;

// The kaiju's flying script (state 1): at half gravity it turns the body along the stick and
// thrusts it there on fuel, legs scissoring, until the stick is released, the fuel or the jets
// run out, or it has landed.
class vorgaxFly : public eng::Component {
public:
    static constexpr float FlightGravity = 0.5f;
    static constexpr float ClimbStick = 0.8f;
    static constexpr float ClimbBoost = 1.5f;
    // Without fingers the feet push back and the belly takes more of the thrust.
    static constexpr float HandlessShare = 0.5f;
    static constexpr float SlowSpeedSq = 50.f;
    static constexpr float PelvisPush = 1100.f;
    static constexpr float GlowFuel = 1.f;
    static constexpr int LandedTouch = 50;
    static constexpr int TakeOffGrace = 20;
    static constexpr float StiffTail = 10.f;

    eng::Ref<VorgaxCont> rb;
    eng::Ref<vorgaxLife> rl;
    float counterBalance = 8.f;
    eng::Vec2 dirCorp{};
    int time = 0;
    float speedRatio = 0.6f;
    float add = 1.f;
    float costFuel = 0.5f;
    int maxTIme = 12;
    float rotLeg = 20.f;
    float rotAdjust = 0.f;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void showGlow(bool on);
    void setGravity(float scale);
};

}  // namespace characters
