#pragma once
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/AnimationCurve.h"

namespace eng::render {
class SpriteRenderer;
}

namespace characters {

// The small pilot figure a creature flings out of its cabin when it dies: it flies off in a
// random direction, falling, spinning and changing size along its curve, and switches itself
// off after a while.
class pilot : public eng::Component {
public:
    static constexpr float Lifetime = 10.f;
    // The clock grows by this each physics step; the fall gains this much each step.
    static constexpr float ClockStep = 0.02f;
    static constexpr float FallStep = 0.015f;
    static constexpr float ScaleShare = 0.1f;
    static constexpr float TinyDirection = 0.00001f;

    float bdt = 0.f;
    std::vector<eng::Ref<eng::render::SpriteRenderer>> sp;
    eng::Vec2 dir{};
    eng::render::AnimationCurve trans;
    eng::render::AnimationCurve size = eng::render::AnimationCurve::Constant(0.f, 1.f, 1.f);
    float speed = 6.f;
    float rotSpeed = 360.f;
    float sizeMax = 10.f;
    bool dirRot = false;
    eng::Vec2 fall{};

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace characters
