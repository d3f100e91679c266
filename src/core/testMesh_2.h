#pragma once
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"

namespace core {

// A test component of the match scene: a one-unit square mesh drawn with a tinted copy of its
// material.
class testMesh_2 : public eng::Component {
public:
    eng::render::MaterialPtr material;
    eng::Color partColor{0.f, 1.f, 0.f, 1.f};

    void Start() override;
};

}  // namespace core
