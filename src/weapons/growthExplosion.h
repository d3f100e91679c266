#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/AnimationCurve.h"

namespace eng::render {
class SpriteRenderer;
}

namespace weapons {

// An explosion picture that grows along its curve and fades, then switches its object off.
class growthExplosion : public eng::Component {
public:
    eng::render::AnimationCurve shapeEx = eng::render::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    float t = 0.f;
    // Added to t each physics step.
    float speed = 0.05f;
    float maxSize = 1.f;
    bool hasSp = false;
    eng::Ref<eng::render::SpriteRenderer> sp;

    void Start() override { reset(); }
    void OnDisable() override { reset(); }
    void FixedUpdate() override;

private:
    void reset();
};

}  // namespace weapons
