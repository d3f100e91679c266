#pragma once
#include "engine/math/Vec2.h"
#include "engine/object/Ref.h"
#include "robot/partAbility.h"

namespace eng::render {
class ParticleSystem;
}

namespace robot {

// A dash of the part on the punch: for a few physics steps the part is kicked along the facing
// while the chest is held back by as much, a trail showing behind it. It charges again `delay`
// seconds after each dash.
class FootTurbo : public partAbility {
public:
    static constexpr float EndDashDelay = 1.f;
    static constexpr float SoundVolume = 0.15f;

    bool isDashing = false;
    eng::Ref<eng::render::ParticleSystem> visualIndic;
    eng::Ref<eng::render::ParticleSystem> ps;
    eng::Ref<eng::GameObject> turboPs;
    float speedDash = 2.f;
    float ratioBalance = 0.2f;
    int timeDash = 12;
    float delay = 12.f;
    int time = 0;
    eng::Vec2 dir{};

    void FixedUpdate() override;
    void endDash() { isDashing = false; }

protected:
    float setUp() override;
    void onOwnerPunch() override;
    void sortIndicator() override;

private:
    void startDash();
};

}  // namespace robot
