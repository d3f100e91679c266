#pragma once
#include "engine/object/Ref.h"
#include "robot/partAbility.h"

namespace eng {
class AreaEffector2D;
class Collider2D;
namespace render {
class ParticleSystem;
}
}  // namespace eng

namespace body {
class parts;
}

namespace robot {

// An air jump: after more than `timePulse` physics steps off the ground with the stick held, the
// owner's trunk is thrown along the facing and a push wave bursts from the part for half a second,
// driving the other sides away. Releasing the stick pauses the count, touching the ground resets
// it. It is powered by the part's block nearest to it and stops for good once that block is gone.
// The wave (area, push and burst) is its own object; one added by name makes it from the
// registered template. A fighter kind that cannot tell when it stands switches it off.
class footPulse : public partAbility {
public:
    static constexpr float SetupDelay = 0.5f;
    static constexpr float SideShare = 0.5f;

    eng::Ref<eng::render::ParticleSystem> ps;
    int timePulse = 100;
    int timeInAir = 0;
    float speed = 0.f;
    eng::Ref<eng::AreaEffector2D> pe;
    eng::Ref<eng::Collider2D> cl;
    eng::Ref<body::parts> connectedPart;
    // The object that carries pe, cl and ps, left behind where the pulse went off.
    eng::Ref<eng::GameObject> pulseObject;

    void FixedUpdate() override;
    void setupPulse();
    void reattachPulse();

protected:
    bool arms() const override { return false; }
    float setUp() override;
    void onOwnerPunch() override {}

private:
    void pulse();
};

}  // namespace robot
