#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/AnimationCurve.h"

namespace eng::render {
class SpriteRenderer;
}

namespace weapons {

// A sprite whose opacity follows a curve over the steps; it never switches itself off.
class spAlphaDis : public eng::Component {
public:
    eng::render::AnimationCurve shapeEx = eng::render::AnimationCurve::Linear(0.f, 1.f, 1.f, 0.f);
    float t = 0.f;
    float speed = 0.05f;
    eng::Ref<eng::render::SpriteRenderer> sp;

    void Start() override { reset(); }
    void OnDisable() override { reset(); }
    void FixedUpdate() override;

private:
    void reset();
    void setAlpha(float a);
};

}  // namespace weapons
